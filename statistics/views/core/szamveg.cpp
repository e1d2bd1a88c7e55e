/*
 * Counts the last digits of a draw's seven numbers and formats the counts as one text line a draw,
 * either for all ten digits or for two chosen ones.
 */
#include "statistics/views/core/szamveg.h"

#include "common/core/numbers.h"
#include "statistics/views/core/interval.h"

#include <cmath>

namespace orbex {

namespace {

double ending(double n) {
    return n - 10 * std::floor(n / 10);
}

}  // namespace

std::array<int, 10> endingCounts(const QString& record) {
    std::array<int, 10> counts{};
    for (int i = 1; i <= 7; ++i) {
        const double e = ending(recordNumber(record, i));
        for (int d = 0; d < 10; ++d) {
            // Compared as doubles, so an ending that is not a whole digit is counted nowhere.
            if (e == d) {
                ++counts[static_cast<std::size_t>(d)];
            }
        }
    }
    return counts;
}

QString endingsLine(const QString& record, double threshold) {
    QString part;
    for (int count : endingCounts(record)) {
        if (count < threshold) {
            count = 0;
        }
        part += common::szamszoveg(count);
    }
    // Done before the serial is put in front, whose zeros must stay. Counts of 2, 1, 0 and 3 with
    // a threshold of 2 become "2003" and then "2__3".
    part.replace(QLatin1Char('0'), QLatin1Char('_'));
    return recordSerial(record) + QStringLiteral("  ") + part;
}

QString endingPairLine(const QString& record, double a, double b) {
    int countA = 0;
    int countB = 0;
    for (int i = 1; i <= 7; ++i) {
        const double e = ending(recordNumber(record, i));
        countA += e == a ? 1 : 0;
        countB += e == b ? 1 : 0;
    }
    const QString gap = QStringLiteral("   ");
    return recordSerial(record) + gap + common::szamszoveg(countA) + gap +
           common::szamszoveg(countB) + gap + common::szamszoveg(countA + countB);
}

}  // namespace orbex
