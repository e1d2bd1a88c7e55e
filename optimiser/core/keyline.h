#pragma once

#include "common/core/kulcssor.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace tomvik {

// The numbers a key line holds (common/core/kulcssor.h).
inline int numberCount(const QString& line) {
    return common::kulcssorSlotCount(line);
}

// Number j (from 1) of a line as a 16-bit whole number: nullopt when it does not fit 16 bits;
// a missing position reads 0.
inline std::optional<int> numberAt(const QString& line, int j) {
    return common::kulcssorNumber(line, j, common::SlotInteger::Int16);
}

// The marks of the numbers 0 to 90 that occur in a key, and szamdb, the count of the marked
// numbers 1 to 90.
struct NumberMarks {
    std::array<std::int16_t, 91> hasznalt{};
    int szamdb = 0;
};
NumberMarks markNumbers(const QStringList& lines);

// The limits of a key: the rows and the number columns of kulcstabla.
inline constexpr int kMaxKeyLines = 30001;
inline constexpr int kMaxKeyNumbers = 20;
// A key within the limits takes at most 62 bytes a line (20 numbers, CR LF); the file may hold
// some more (quotes, commas, blank lines), but not four times as much.
inline constexpr qint64 kKeyFileLimit = 4LL * kMaxKeyLines * (3 * kMaxKeyNumbers + 2);

// Reads a key file: one item per field (leading blanks skipped, a field ends at a comma or at
// the end of the line, enclosing quotes removed). Empty fields are no key lines and are left
// out. Failed when the file cannot be opened; BeyondLimits (lines empty) for more than
// kMaxKeyLines lines or a line of more than kMaxKeyNumbers numbers, and for a file larger than
// kKeyFileLimit, which is not read.
struct KeyFile {
    enum class State { Read, Failed, BeyondLimits };
    State state = State::Failed;
    QStringList lines;
};
KeyFile readKeyFile(const QString& path);

// The refusal of a key beyond the limits, naming the file and the limits.
QString beyondLimitsMessage(const QString& path);

// Writes the lines as plain CR LF lines through a temporary file that replaces the target only
// when complete. False on any failure; the old file then stays as it was.
bool writeKeyFile(const QString& path, const QStringList& lines);

}  // namespace tomvik
