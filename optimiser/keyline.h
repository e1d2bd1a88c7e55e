#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace tomvik {

// The numbers a key line holds: each takes three characters and the last blank may be
// missing, so Int((length + 1) / 3).
int numberCount(const QString& line);

// Number j (from 1) of a line: ertek of the three characters from character 3j - 2, as a
// 16-bit whole number (rounded half to even). nullopt when it does not fit 16 bits; a missing
// position reads 0.
std::optional<int> numberAt(const QString& line, int j);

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
