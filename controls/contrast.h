#pragma once

#include <QColor>

namespace controls {

// The contrast ratio of two colours, from their relative luminance: 1 for equal colours, 21
// for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The contrast a caption needs to stay readable on its face.
constexpr double kReadableContrast = 3.0;

// A face for text in the given colour: the wanted face when the text reads on it, otherwise
// the nearest lighter or darker shade of it on which the text reaches kReadableContrast.
QColor readableFace(const QColor& text, const QColor& face);

// A text colour for a face that cannot change (a window's): the colour itself when it reads
// there, otherwise the nearest lighter or darker shade of it that reaches kReadableContrast.
QColor readableText(const QColor& text, const QColor& face);

}  // namespace controls
