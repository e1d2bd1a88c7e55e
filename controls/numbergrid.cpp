#include "controls/numbergrid.h"

#include "controls/form.h"

namespace controls {

void NumberGrid::build(Form& form, const Layout& layout, int templateLeft, int templateTop) {
    Button3D& templ = create(0, &form);
    form.placeChild(templ, templateLeft, templateTop, layout.size, layout.size);
    templ.hide();
    for (int n = 1; n <= count; ++n) {
        Button3D& button = create(n, &form);
        form.placeChild(button, layout.firstLeft + layout.pitch * columnOf(n),
                        layout.firstTop + layout.pitch * rowOf(n), layout.size, layout.size);
        button.setForeColor(templ.foreColor());
        button.show();
    }
}

void NumberGrid::showMark(int number, const QPixmap& picture) {
    if (!isNumber(number)) {
        return;
    }
    Button3D& button = at(number);
    button.setCaption(QString());
    button.setPicture(picture);
}

void NumberGrid::showCaption(int number, const QString& caption) {
    if (!isNumber(number)) {
        return;
    }
    Button3D& button = at(number);
    button.setPicture(QPixmap());
    button.setCaption(caption);
}

}  // namespace controls
