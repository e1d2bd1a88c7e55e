#pragma once

#include "evaluation/core/keyline.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace druvan {

// One qualifying (week, line, draw kind): what List3 shows, kept compact because a long run
// qualifies millions of them. Both draw kinds look the same.
class Entry {
  public:
    Entry() = default;
    Entry(int week, std::uint32_t line, int hits)
        : week_(week), packed_((line << 2) | static_cast<std::uint32_t>(hits - 4)) {}

    int week() const { return week_; }
    std::uint32_t line() const { return packed_ >> 2; }
    int hits() const { return static_cast<int>(packed_ & 3) + 4; }

    bool operator==(const Entry&) const = default;

  private:
    std::int32_t week_ = 0;
    std::uint32_t packed_ = 0;
};

// The week, the marker of the hit count, two blanks and the line number (" 12 **5   3").
QString entryText(const Entry& entry);

// Index h counts the (line, draw kind) pairs with h hits; more than 10 hits are not counted.
using Tally = std::array<std::uint64_t, 11>;

struct RangeRun {
    std::vector<Entry> entries;
    Tally tally{};
    // The key lines as read at the last week (at most kMaxListedLines).
    QStringList list1;
    // Lines evaluated in the last week.
    std::int64_t lineCount = 0;
    // The numbers 1 to 35 the key holds.
    NumberMask keyMarks = 0;
    // A line of the wrong length stopped the run in its first week.
    bool formatError = false;
};

struct RangeInput {
    // The archive lines of the weeks, the first one being week firstWeek.
    QStringList weekLines;
    int firstWeek = 1;
    int minimum = 4;
    bool anyLength = false;
};

// The List1 item of a key line; with the hit counts when the range is a single week.
QString keyLineItem(const QString& line, bool singleWeek, int machineHits, int handHits);

// Parses the key once into per-line masks and counts each week's hits with AND and popcount.
// onWeek, when set, is told every week before it is evaluated.
RangeRun evaluateRange(const QByteArray& keyBytes, const RangeInput& input,
                       const std::function<void(int)>& onWeek = {});

// The straightforward evaluation: the key file read again and every number looked up in the
// week's draw marks, week by week. Kept as the reference the fast one must equal.
RangeRun evaluateRangeReference(const QByteArray& keyBytes, const RangeInput& input);

}  // namespace druvan
