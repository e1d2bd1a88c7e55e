#pragma once

#include <QString>

#include <optional>

namespace tomvik {

// What one call of haladas shows: the share p of the lines tested, in per cent (single
// precision, at most 100), and the text written in the middle of the box.
struct Haladas {
    float p = 0.0F;
    QString text;
};

// nullopt when osszsor is 0: the call then fails before it clears the box.
std::optional<Haladas> haladasState(int tested, double osszsor);

// The right edge of the bar in a box of inner width w: w / 100 in single precision, times p.
float barWidth(int w, float p);

// Where a text of the given extent starts in a space: the difference rounded half to even,
// then halved towards zero (negative when the text is the larger).
int textOffset(int space, int extent);

// The duration of a run as "hh:mm:ss", whole seconds, the hours not wrapped at 24.
QString formatDuration(double seconds);

}  // namespace tomvik
