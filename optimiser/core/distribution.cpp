/*
 * Tallies the numbers in fixed-width key lines and formats the tally as a text list, which a
 * separate function writes to disk.
 */
#include "optimiser/core/distribution.h"

#include "common/core/numbers.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

namespace tomvik {

QString distributionHeader() {
    return QStringLiteral("   Ssz.  db ");
}

QStringList Distribution::build(const QStringList& lines) {
    for (int k = 1; k <= 90; ++k) {
        darabszam_[static_cast<std::size_t>(k)] = 0;
    }
    for (const QString& line : lines) {
        // The last field may lack its trailing separator, hence the + 1: "01 02 03" has 8
        // characters, and 9 / 3 gives 3 fields, starting at 1, 4 and 7.
        const long long fields = common::roundHalfEven(static_cast<double>(line.size() + 1) / 3.0);
        for (long long j = 1; j <= fields; ++j) {
            const double value = common::ertek(common::mid(line, static_cast<int>(3 * j - 2), 3));
            // Testing before rounding keeps the index within the 91 counters; 90.4 is dropped, not
            // counted as 90.
            if (value >= 0.0 && value <= 90.0) {
                ++darabszam_[static_cast<std::size_t>(common::roundHalfEven(value))];
            }
        }
    }
    QStringList items{distributionHeader(), QString()};
    for (int k = 1; k <= 90; ++k) {
        const std::int32_t count = darabszam_[static_cast<std::size_t>(k)];
        // Numbers that never occur get no row, so an item's position doesn't tell its number.
        if (count > 0) {
            items.append(QStringLiteral("   ") + common::formaz(k, QStringLiteral("000")) +
                         QStringLiteral("   ") + common::formaz(count, QStringLiteral("00")));
        }
    }
    return items;
}

bool listakiir(const QStringList& items, const QString& path) {
    return platform::writePlainLines(path, items, platform::Attributes::Reset);
}

}  // namespace tomvik
