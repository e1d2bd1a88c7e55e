/*
 * Answers two searches over the archive's draw records: which draws hold all the given numbers,
 * and which subsets of the picks no draw holds. Both turn a record's text into seven numbers
 * first; the second then builds its subsets recursively and drops each one as soon as a draw is
 * found to hold it.
 */
#include "statistics/triplets/core/searches.h"

#include <algorithm>
#include "common/core/draws.h"
#include "common/core/numbers.h"

namespace orbex {

namespace {

// The seven numbers stand in 3-character fields after the 4-character serial, so they start at
// columns 5, 8, 11 and so on up to 23.
std::array<double, 7> drawNumbers(const QString& record) {
    std::array<double, 7> x{};
    for (int i = 0; i < 7; ++i) {
        x[static_cast<std::size_t>(i)] = common::ertek(common::mid(record, 5 + 3 * i, 3));
    }
    return x;
}

}  // namespace

bool searchNumbersValid(const std::vector<double>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] < 1 || numbers[i] > 35 || (i > 0 && numbers[i] <= numbers[i - 1])) {
            return false;
        }
    }
    return true;
}

// With draws 1 to 10 and hits at 3 and 7, the gaps are 3 (counted from 0) and 4, and the summary
// shows 2 hits and an open gap of 10 - 7 = 3. An empty number list makes every draw a hit.
QStringList drawsHolding(const QStringList& draws, const std::vector<double>& numbers) {
    QStringList rows;
    double previous = 0;
    double serial = 0;
    int hits = 0;
    for (const QString& record : draws) {
        serial = common::ertek(common::left(record, 4));
        const std::array<double, 7> x = drawNumbers(record);
        bool holds = true;
        for (double wanted : numbers) {
            if (std::find(x.begin(), x.end(), wanted) == x.end()) {
                holds = false;
                break;
            }
        }
        if (holds) {
            rows.append(QStringLiteral(" ") + common::szamszoveg(serial) + QStringLiteral(" ") +
                        common::szamszoveg(serial - previous));
            ++hits;
            previous = serial;
        }
    }
    rows.append(QStringLiteral(" *") + common::szamszoveg(hits) + QStringLiteral("  ") +
                common::szamszoveg(serial - previous));
    return rows;
}

namespace {

// The record holds the subset when each number is found from where the one before it was.
bool holdsSubset(const std::array<double, 7>& x, const std::vector<int>& subset) {
    std::size_t from = 0;
    for (int wanted : subset) {
        std::size_t p = from;
        while (p < x.size() && x[p] != wanted) {
            ++p;
        }
        if (p == x.size()) {
            return false;
        }
        // The search never goes back, so the subset must rise as the draw does: in a draw starting
        // 3 8 12, the subset 8 3 is not found. Staying on p instead of p + 1 lets a repeated pick
        // match the same number again.
        from = p;
    }
    return true;
}

void enumerate(const Picks& picks, int k, int depth, int fromSlot, std::vector<int>& chosen,
               const std::vector<std::array<double, 7>>& draws, QStringList& rows) {
    if (depth == k) {
        for (const auto& x : draws) {
            if (holdsSubset(x, chosen)) {
                return;
            }
        }
        QString row = QStringLiteral(" ");
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            row += common::formaz(chosen[i], QStringLiteral("00"));
            if (k != 4 || i + 1 < chosen.size()) {
                row += QLatin1Char(' ');
            }
        }
        rows.append(row);
        return;
    }
    // Leaves enough slots for the numbers still to choose: for k = 3 the first comes from slots 1
    // to 8, the last from up to 10.
    const int lastSlot = 11 - k + depth;
    for (int slot = fromSlot; slot <= lastSlot; ++slot) {
        const int x = picks[static_cast<std::size_t>(slot)];
        if (x == 0) {
            continue;
        }
        chosen.push_back(x);
        enumerate(picks, k, depth + 1, slot + 1, chosen, draws, rows);
        chosen.pop_back();
    }
}

}  // namespace

QStringList neverDrawnSubsets(const Picks& picks, int k, const QStringList& draws) {
    QStringList rows;
    // A negative k would push lastSlot past slot 10, outside the array.
    if (k < 1 || k > 10) {
        return rows;
    }
    std::vector<std::array<double, 7>> numbers;
    numbers.reserve(static_cast<std::size_t>(draws.size()));
    for (const QString& record : draws) {
        numbers.push_back(drawNumbers(record));
    }
    std::vector<int> chosen;
    enumerate(picks, k, 0, 1, chosen, numbers, rows);
    return rows;
}

}  // namespace orbex
