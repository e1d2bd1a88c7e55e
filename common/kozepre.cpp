#include "common/kozepre.h"

#include "controls/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace common {

void kozepre(QWidget& window) {
    // A Form knows its outer size (frame and caption bar), which is what gets centred.
    if (auto* form = qobject_cast<controls::Form*>(&window)) {
        form->centre();
        return;
    }
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace common
