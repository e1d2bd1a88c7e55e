/*
 * Shows a pixmap unscaled inside an optional sunken frame and turns mouse events into Click and
 * DblClick through the click tracker. A null pixmap leaves just the frame and background.
 */
#include "controls/picturebox.h"

#include "controls/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setBorder(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBorder(bool border) {
    setFrameShape(border ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(border ? 2 : 0);
}

void PictureBox::setBackColor(const QColor& color) {
    controls::setBackColor(*this, color);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!picture_.isNull()) {
        QPainter painter(this);
        // The picture keeps its own size from the top left corner, so without the clip a larger
        // one would paint over the right and bottom border.
        painter.setClipRect(contentsRect());
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.release(*this, event)) {
        emit Click();
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (ClickTracker::doubleClick(event)) {
        emit DblClick();
    }
}

}  // namespace controls
