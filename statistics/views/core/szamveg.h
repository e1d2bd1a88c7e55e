#pragma once

#include <QString>

#include <array>

namespace orbex {

// How many of a record's seven numbers end in each digit 0 to 9 (the ending of n is
// n - 10 * int(n / 10)).
std::array<int, 10> endingCounts(const QString& record);
// The List1 line of the number endings window: serial, two blanks, the ten counts with counts
// below the threshold as 0, every "0" of the count part shown as "_".
QString endingsLine(const QString& record, double threshold);
// The List2 line: serial, the counts of numbers ending in a and in b, and their sum; a number
// counts in both when a equals b.
QString endingPairLine(const QString& record, double a, double b);

}  // namespace orbex
