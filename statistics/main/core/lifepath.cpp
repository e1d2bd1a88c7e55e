/*
 * Follows one number through the draws in a single pass and collects the gaps between its hits,
 * the runs of consecutive draws that hold it, and a chart series of the gaps. The gap distribution
 * is made from the finished gap list after the pass, with the still open gap counted in. The chart
 * series belongs to the caller and is overwritten; all else is returned in LifePath.
 */
#include "statistics/main/core/lifepath.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

#include <algorithm>

namespace orbex {

namespace {

using common::formaz;
using common::szamszoveg;

// Takes the place of the serial in the line of the open gap, which no draw has closed.
const QString kBlanks10 = QStringLiteral("          ");

struct Record {
    QString serialText;
    int serial = 0;
    std::array<double, 7> numbers{};
};

// The serial is kept both as text, to be shown as it stands in the record, and as a number for the
// gaps.
Record parse(const QString& line) {
    Record record;
    record.serialText = common::left(line, 4);
    record.serial = common::serialNumber(record.serialText);
    for (int i = 0; i < 7; ++i) {
        record.numbers[static_cast<std::size_t>(i)] =
            common::ertek(common::mid(line, 5 + 3 * i, 3));
    }
    return record;
}

// The working list is sorted as text; only equal items need to lie side by side for the count.
QStringList gapDistribution(QStringList gaps, int lines) {
    QStringList out;
    // The code below needs a first gap to start from and divides by lines.
    if (gaps.isEmpty() || lines == 0) {
        return out;
    }
    std::sort(gaps.begin(), gaps.end());
    // k is how often the gap occurs: with the gaps 03, 05, 03 and 07, gap 3 occurs twice in 4,
    // which is 50 percent.
    auto addLine = [&](const QString& t, int k) {
        out.append(QStringLiteral("  ") + formaz(common::ertek(t), QStringLiteral("000")) +
                   QStringLiteral("   ") + formaz(k, QStringLiteral("000")) +
                   QStringLiteral("   ") + formaz(k * 100.0 / lines, QStringLiteral("00.00")));
    };
    QString t = gaps.first();
    int k = 1;
    for (qsizetype i = 1; i < gaps.size(); ++i) {
        if (gaps[i] == t) {
            ++k;
        } else {
            addLine(t, k);
            t = gaps[i];
            k = 1;
        }
    }
    // The loop writes a group when a different gap follows, so the last group is still to be
    // written.
    addLine(t, k);
    // The first sort puts "100" before "12"; in three digits "012" comes before "100", so this one
    // restores the order by size.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

LifePath lifePath(const QStringList& records, double n, ChartSeries& grafsor) {
    LifePath result;
    // Only serials with a hit are written below, so values from an earlier number would otherwise
    // remain in the chart.
    for (long long i = 1; i <= grafsor.last; ++i) {
        grafsor.set(i, 0);
    }
    // p is the serial of the last hit (0 before the first), r the length of the current run and c
    // the number of gaps, the open one included.
    int p = 0;
    int r = 0;
    int c = 0;
    int lastSerial = 0;
    for (qsizetype index = 0; index < records.size(); ++index) {
        const Record record = parse(records[index]);
        const bool lastRecord = index + 1 == records.size();
        lastSerial = record.serial;
        bool talalt = false;
        for (double number : record.numbers) {
            if (number != n) {
                continue;
            }
            talalt = true;
            const int gap = record.serial - p;
            result.List9.append(QStringLiteral("  ") + record.serialText + QStringLiteral("   ") +
                                szamszoveg(gap));
            grafsor.set(record.serial, gap);
            ++c;
            result.List11.append(formaz(gap, QStringLiteral("00")));
            p = record.serial;
        }
        const QString line = QStringLiteral(" ") + record.serialText + QStringLiteral("   ");
        if (talalt) {
            ++r;
            // A run is normally closed by the first draw without the number; a run that reaches
            // the last record has no such draw and is closed here.
            if (lastRecord) {
                if (r <= 10) {
                    ++result.futamdb[static_cast<std::size_t>(r)];
                }
                result.List13.append(line + QStringLiteral("1 ") + szamszoveg(r));
            } else {
                result.List13.append(line + QStringLiteral("1"));
            }
        } else {
            // The length stands on the line of the draw that ended the run: after hits in draws 4
            // and 5, draw 6 shows 0 and the length 2.
            if (r != 0) {
                if (r <= 10) {
                    ++result.futamdb[static_cast<std::size_t>(r)];
                }
                result.List13.append(line + QStringLiteral("0 ") + szamszoveg(r));
            } else {
                result.List13.append(line + QStringLiteral("0"));
            }
            r = 0;
        }
    }

    // Zero when the last draw holds the number, and also when there are no records; then no open
    // gap is listed.
    const int open = lastSerial - p;
    if (open != 0) {
        grafsor.set(lastSerial, open);
        result.List9.append(kBlanks10 + szamszoveg(open));
        ++c;
        result.List11.append(formaz(open, QStringLiteral("00")));
    }

    // c counts the same gaps as List11 holds, so the shares are of all gaps. The function sorts
    // its own copy.
    result.List10 = gapDistribution(result.List11, c);
    std::sort(result.List11.begin(), result.List11.end());

    result.List13.append(QString());
    result.List13.append(QStringLiteral(" Eloszlás:"));
    result.List13.append(QString());
    for (std::size_t k = 1; k <= 10; ++k) {
        result.List13.append(szamszoveg(static_cast<double>(k)) + QStringLiteral("  ") +
                             szamszoveg(result.futamdb[k]));
    }
    // Thirteen items were added after the draws, so this is the index of the title: with 20 draws
    // there are 33 items and the top is item 21, counted from 0.
    result.List13Top = static_cast<int>(result.List13.size()) - 12;
    return result;
}

}  // namespace orbex
