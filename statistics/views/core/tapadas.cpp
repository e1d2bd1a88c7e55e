/*
 * Lists the distances between neighbouring numbers of each draw and, below them, how often each
 * smallest distance occurred.
 */
#include "statistics/views/core/tapadas.h"

#include "common/core/numbers.h"
#include "statistics/views/core/interval.h"

#include <array>

namespace orbex {

QString distanceText(double distance) {
    QString text = common::formaz(distance, QStringLiteral("00"));
    if (text.startsWith(QLatin1Char('0'))) {
        text[0] = QLatin1Char(' ');
    }
    return text;
}

QStringList distanceLines(const QStringList& records) {
    std::array<int, 36> mintavdb{};
    QStringList lines;
    // Room for the three lines around the title and up to 35 distribution lines, 38 in all.
    lines.reserve(records.size() + 40);
    for (const QString& record : records) {
        QString distances;
        // Ascending numbers from 1 to 35 lie at most 34 apart, so the first distance replaces this
        // start. 3 7 12 13 20 28 35 gives 4, 5, 1, 7, 8 and 7, hence 1.
        double smallest = 35;
        for (int i = 1; i <= 6; ++i) {
            const double distance = recordNumber(record, i + 1) - recordNumber(record, i);
            if (distance < smallest) {
                smallest = distance;
            }
            distances += distanceText(distance) + QStringLiteral("  ");
        }
        // A smallest distance outside the table (numbers out of order) is not counted.
        for (int d = 0; d <= 35; ++d) {
            if (smallest == d) {
                ++mintavdb[static_cast<std::size_t>(d)];
            }
        }
        lines.append(recordSerial(record) + QStringLiteral("   ") + distances +
                     QStringLiteral("   ") + common::szamszoveg(smallest));
    }
    lines.append(QStringLiteral(" "));
    lines.append(QStringLiteral("A minimális távolságok eloszlása"));
    lines.append(QStringLiteral(" "));
    // Starts at 1, so a smallest distance of 0, though counted above, gets no line.
    for (int d = 1; d <= 35; ++d) {
        const int count = mintavdb[static_cast<std::size_t>(d)];
        if (count != 0) {
            lines.append(common::szamszoveg(d) + QStringLiteral("   ") + common::szamszoveg(count));
        }
    }
    return lines;
}

}  // namespace orbex
