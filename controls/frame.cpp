/*
 * A group box that places children in twips through placeIn and keeps mouse presses, releases and
 * double-clicks from reaching its parent.
 */
#include "controls/frame.h"

#include "controls/twips.h"

#include <QMouseEvent>

namespace controls {

Frame::Frame(QWidget* parent) : QGroupBox(parent) {}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame::placeChild(QWidget& child, int left, int top, int width, int height) {
    placeIn(*this, child, left, top, width, height);
}

void Frame::mousePressEvent(QMouseEvent* event) {
    QGroupBox::mousePressEvent(event);
    // Accepted after the base call, which may ignore the event and let it reach the parent.
    event->accept();
}

void Frame::mouseReleaseEvent(QMouseEvent* event) {
    QGroupBox::mouseReleaseEvent(event);
    event->accept();
}

void Frame::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace controls
