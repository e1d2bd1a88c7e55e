#pragma once

class QPainter;
class QRect;
class QWidget;

namespace common {

// The raised frame around a control, drawn on its window's surface from the window's paint
// handler: white on the top and left, grey (128, 128, 128) on the bottom and right, one pixel
// outside the control on every side. lineWidth is the window's current line width in pixels.
//
// controlGeometry is the control's place in the painter's coordinates (the window's client
// area), in pixels.
void outliness(QPainter& painter, const QRect& controlGeometry, int lineWidth = 1);

// The same for a control of the window the painter paints on; a control inside a frame or panel
// is mapped to the window's coordinates.
void outliness(QPainter& painter, const QWidget& control, int lineWidth = 1);

}  // namespace common
