/*
 * Paints a raised border around each picture box that is a direct child of the form. Positions are
 * turned from pixels into twips and drawn through a painter scaled back to pixels; the painter's
 * state is saved first and restored at the end.
 */
#include "launcher/kepkeret.h"

#include "controls/form.h"
#include "controls/picturebox.h"
#include "controls/twips.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

namespace zendra {

void kepkeret(controls::Form& form, QPainter& painter) {
    // One screen pixel in whole twips, as a Windows screen reports it.
    const int px = qRound(controls::twipsPerPixel());
    const int py = px;
    painter.save();
    // Draw in twips, the window's scale, with one-pixel lines.
    painter.scale(1.0 / controls::twipsPerPixel(), 1.0 / controls::twipsPerPixel());
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen white(QColor(255, 255, 255));
    // A cosmetic pen ignores the painter's scale, so the line stays one pixel wide instead of one
    // twip.
    white.setCosmetic(true);
    white.setWidth(1);
    QPen grey(QColor(100, 100, 100));
    grey.setCosmetic(true);
    grey.setWidth(1);
    for (QObject* child : form.children()) {
        auto* picture = qobject_cast<controls::PictureBox*>(child);
        if (picture == nullptr) {
            continue;
        }
        const QRect g = picture->geometry();
        const int left = controls::pixelsToTwips(g.x());
        const int top = controls::pixelsToTwips(g.y());
        const int width = controls::pixelsToTwips(g.width());
        const int height = controls::pixelsToTwips(g.height());
        // At 15 twips to the pixel, a picture at 690 with width 540 gets its left line at 675 and
        // its right line at 1230.
        const int x1 = left - px;
        const int y1 = top - py;
        const int x2 = left + width;
        const int y2 = top + height;
        painter.setPen(white);
        painter.drawLine(QLineF(x1, y1, x2, y1));
        painter.drawLine(QLineF(x1, y1, x1, y2));
        // Grey is drawn after white and so covers the two corners they share, top right and bottom
        // left.
        painter.setPen(grey);
        painter.drawLine(QLineF(x1, y2, x2, y2));
        painter.drawLine(QLineF(x2, y1, x2, y2 + 10));
    }
    painter.restore();
}

}  // namespace zendra
