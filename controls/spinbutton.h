#pragma once

#include <QWidget>

class QToolButton;

namespace controls {

// The spin button: two arrows, up and down, each an event of its own; it holds no value. It
// takes the focus from the Tab key, shows it with a dotted frame, and the Up and Down keys
// then act as its arrows.
class SpinButton : public QWidget {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent = nullptr);

    // What a click on either arrow does (a disabled spin button does nothing).
    void clickUp();
    void clickDown();

  signals:
    void SpinUp();
    void SpinDown();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
    QWidget* focusFrame_;
};

}  // namespace controls
