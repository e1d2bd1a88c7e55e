/*
 * Draws a raised panel with a centred, wrapped caption and turns a press and release into Click
 * through the click tracker. Children are placed by the shared twips helper.
 */
#include "controls/panel3d.h"

#include "controls/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
}

void Panel3D::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel3D::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

void Panel3D::setBackColor(const QColor& color) {
    controls::setBackColor(*this, color);
}

void Panel3D::placeChild(QWidget& child, int left, int top, int width, int height) {
    placeIn(*this, child, left, top, width, height);
}

void Panel3D::paintEvent(QPaintEvent* event) {
    // The frame is painted first so that the caption lies on top of it.
    QFrame::paintEvent(event);
    if (!caption_.isEmpty()) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.release(*this, event)) {
        emit Click();
    }
}

// The base class is not called, because its default handling passes a double-click on to
// mousePressEvent, which would start another press in the tracker.
void Panel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace controls
