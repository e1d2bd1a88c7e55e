#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace common {

// The most bytes a reader of key files takes. The largest keys the suite writes are Tomvik's,
// 30001 lines of 20 numbers (62 bytes a line, 1.9 MB); keys of seven numbers a line made
// elsewhere may be longer, so the limit leaves room for a million and a half of those.
constexpr qint64 keyFileLimit = 32LL * 1024 * 1024;

// A key-file line: the numbers in ascending order, each as two digits and one blank
// ("03 12 35 "). The caller passes the set in the order it wants written.
QString kulcssorText(const std::vector<int>& numbers);

// The one reader of key-file lines, for every program of the suite.
// A line has (length + 1) / 3 slots (each number takes three characters and the last blank may
// be missing); slot j (from 1) is the ertek of the three characters from position 3j - 2, or 0
// past the line's end. Every slot comes back raw (0, negatives and numbers above 35 included):
// the callers apply their own acceptance rules.
int kulcssorSlotCount(const QString& line);
// Slot j as the real number ertek gives (an overflowing slot gives 0).
double kulcssorValue(const QString& line, int j);

// How a slot is stored as a whole number: rounded half to even, then
enum class SlotInteger {
    Clamped,  // clamped to the int range
    Int16,    // nullopt when it does not fit 16 bits (from -32768 to 32767)
};
std::optional<int> kulcssorNumber(const QString& line, int j, SlotInteger rule);

// Every slot of a line, as kulcssorNumber(Clamped) and kulcssorValue give them.
std::vector<int> kulcssorNumbers(const QString& line);
std::vector<double> kulcssorValues(const QString& line);

}  // namespace common
