#pragma once

#include <QCheckBox>
#include <QColor>
#include <QString>

namespace controls {

// A check box with the Windows value: 0 cleared, 1 checked.
class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CheckBox(QWidget* parent = nullptr);
    CheckBox(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

    // Setting it from code does not emit Click.
    void setValue(int value) { setChecked(value != 0); }
    int value() const { return isChecked() ? 1 : 0; }

    void setForeColor(const QColor& color);
    QColor foreColor() const;

  signals:
    // The user changed the box; value() is the new state.
    void Click();
};

}  // namespace controls
