/*
 * Tallies the numbers 1 to 35 across fixed-width triplet rows; the index is the number itself, so
 * slot 0 stays 0.
 */
#include "statistics/triplets/core/gridcount.h"

#include "common/core/numbers.h"

namespace orbex {

std::array<int, 36> tripletListCounts(const QStringList& rows, int listKind, double mainNumber) {
    std::array<int, 36> counts{};
    if (listKind != 3 && listKind != 5) {
        return counts;
    }
    for (const QString& row : rows) {
        // List3: the six digits after the leading blanks; List5: those after the count.
        const QString t = listKind == 3 ? common::left(row.trimmed(), 6) : common::mid(row, 5, 6);
        // Positions count from 1: "010203" is cut at 1, 3 and 5, giving 1, 2 and 3.
        for (int i = 0; i < 3; ++i) {
            const double value = common::ertek(common::mid(t, 1 + 2 * i, 2));
            const int number = common::toInt(value);
            if (number >= 1 && number <= 35) {
                ++counts[static_cast<std::size_t>(number)];
            }
        }
    }
    if (listKind == 3) {
        // Halves round to the even neighbour, so 2.5 clears slot 2.
        const long long main = common::roundHalfEven(mainNumber);
        if (main >= 0 && main <= 35) {
            counts[static_cast<std::size_t>(main)] = 0;
        }
    }
    return counts;
}

}  // namespace orbex
