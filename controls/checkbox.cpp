/*
 * A check box that passes Qt's clicked signal on as Click and leaves its colours to shared
 * helpers.
 */
#include "controls/checkbox.h"

#include "controls/twips.h"

namespace controls {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    keepDisabledTextReadable(*this);
    // setChecked() emits toggled but not clicked, which keeps setValue() silent.
    connect(this, &QCheckBox::clicked, this, [this] { emit Click(); });
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : CheckBox(parent) {
    setCaption(caption);
}

void CheckBox::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

QColor CheckBox::foreColor() const {
    return controls::foreColor(*this);
}

}  // namespace controls
