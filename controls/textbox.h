#pragma once

#include <QChar>
#include <QColor>
#include <QLineEdit>
#include <QString>

namespace controls {

// A one-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);

  signals:
    // The text changed, by the user or by setText, as the Windows Change event.
    void Change();
    // The focus went to another control of the program.
    void LostFocus();
    void DblClick();
    // A typed character (Enter is '\r', Backspace '\b'), before it reaches the text. A handler
    // that sets refuse keeps it out of the text.
    void KeyPress(QChar character, bool& refuse);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace controls
