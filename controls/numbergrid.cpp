/*
 * Lays out the number buttons of a ticket from a hidden template, swaps each between a caption and
 * a mark picture, and reports the number under the mouse. Building comes first: the display calls
 * ignore numbers not yet created, and mouse tracking reaches only buttons that exist when it is
 * set up.
 */
#include "controls/numbergrid.h"

#include "controls/form.h"

#include <QEvent>
#include <QObject>

#include <utility>

namespace controls {

namespace {

// Watches one number button; owned by the button, so it goes with it.
class NumberHover final : public QObject {
  public:
    NumberHover(int number, std::function<void(int)> onNumber, QObject* parent)
        : QObject(parent), number_(number), onNumber_(std::move(onNumber)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            onNumber_(number_);
        }
        // The base filter returns false, so the button still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

  private:
    int number_;
    std::function<void(int)> onNumber_;
};

}  // namespace

void NumberGrid::build(Form& form, const Layout& layout, int templateLeft, int templateTop) {
    Button3D& templ = create(0, &form);
    form.placeChild(templ, templateLeft, templateTop, layout.size, layout.size);
    templ.hide();
    if (layout.foreColor) {
        templ.setForeColor(*layout.foreColor);
    }
    for (int n = 1; n <= count; ++n) {
        Button3D& button = create(n, &form);
        // With a pitch of 360, number 8 has column 2 and row 1, so it stands 720 twips right of
        // and 360 below number 1.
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

void NumberGrid::trackMouse(const std::function<void(int)>& onNumber) {
    forEach([&onNumber](int index, Button3D& button) {
        if (index >= 1) {
            // Without tracking, Qt sends moves only while a mouse button is held down.
            button.setMouseTracking(true);
            // Each call adds another filter, so a second call makes both callbacks run.
            button.installEventFilter(new NumberHover(index, onNumber, &button));
        }
    });
}

}  // namespace controls
