#pragma once

class QPainter;

namespace controls {
class Form;
}

namespace zendra {

// The raised frames of the window's picture boxes: white on top and left, dark grey on the
// bottom and right, one pixel outside each picture; the right edge runs 10 twips lower.
void kepkeret(controls::Form& form, QPainter& painter);

}  // namespace zendra
