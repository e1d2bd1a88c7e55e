/*
 * Counts, for each number, the draws in which the number next to it was drawn too, and formats the
 * counts as table rows. countNeighbours makes one pass over the records, and both row builders
 * read its result without changing it, so one count serves both tables.
 */
#include "statistics/views/core/tapad.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

namespace orbex {

using common::formaz;

namespace {

QString count4(int count) {
    return formaz(count, QStringLiteral("@@@@"));
}

}  // namespace

// Compares each number only with the ones beside it in the record, so the numbers must be in
// ascending order. In 1 5 6 7 20 30 35, 5 counts as upper only, 7 as lower only and 6 in the total
// alone; 1 and 35 count as lower only and upper only through the ring.
NeighbourCounts countNeighbours(const QStringList& records) {
    NeighbourCounts counts;
    for (const QString& record : records) {
        std::array<int, 9> row{};
        for (int i = 1; i <= 7; ++i) {
            row[static_cast<std::size_t>(i)] = common::huzassorNumber(record, i);
        }
        // The sentinels close the ring only for a draw holding both ends.
        const bool wraps = row[1] == 1 && row[7] == 35;
        // Without the wrap, -1 is no neighbour of a number from 1 to 35.
        row[0] = wraps ? 0 : -1;
        row[8] = wraps ? 36 : -1;
        for (std::size_t i = 1; i <= 7; ++i) {
            const int x = row[i];
            // Keeps the slot inside the 36 elements of the count arrays.
            if (x < 0 || x > 35) {
                continue;
            }
            const auto slot = static_cast<std::size_t>(x);
            const bool upper = row[i + 1] == x + 1;
            const bool lower = row[i - 1] == x - 1;
            if (upper || lower) {
                ++counts.total[slot];
            }
            if (upper && !lower) {
                ++counts.upperOnly[slot];
            }
            if (lower && !upper) {
                ++counts.lowerOnly[slot];
            }
        }
    }
    return counts;
}

QStringList neighbourHeaderByNumber() {
    return {QStringLiteral("Szám  Összes   Alul     Felül"),
            QStringLiteral("     tapadás  tapadás  tapadás"), QString()};
}

QStringList neighbourHeaderByTotal() {
    return {QStringLiteral(" Összes Szám  Alul     Felül"),
            QStringLiteral(" tapadás     tapadás  tapadás"), QString()};
}

QStringList neighbourRowsByNumber(const NeighbourCounts& counts) {
    QStringList rows;
    for (std::size_t n = 1; n <= 35; ++n) {
        rows.append(QStringLiteral("  ") + formaz(static_cast<int>(n), QStringLiteral("00")) +
                    QStringLiteral("   ") + count4(counts.total[n]) + QStringLiteral("   ") +
                    count4(counts.lowerOnly[n]) + QStringLiteral("   ") +
                    count4(counts.upperOnly[n]));
    }
    return rows;
}

// The total leads, padded with blanks to four characters, so that sorting as text puts "   9"
// before "  52".
QStringList neighbourRowsByTotal(const NeighbourCounts& counts) {
    QStringList rows;
    for (std::size_t n = 1; n <= 35; ++n) {
        rows.append(QStringLiteral(" ") + count4(counts.total[n]) + QStringLiteral("    ") +
                    formaz(static_cast<int>(n), QStringLiteral("00")) + QStringLiteral("   ") +
                    count4(counts.lowerOnly[n]) + QStringLiteral("   ") +
                    count4(counts.upperOnly[n]));
    }
    return rows;
}

}  // namespace orbex
