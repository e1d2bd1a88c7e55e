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

// Reads a key file: one item per field (leading blanks skipped, a field ends at a comma or at
// the end of the line, enclosing quotes removed). Empty fields are no key lines and are left
// out. nullopt when the file cannot be opened.
std::optional<QStringList> readKeyFile(const QString& path);

// Writes the lines as plain CR LF lines through a temporary file that replaces the target only
// when complete. False on any failure; the old file then stays as it was.
bool writeKeyFile(const QString& path, const QStringList& lines);

}  // namespace tomvik
