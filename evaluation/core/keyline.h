#pragma once

#include "common/core/kulcssor.h"
#include "platform/core/textfile.h"

#include <QByteArray>
#include <QString>

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace druvan {

// Bit n stands for number n (1 to 35); bit 0 is never a number.
using NumberMask = std::uint64_t;

// Number j (from 1) of a key line as the whole number its slot holds (common/core/kulcssor.h); a
// value beyond the int range is clamped, far from the numbers 0 to 35 either way.
inline int keyNumber(const QString& line, int slot) {
    return *common::kulcssorNumber(line, slot, common::SlotInteger::Clamped);
}
inline int keySlotCount(const QString& line) {
    return common::kulcssorSlotCount(line);
}

// A key line must be 20 characters long once its blanks at both ends are trimmed, unless the
// evaluation accepts any length.
bool hasSevenNumberLength(const QString& field);
QString trimBlanks(const QString& text);

// Hands each non-empty field of a key file's bytes to onLine, in order, until the bytes end or
// a field cannot be read. Unless any length is accepted, a line of the wrong length stops the
// reading before it is handed on; the result tells whether that happened.
template <typename OnLine>
bool forEachKeyLine(const QByteArray& keyBytes, bool anyLength, OnLine&& onLine) {
    platform::TextReader reader = platform::TextReader::fromBytes(keyBytes);
    QString field;
    while (!reader.atEnd()) {
        field.clear();
        if (!reader.readField(field)) {
            break;
        }
        if (field.isEmpty()) {
            continue;
        }
        if (!anyLength && !hasSevenNumberLength(field)) {
            return true;
        }
        onLine(field);
    }
    return false;
}

// The numbers one line counts, in the range evaluation's rule: a number above 35 or below 0 is
// skipped, a 0 (or a slot holding no number) ends the line. A number that occurs k times is
// counted k times, so the line is kept as layers: layer i holds the numbers that occur more
// than i times.
std::vector<NumberMask> rangeRuleLayers(const QString& line);

// The numbers of one line in the all-files rule: slots 1 to 7, where 0, a number above 35 and
// a number below 0 are skipped; repeats count again (layers as above).
std::vector<NumberMask> oneWeekRuleLayers(const QString& line);

// Hits of a line given as layers against a draw.
int countHits(const std::vector<NumberMask>& layers, NumberMask draw);

// Lines the evaluator shows in List1 at most.
inline constexpr int kMaxListedLines = 32736;

// A key file read once for a range run: one mask per line, with the repeat layers aside.
struct ParsedKey {
    // Per evaluated line: the numbers it counts, bit 0 set when the line has repeat layers.
    std::vector<NumberMask> masks;
    // For every flagged line in line order: the count of further layers, then those layers.
    std::vector<NumberMask> layers;
    // The fields of the first kMaxListedLines lines, as read.
    std::vector<QString> texts;
    // Every number 1 to 35 that a line marks (before its ending 0).
    NumberMask keyMarks = 0;
    // With a line of the wrong length: the lines read before it, and reading stopped there.
    bool formatError = false;

    std::int64_t lineCount() const { return static_cast<std::int64_t>(masks.size()); }
};

// Reads the key file's bytes field by field; an empty field is skipped.
ParsedKey parseKey(const QByteArray& keyBytes, bool anyLength);

// The key lines as text for List1: the fields up to the file's end or its first empty field,
// the first kMaxListedLines of them kept, all of them counted. nullopt when the file cannot
// be opened; TooLarge set (nothing read) beyond common::keyFileLimit.
struct LoadedKey {
    QStringList lines;
    std::int64_t count = 0;
    bool tooLarge = false;
};
std::optional<LoadedKey> loadKeyLines(const QString& path);

}  // namespace druvan
