#pragma once

#include <QFont>

#include <algorithm>

namespace controls {

// The smallest size a control's text goes down to when it would not show whole.
constexpr qreal kSmallestFittedSize = 6.0;

// `font`, or a smaller size of it in half points (to kSmallestFittedSize at the least), the
// largest at which fits(font) holds.
template <class Fits>
QFont fittedFont(QFont font, Fits&& fits) {
    while (font.pointSizeF() > kSmallestFittedSize && !fits(font)) {
        font.setPointSizeF(std::max(kSmallestFittedSize, font.pointSizeF() - 0.5));
    }
    return font;
}

}  // namespace controls
