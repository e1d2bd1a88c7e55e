/*
 * Turns each draw record into a fixed-width row of marks, so that the rows of successive draws
 * line up number under number.
 */
#include "statistics/views/core/drawmap.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

#include <array>

namespace orbex {

QString drawMapLine(const QString& record) {
    std::array<bool, 36> drawn{};
    for (int i = 1; i <= 7; ++i) {
        // The seven fields are three characters wide and start at columns 5, 8 and so on up to 23.
        const int n = common::toInt(common::ertek(common::mid(record, 3 * i + 2, 3)));
        // The range test keeps the index inside the array; a repeated number just sets its mark
        // again.
        if (n >= 1 && n <= 35) {
            drawn[static_cast<std::size_t>(n)] = true;
        }
    }
    QString line = common::left(record, 4) + QStringLiteral(" ");
    for (int n = 1; n <= 35; ++n) {
        line += drawn[static_cast<std::size_t>(n)] ? u'o' : u'_';
    }
    return line;
}

QStringList drawMapLines(const QString& path) {
    QStringList records;
    QStringList lines;
    if (!common::readDrawRecords(path, records)) {
        return lines;
    }
    lines.reserve(records.size());
    for (const QString& record : records) {
        lines.append(drawMapLine(record));
    }
    return lines;
}

}  // namespace orbex
