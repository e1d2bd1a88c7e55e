/*
 * Strokes a frame of four lines just outside a control's rectangle; the widget overload only finds
 * that rectangle in the painted window's coordinates and passes it on.
 */
#include "common/outliness.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>

namespace common {

void outliness(QPainter& painter, const QRect& controlGeometry, int lineWidth) {
    const int l = controlGeometry.x() - 1;
    const int t = controlGeometry.y() - 1;
    // One past the last pixel: x 10 and width 20 fill 10 to 29, so the frame runs at 9 and 30.
    const int r = controlGeometry.x() + controlGeometry.width();
    const int b = controlGeometry.y() + controlGeometry.height();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen;
    pen.setWidth(lineWidth < 1 ? 1 : lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    // Flat caps leave out a line's end point, as Windows lines do, so the top-right
    // and bottom-left corners belong to the grey lines.
    pen.setColor(QColor(255, 255, 255));
    painter.setPen(pen);
    painter.drawLine(l, t, r, t);
    painter.drawLine(l, t, l, b);
    pen.setColor(QColor(128, 128, 128));
    painter.setPen(pen);
    painter.drawLine(l, b, r, b);
    // Runs to b + 1 because the flat cap would otherwise leave the bottom-right corner unpainted.
    painter.drawLine(r, t, r, b + 1);
    painter.restore();
}

void outliness(QPainter& painter, const QWidget& control, int lineWidth) {
    QRect geometry = control.geometry();
    auto* window = dynamic_cast<QWidget*>(painter.device());
    // mapTo() needs an ancestor as its target; otherwise the geometry stays relative to the
    // parent.
    if (window != nullptr && control.parentWidget() != nullptr &&
        control.parentWidget() != window && window->isAncestorOf(&control)) {
        geometry.moveTopLeft(control.parentWidget()->mapTo(window, control.pos()));
    }
    outliness(painter, geometry, lineWidth);
}

}  // namespace common
