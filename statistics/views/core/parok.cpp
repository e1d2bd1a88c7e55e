/*
 * Turns a table of pair counts into fixed-width text lines and finds pairs again in such lines. A
 * pair's key is its lower number times 100 plus the higher one, so 5 and 12 give 512, written
 * "0512". pairsOfNumber and findPairInLastList cut the key out of the lines of pairItems by
 * position, so those layouts and the cuts must change together. countPairDistribution has to fill
 * its table before distributionItems lists it, while pairLifePath works from the draw records
 * alone.
 */
#include "statistics/views/core/parok.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

namespace orbex {

using common::formaz;
using common::mid;

namespace {

const QString kBlank2 = QStringLiteral("  ");
const QString kBlank3 = QStringLiteral("   ");

// The key of a List1 item: the four characters before its three blanks and serial. Counted
// from the end, so that a count wider than three digits keeps the key in place.
QString list1Key(const QString& item) {
    // With a serial of four characters, " 52   0512   1234" is 17 long, so the key starts at
    // character 7, counted from 1.
    return mid(item, static_cast<int>(item.size()) - 10, 4);
}
QString list1Count(const QString& item) {
    // Drops 3 + 4 + 3 + 4 = 14 characters. A shorter item gives an empty count; a negative length
    // would make left() return the whole item.
    return item.left(std::max<qsizetype>(item.size() - 14, 0));
}

}  // namespace

PairItems pairItems(const Table<int, 0, 9000>& pardb, const Table<QString, 0, 9000>& parutolso) {
    PairItems items;
    for (int k = 1; k <= 8000; ++k) {
        const int n = pardb[k];
        if (n == 0) {
            continue;
        }
        const QString key = formaz(k, QStringLiteral("0000"));
        const QString u = parutolso[k];
        items.List1.append(formaz(n, QStringLiteral("@@@")) + kBlank3 + key + kBlank3 + u);
        items.List2.append(kBlank2 + key + kBlank2 + formaz(n, QStringLiteral("@@@@")) + kBlank2 +
                           u);
        items.List4.append(kBlank2 + u + kBlank2 + key + kBlank2 +
                           formaz(n, QStringLiteral("@@@@")));
    }
    return items;
}

// Adds to what pargyak already holds, so a fresh distribution needs a cleared table. Three pairs
// drawn 52 times each raise element 52 by 3.
void countPairDistribution(const Table<int, 0, 9000>& pardb, Table<int, 0, 10000>& pargyak) {
    for (int k = 1; k <= 8000; ++k) {
        const int n = pardb[k];
        if (n != 0) {
            pargyak.add(n, 1);
        }
    }
}

QStringList distributionItems(const Table<int, 0, 10000>& pargyak) {
    QStringList items;
    for (int d = 1; d <= pargyak.last; ++d) {
        if (pargyak[d] != 0) {
            items.append(QStringLiteral(" ") + formaz(d, QStringLiteral("@@@@")) + kBlank2 +
                         formaz(pargyak[d], QStringLiteral("@@@@")));
        }
    }
    return items;
}

PairsOfNumber pairsOfNumber(const QStringList& list1Items, double v) {
    PairsOfNumber result;
    for (const QString& item : list1Items) {
        const QString key = list1Key(item);
        const double a = common::ertek(key.left(2));
        const double b = common::ertek(mid(key, 3, 2));
        if (a == v || b == v) {
            const QString count = list1Count(item);
            result.List5.append(kBlank2 + key + kBlank2 + count);
            result.List6.append(count + kBlank3 + key);
            ++result.found;
        }
    }
    return result;
}

// To go on from a hit, pass its index plus 1. A negative start counts as 0.
int findPairInLastList(const QStringList& list4Items, double n, int from) {
    for (int i = std::max(from, 0); i < list4Items.size(); ++i) {
        // Key, two blanks and the four-wide count make up these ten characters, whatever the width
        // of the serial.
        const QString tail = list4Items[i].right(10);
        const double a = common::ertek(tail.left(2));
        const double b = common::ertek(mid(tail, 3, 2));
        if (a == n || b == n) {
            return i;
        }
    }
    return -1;
}

QStringList neverDrawnPairs(const Table<int, 0, 9000>& pardb) {
    QStringList items;
    for (int a = 1; a <= 34; ++a) {
        // b stays above a because the keys hold the lower number first.
        for (int b = a + 1; b <= 35; ++b) {
            if (pardb[a * 100 + b] == 0) {
                items.append(kBlank3 + formaz(a * 100 + b, QStringLiteral("0000")));
            }
        }
    }
    return items;
}

PairLifePath pairLifePath(const QStringList& records, int a, int b) {
    PairLifePath path;
    // From 0, the first gap is the serial itself: a pair in draws 3 and 10 of 12 gives the gaps 3
    // and 7 and an open gap of 2.
    int previous = 0;
    int serial = 0;
    for (const QString& record : records) {
        serial = common::serialNumber(record.left(5));
        int hits = 0;
        for (int i = 1; i <= 7; ++i) {
            const int number = common::huzassorNumber(record, i);
            // When a equals b, one matching number already scores 2.
            hits += (number == a ? 1 : 0) + (number == b ? 1 : 0);
        }
        if (hits == 2) {
            path.lines.append(kBlank2 + record.left(5) + QStringLiteral("    ") +
                              common::szamszoveg(serial - previous));
            previous = serial;
        }
    }
    // Taken before the open-gap line is added, which is no draw.
    path.draws = static_cast<int>(path.lines.size());
    const int openGap = serial - previous;
    if (openGap != 0) {
        path.lines.append(QString(14, QChar(u' ')) + common::szamszoveg(openGap));
    }
    return path;
}

}  // namespace orbex
