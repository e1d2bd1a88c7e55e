#pragma once

#include <QFont>
#include <QString>

#include <algorithm>

namespace controls {

// The smallest size a control's text goes down to when it would not show whole.
constexpr qreal kSmallestFittedSize = 6.0;

// `font`, or a smaller size of it in half points (to `smallest` at the least), the largest at
// which fits(font) holds.
template <class Fits>
QFont fittedFont(QFont font, Fits&& fits, qreal smallest = kSmallestFittedSize) {
    while (font.pointSizeF() > smallest && !fits(font)) {
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
    }
    return font;
}

// A text as it takes room: trailing blanks take none.
inline QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.left(end);
}

}  // namespace controls
