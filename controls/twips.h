#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace controls {

// Twips per screen pixel: 15 at 96 DPI, scaled by the screen's logical DPI.
double twipsPerPixel();

// A length in twips as whole screen pixels. Every place and size the windows state is in twips.
int twips(int value);

// Screen pixels back to whole twips (what Windows reports as Left, Width, ...).
int pixelsToTwips(int pixels);

// Places a child at left, top, width x height twips in its parent's client area.
void place(QWidget& widget, int left, int top, int width, int height);
// The same, making the widget a child of parent first (a control in a frame or panel).
void placeIn(QWidget& parent, QWidget& child, int left, int top, int width, int height);

// Windows writes colours as &H00BBGGRR&: blue, green, red from the high byte down.
QColor bgr(quint32 value);

// Text colour and background of any control. A background also makes the control opaque.
void setForeColor(QWidget& widget, const QColor& color);
QColor foreColor(const QWidget& widget);
// Disabled captions in the system's grey text colour: the style's own disabled grey all but
// vanishes on the suite's light grey window backgrounds.
void keepDisabledTextReadable(QWidget& widget);
void setBackColor(QWidget& widget, const QColor& color);
QColor backColor(const QWidget& widget);

}  // namespace controls
