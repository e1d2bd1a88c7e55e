/*
 * Keeps the latest progress state and paints it as a bar with centred text. haladas and clear only
 * change state_ and ask for a repaint; paintEvent reads it later, so several calls before one
 * paint show just the last.
 */
#include "optimiser/progressbox.h"

#include <QFontMetrics>
#include <QPainter>

namespace tomvik {

ProgressBox::ProgressBox(QWidget* parent) : controls::PictureBox(parent) {}

void ProgressBox::clear() {
    state_.reset();
    update();
}

void ProgressBox::haladas(int tested, double osszsor) {
    const auto state = haladasState(tested, osszsor);
    if (!state) {
        return;
    }
    state_ = state;
    update();
}

float ProgressBox::barPixels() const {
    return state_ ? barWidth(contentsRect().width(), state_->p) : 0.0F;
}

void ProgressBox::paintEvent(QPaintEvent* event) {
    controls::PictureBox::paintEvent(event);
    if (!state_) {
        return;
    }
    const QRect inside = contentsRect();
    QPainter painter(this);
    // The clip is set before the translation because inside is in widget coordinates; drawing
    // afterwards starts at 0, 0.
    painter.setClipRect(inside);
    painter.translate(inside.topLeft());
    const int w = inside.width();
    const int h = inside.height();
    painter.fillRect(QRectF(0, 0, barWidth(w, state_->p), h), QColor(255, 0, 255));
    const QFontMetrics metrics(font());
    const int x = textOffset(w, metrics.horizontalAdvance(state_->text));
    const int y = textOffset(h, metrics.height());
    painter.setPen(palette().color(QPalette::WindowText));
    // drawText takes the baseline, so the ascent is added to the text's top edge.
    painter.drawText(x, y + metrics.ascent(), state_->text);
}

}  // namespace tomvik
