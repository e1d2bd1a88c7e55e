#pragma once

#include <QColor>
#include <QRadioButton>
#include <QString>

namespace controls {

// An option button. The option buttons with the same parent (the window, or one frame) form
// one group: selecting one clears the others.
class OptionButton : public QRadioButton {
    Q_OBJECT

  public:
    explicit OptionButton(QWidget* parent = nullptr);
    OptionButton(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

    // Selected or not. Setting it from code does not emit Click.
    void setValue(bool value) { setChecked(value); }
    bool value() const { return isChecked(); }

    void setForeColor(const QColor& color);
    QColor foreColor() const;

  protected:
    // A click selects; it never clears a selected option button.
    void nextCheckState() override;

  signals:
    // The user clicked the button (it is now selected). The element's index, for an option
    // button of a ControlArray, comes with ControlArray::connect.
    void Click();
};

}  // namespace controls
