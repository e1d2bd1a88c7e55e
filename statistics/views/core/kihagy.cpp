/*
 * Works out how long each number stayed away between its draws and formats the results as list
 * lines. computeSkips fills all the tables in one call, and the line functions only read them.
 * skipFieldWidth must be taken from the same tables before skipLine and serialLine, which need one
 * common width for the whole list.
 */
#include "statistics/views/core/kihagy.h"

#include "common/draws.h"
#include "common/numbers.h"

namespace orbex {

using common::formaz;

SkipTables computeSkips(const QStringList& records) {
    SkipTables tables;
    for (int position = 1; position <= records.size(); ++position) {
        for (int i = 1; i <= 7; ++i) {
            // Later records overwrite earlier ones, so the position of the last draw remains.
            tables.utolsohuzas.set(common::huzassorNumber(records[position - 1], i), position);
        }
    }
    // The serials are converted once, as the loop below goes through the records 35 times.
    std::vector<int> serials;
    serials.reserve(static_cast<std::size_t>(records.size()));
    for (const QString& record : records) {
        serials.push_back(common::serialNumber(record.left(4)));
    }
    for (int m = 1; m <= 35; ++m) {
        int previous = 0;
        for (int r = 0; r < records.size(); ++r) {
            const int serial = serials[static_cast<std::size_t>(r)];
            for (int i = 1; i <= 7; ++i) {
                if (common::huzassorNumber(records[r], i) != m) {
                    continue;
                }
                // A number drawn in serials 3 and 10 gets the skips 3 and 7, the first measured
                // from serial 0.
                const int skip = serial - previous;
                tables.skips.push_back({skip, m, serial});
                std::optional<int>& longest = tables.maxkihagy[static_cast<std::size_t>(m)];
                // A skip of 0 never sets the longest skip, so the entry then stays empty.
                if (skip > longest.value_or(0)) {
                    longest = skip;
                }
                tables.kihagydb.add(skip, 1);
                previous = serial;
            }
        }
    }
    return tables;
}

int skipFieldWidth(const SkipTables& tables) {
    int width = 2;
    for (const Skip& s : tables.skips) {
        width = std::max(width, static_cast<int>(QString::number(s.skip).size()));
    }
    return width;
}

QString skipLine(const Skip& skip, int skipWidth, const Kitolt& kitolt) {
    return QStringLiteral("  ") + formaz(skip.skip, QString(skipWidth, QChar(u'0'))) +
           QStringLiteral("  ") + formaz(skip.number, QStringLiteral("00")) + QStringLiteral("  ") +
           kitolt(formaz(skip.serial, QStringLiteral("@@@@")), 4);
}

QString serialLine(const QString& skipLine, int skipWidth) {
    // With skipWidth 2, "  07  05   123" becomes "   123  07  05": the last six characters are two
    // blanks and the four-character serial, the first eight the skip and number fields.
    return skipLine.right(6) + skipLine.left(6 + skipWidth);
}

QStringList skipCountLines(const SkipTables& tables, const Kitolt& kitolt) {
    QStringList lines;
    // Skips of length 0 are counted in the table but not listed.
    for (int s = 1; s <= 100; ++s) {
        const int count = tables.kihagydb[s];
        if (count != 0) {
            lines.append(QStringLiteral("   ") + kitolt(formaz(s, QStringLiteral("@@")), 2) +
                         QStringLiteral("   ") + kitolt(formaz(count, QStringLiteral("@@@@")), 4));
        }
    }
    return lines;
}

QStringList numberLines(const SkipTables& tables, int huzasdb, const Kitolt& kitolt) {
    QStringList lines;
    for (int m = 1; m <= 35; ++m) {
        const std::optional<int>& longest = tables.maxkihagy[static_cast<std::size_t>(m)];
        // A number never drawn has an empty longest skip: its field stays blank.
        const QString longestText =
            longest ? formaz(*longest, QStringLiteral("@@")) : QStringLiteral("  ");
        // The current skip is counted in record positions, not serials; a number never drawn has
        // position 0 and shows the full huzasdb.
        lines.append(QStringLiteral("  ") + kitolt(formaz(m, QStringLiteral("@@")), 2) +
                     QStringLiteral("   ") + longestText + QStringLiteral("  ") +
                     kitolt(formaz(huzasdb - tables.utolsohuzas[m], QStringLiteral("@@")), 2));
    }
    return lines;
}

}  // namespace orbex
