#pragma once

#include <QString>

#include <vector>

namespace common {

// A key-file line: the numbers in ascending order, each as two digits and one blank
// ("03 12 35 "). The caller passes the set in the order it wants written.
QString kulcssorText(const std::vector<int>& numbers);

// Reads a key-file line back: (length + 1) / 3 slots, slot j the ertek of the three characters
// from position 3j - 2. Every slot comes back raw (0, negatives and numbers above 35 included);
// the callers apply their own acceptance rules.
// A slot that is not a whole number is rounded half to even, as storing it in an integer did;
// values beyond the int range are clamped.
std::vector<int> kulcssorNumbers(const QString& line);
// The same slots as the real numbers ertek gives (an overflowing slot gives 0).
std::vector<double> kulcssorValues(const QString& line);

}  // namespace common
