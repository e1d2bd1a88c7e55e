/*
 * Measures how far two colours stand apart and shifts one of them until text reads. The readable
 * functions return the wanted colour unchanged when contrastRatio reaches kReadableContrast;
 * otherwise they search its other shades, and fall back to black or white when the search finds
 * none. Nothing is kept between calls.
 */
#include "controls/contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace controls {

namespace {

// Linear light from one sRGB component in 0 to 1: a straight line near black, a power curve above
// it, so 0.5 gives about 0.214.
double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The shade of `colour` nearest in lightness on which `other` reads, if there is one.
std::optional<QColor> nearestReadableShade(const QColor& colour, const QColor& other) {
    const QColor hsl = colour.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    const int lightness = hsl.lightness();
    for (int step = 1; step <= 255; ++step) {
        // Both callers have already tested the colour itself, so steps start at 1. Lighter is
        // tried before darker and wins a tie: lightness 200 tries 201, 199, 202, 198, and past 255
        // only the darker side goes on.
        for (const int shade : {lightness + step, lightness - step}) {
            if (shade < 0 || shade > 255) {
                continue;
            }
            // A grey has hue -1, which fromHsl accepts, so its shades stay grey.
            const QColor candidate = QColor::fromHsl(hue, saturation, shade).toRgb();
            if (contrastRatio(other, candidate) >= kReadableContrast) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

QColor readableFace(const QColor& text, const QColor& face) {
    if (contrastRatio(text, face) >= kReadableContrast) {
        return face;
    }
    if (const std::optional<QColor> shade = nearestReadableShade(face, text)) {
        return *shade;
    }
    // Only a mid grey text reads on neither white nor black; black is the better of the two.
    return contrastRatio(text, Qt::black) >= contrastRatio(text, Qt::white) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

QColor readableText(const QColor& text, const QColor& face) {
    if (contrastRatio(text, face) >= kReadableContrast) {
        return text;
    }
    return nearestReadableShade(text, face)
        .value_or(contrastRatio(face, Qt::black) >= contrastRatio(face, Qt::white)
                      ? QColor(Qt::black)
                      : QColor(Qt::white));
}

}  // namespace controls
