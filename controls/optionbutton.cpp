#include "controls/optionbutton.h"

#include "controls/twips.h"

namespace controls {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // Qt's own exclusivity takes the option buttons of nested frames into the window's group,
    // so the group is kept here: the option buttons directly in the same parent.
    setAutoExclusive(false);
    keepDisabledTextReadable(*this);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked || parentWidget() == nullptr) {
            return;
        }
        for (OptionButton* other :
             parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this) {
                other->setChecked(false);
            }
        }
    });
    connect(this, &QRadioButton::clicked, this, [this] { emit Click(); });
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : OptionButton(parent) {
    setCaption(caption);
}

void OptionButton::nextCheckState() {
    setChecked(true);
}

void OptionButton::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

QColor OptionButton::foreColor() const {
    return controls::foreColor(*this);
}

}  // namespace controls
