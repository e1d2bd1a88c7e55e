/*
 * Cuts the fixed-column fields out of draw records and turns them into the text lines of the
 * statistics lists. The decade lines all build on decadeCounts, which in turn reads its numbers
 * through recordNumber. Other functions correct or check what is typed into boxes. Nothing is kept
 * between calls, so each line depends on its arguments alone.
 */
#include "statistics/views/core/interval.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

#include <cmath>

namespace orbex {

namespace {

// The four counts as one text, each with its leading blank.
QString countsText(const std::array<int, 4>& counts) {
    QString text;
    for (const int count : counts) {
        text += common::szamszoveg(count);
    }
    return text;
}

}  // namespace

QStringList workingDrawRecords(const platform::UserFolder& folder) {
    QStringList records;
    if (!common::readDrawRecords(folder.programFile(QStringLiteral("orbex.txt")), records)) {
        // Whatever a failed read left in the list is dropped, so a failure gives an empty list and
        // not a partial one.
        records.clear();
    }
    return records;
}

QString recordSerial(const QString& record) {
    return common::left(record, 4);
}

double recordNumber(const QString& record, int i) {
    return common::ertek(common::mid(record, 5 + 3 * (i - 1), 3));
}

std::optional<int> endTopIndex(int count, int linesInView) {
    // 50 items with 12 in view give 38; 12 items give 0, and 10 give -2, which means no scrolling.
    const int top = count - linesInView;
    if (top < 0) {
        return std::nullopt;
    }
    return top;
}

std::optional<QString> spinStepText(const QString& text, int step) {
    const common::ErtekResult read = common::ertekChecked(text);
    if (read.overflow || !std::isfinite(read.value + step)) {
        return std::nullopt;
    }
    double v = read.value + step;
    // Only the bound on the side of the step applies: 9 stepped down gives 8, but stepped up gives
    // 7, and -3 stepped up gives -2.
    if (step < 0 && v < 0) {
        v = 0;
    }
    if (step > 0 && v > 7) {
        v = 7;
    }
    return common::szamtext(v);
}

std::array<int, 4> decadeCounts(const QString& record) {
    std::array<int, 4> counts{};
    for (int i = 1; i <= 7; ++i) {
        const double n = recordNumber(record, i);
        // The first test has no lower bound, so a field that reads as 0 counts in the first group;
        // 40 and above count nowhere.
        if (n < 10) {
            ++counts[0];
        } else if (n < 20) {
            ++counts[1];
        } else if (n < 30) {
            ++counts[2];
        } else if (n < 40) {
            ++counts[3];
        }
    }
    return counts;
}

QString decadeLine(const QString& record) {
    return recordSerial(record) + QStringLiteral("  ") + countsText(decadeCounts(record));
}

QString decadeMinimumLine(const QString& record, double minimum) {
    std::array<int, 4> counts = decadeCounts(record);
    for (int& count : counts) {
        if (count < minimum) {
            count = 0;
        }
    }
    QString part = countsText(counts);
    // A count is at most 7, so a "0" here is a whole count and not part of a larger one. The
    // serial is joined afterwards and keeps its zeros. With minimum 2, the counts 3 1 0 3 show as
    // " 3 _ _ 3".
    part.replace(QLatin1Char('0'), QLatin1Char('_'));
    return recordSerial(record) + QStringLiteral("  ") + part;
}

bool decadePairAccepted(double groupA, double groupB) {
    const auto inRange = [](double g) { return g >= 0 && g <= 3; };
    return inRange(groupA) && inRange(groupB) && groupA != groupB;
}

QString decadePairLine(const QString& record, double groupA, double groupB) {
    const std::array<int, 4> counts = decadeCounts(record);
    const auto countOf = [&counts](double group) {
        for (int g = 0; g < 4; ++g) {
            // A fractional group such as 1.5 passes decadePairAccepted but equals no g, so its
            // count is 0.
            if (group == g) {
                return counts[static_cast<std::size_t>(g)];
            }
        }
        return 0;
    };
    const int a = countOf(groupA);
    const int b = countOf(groupB);
    return recordSerial(record) + QLatin1Char(' ') + common::szamszoveg(a) + QLatin1Char(' ') +
           common::szamszoveg(b) + QStringLiteral("    ") + common::szamszoveg(a + b);
}

QString numberGroupLine(const QString& record, double group) {
    QString line = recordSerial(record);
    int count = 0;
    for (int i = 1; i <= 7; ++i) {
        const double n = recordNumber(record, i);
        // 27 / 10 has the whole part 2, so 27 belongs to group 2; a field that reads as 0 falls
        // into group 0 with 1 to 9.
        if (std::floor(n / 10) == group) {
            line += QLatin1Char(' ') + common::formaz(n, QStringLiteral("00"));
            ++count;
        }
    }
    return line + QStringLiteral("  *") + common::formaz(count, QStringLiteral("0"));
}

QString intotMinimumText(const QString& text) {
    QString result = common::isNumeric(text) ? text : QStringLiteral("1");
    // Only the upper end is limited here: 5.5 becomes "5", while 0 or a negative number stays as
    // typed.
    if (common::ertek(result) > 5) {
        result = QStringLiteral("5");
    }
    return result;
}

}  // namespace orbex
