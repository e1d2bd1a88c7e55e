/*
 * Reads the draws into a vector and works out the coverage window's tables and list rows from it.
 * The functions keep nothing between calls, and their tables are indexed directly by number. Two
 * orders are in play: lastDrawPositions and overlapRows go by a draw's place in the vector, while
 * coveredNumbers and drawCounts go by the serial stored in the draw.
 */
#include "statistics/coverage/core/coverage.h"

#include "common/core/numbers.h"

#include <cmath>

namespace orbex {

namespace {

bool isNumber(int n) {
    return n >= 1 && n <= 35;
}

}  // namespace

std::vector<common::Huzas> readWorkingDraws(const QString& path) {
    QStringList records;
    std::vector<common::Huzas> draws;
    if (!common::readDrawRecords(path, records)) {
        return draws;
    }
    draws.reserve(static_cast<std::size_t>(records.size()));
    for (const QString& record : records) {
        draws.push_back(common::readHuzassor(record));
    }
    return draws;
}

NumberTable lastDrawPositions(const std::vector<common::Huzas>& draws) {
    NumberTable last{};
    int position = 0;
    for (const common::Huzas& draw : draws) {
        ++position;
        // The position has already moved on, so a skipped draw still takes its place: if the
        // second of three draws has serial 0, the third is position 3.
        if (draw.serial <= 0) {
            continue;
        }
        for (int n : draw.numbers) {
            if (isNumber(n)) {
                last[static_cast<std::size_t>(n)] = position;
            }
        }
    }
    return last;
}

std::array<bool, 36> coveredNumbers(const std::vector<common::Huzas>& draws, int huzasdb,
                                    double n) {
    std::array<bool, 36> covered{};
    // With huzasdb 100 and n 10 the limit is 90, so serials 91 to 100 count. A fraction widens the
    // window: n 2.5 gives 97.5 and lets in 98, 99 and 100.
    const double limit = huzasdb - n;
    for (const common::Huzas& draw : draws) {
        if (draw.serial > limit) {
            for (int number : draw.numbers) {
                if (isNumber(number)) {
                    covered[static_cast<std::size_t>(number)] = true;
                }
            }
        }
    }
    return covered;
}

NumberTable drawCounts(const std::vector<common::Huzas>& draws, int huzasdb, double n) {
    NumberTable counts{};
    const double limit = huzasdb - n;
    for (const common::Huzas& draw : draws) {
        if (draw.serial > limit) {
            for (int number : draw.numbers) {
                if (isNumber(number)) {
                    ++counts[static_cast<std::size_t>(number)];
                }
            }
        }
    }
    return counts;
}

int countLimit(double n) {
    // n 10 gives 2.5 and so 2; from 0 to just below 4 the limit is 0.
    return static_cast<int>(std::floor(n * 0.25));
}

QString sinceRow(int number, int since) {
    return QStringLiteral("   ") + common::formaz(number, QStringLiteral("@@")) +
           QStringLiteral("  ") + common::formaz(since, QStringLiteral("@@"));
}

QStringList overlapRows(const std::vector<common::Huzas>& draws, int k) {
    QStringList rows;
    std::array<int, 36> repeats{};  // `ismetlesdb`
    const long long total = static_cast<long long>(draws.size());
    // The window slides one draw at a time: the draw that enters is added, the one that leaves
    // taken away.
    std::array<int, 36> window{};  // `ablakdb`
    auto count = [&](long long line, int delta) {
        for (int n : draws[static_cast<std::size_t>(line - 1)].numbers) {
            // An entry of 0 goes into slot 0, which the loop over 1 to 35 leaves out of both
            // totals.
            if (n >= 0 && n <= 35) {
                window[static_cast<std::size_t>(n)] += delta;
            }
        }
    };
    for (long long w = 1; w + k - 1 <= total; ++w) {
        if (w == 1) {
            for (long long line = 1; line <= k; ++line) {
                count(line, 1);
            }
        } else {
            // With k 3, step w 2 takes away draw 1 and adds draw 4. This relies on the window
            // still holding the counts of step w - 1, so no step can be skipped.
            count(w - 1, -1);
            count(w + k - 1, 1);
        }
        int distinct = 0;
        int repeated = 0;
        for (int n = 1; n <= 35; ++n) {
            // A repeated number counts in both totals: two draws of seven different numbers that
            // share three give 11 distinct and 3 repeated.
            distinct += window[static_cast<std::size_t>(n)] >= 1 ? 1 : 0;
            repeated += window[static_cast<std::size_t>(n)] >= 2 ? 1 : 0;
        }
        ++repeats[static_cast<std::size_t>(repeated)];
        rows.append(common::formaz(static_cast<double>(w + k - 1), QStringLiteral("000")) +
                    QStringLiteral("   ") + common::szamszoveg(distinct) + QStringLiteral("   ") +
                    common::szamszoveg(repeated));
    }
    rows.append(QStringLiteral(" "));
    rows.append(QStringLiteral("Eloszlás: "));
    rows.append(QStringLiteral(" "));

    int lo = -1;
    for (int r = 0; r <= 35 && lo < 0; ++r) {
        if (repeats[static_cast<std::size_t>(r)] > 0) {
            lo = r;
        }
    }
    if (lo < 0) {
        return rows;
    }
    // Stays 0 when no window had a repeat. Counts between lo and hi that did not occur still get a
    // row: with 1 and 4 seen, rows 1 to 4 are written.
    int hi = 0;
    for (int r = 35; r >= 1; --r) {
        if (repeats[static_cast<std::size_t>(r)] > 0) {
            hi = r;
            break;
        }
    }
    for (int r = lo; r <= hi; ++r) {
        rows.append(common::formaz(r, QStringLiteral("@@")) + QStringLiteral("    ") +
                    common::szamszoveg(repeats[static_cast<std::size_t>(r)]));
    }
    return rows;
}

}  // namespace orbex
