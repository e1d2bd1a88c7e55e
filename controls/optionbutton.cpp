#include "controls/optionbutton.h"

#include "controls/twips.h"

namespace controls {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::clicked, this, [this] { emit Click(); });
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : OptionButton(parent) {
    setCaption(caption);
}

void OptionButton::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

QColor OptionButton::foreColor() const {
    return controls::foreColor(*this);
}

}  // namespace controls
