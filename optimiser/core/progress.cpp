/*
 * Turns the figures of a run into what is displayed: a capped percentage with its text, bar and
 * text positions, and a duration; no state is kept between calls.
 */
#include "optimiser/core/progress.h"

#include "common/core/numbers.h"

#include <cmath>

namespace tomvik {

std::optional<Haladas> haladasState(int tested, double osszsor) {
    if (osszsor == 0.0) {
        return std::nullopt;
    }
    Haladas h;
    h.p = static_cast<float>(static_cast<double>(tested) / osszsor * 100.0);
    // With tested 4 and osszsor 3 the share is 133.3, cut here before the text is made from it.
    if (h.p > 100.0F) {
        h.p = 100.0F;
    }
    h.text = QString::number(common::roundHalfEven(h.p)) + QStringLiteral("%");
    return h;
}

float barWidth(int w, float p) {
    const float unit = static_cast<float>(w) / 100.0F;
    return unit * p;
}

int textOffset(int space, int extent) {
    return static_cast<int>(common::roundHalfEven(static_cast<double>(space - extent)) / 2);
}

QString formatDuration(double seconds) {
    // Zero, negative and NaN input give 00:00:00, while 90061.9 gives 25:01:01.
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    const long long hours = total / 3600;
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

}  // namespace tomvik
