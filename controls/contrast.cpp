/*
 * Measures how well two colours contrast and, when a caption would not read on its face, searches
 * for another lightness of that face. The hue and saturation are kept during the search.
 */
#include "controls/contrast.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Undoes the sRGB curve, which is linear near black and a power above it, because luminance adds
// up only in linear light.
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
    // The lighter colour goes on top, so the order of arguments does not matter; black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableFace(const QColor& text, const QColor& face) {
    if (contrastRatio(text, face) >= kReadableContrast) {
        return face;
    }
    const QColor hsl = face.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    const int lightness = hsl.lightness();
    // Works outwards from the face: lightness 100 tries 101, 99, 102, 98 and so on, so the nearest
    // shade wins and the lighter one is tried first.
    for (int step = 1; step <= 255; ++step) {
        for (const int shade : {lightness + step, lightness - step}) {
            if (shade < 0 || shade > 255) {
                continue;
            }
            const QColor candidate = QColor::fromHsl(hue, saturation, shade).toRgb();
            if (contrastRatio(text, candidate) >= kReadableContrast) {
                return candidate;
            }
        }
    }
    // Only a mid grey text reads on neither white nor black; black is the better of the two.
    return contrastRatio(text, Qt::black) >= contrastRatio(text, Qt::white) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

}  // namespace controls
