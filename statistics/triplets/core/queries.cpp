/*
 * Reads triplet records from the store and turns them into fixed-width text rows for the lists of
 * the triplet window. The row builders and the code that cuts rows apart again depend on the same
 * character positions, so a changed width in one breaks the others. Queries walk the triplets in
 * ordinal order and pass over records that cannot be read.
 */
#include "statistics/triplets/core/queries.h"

#include "common/core/numbers.h"
#include "statistics/triplets/core/ranking.h"
#include "statistics/triplets/core/store.h"

#include <algorithm>

namespace orbex {

using common::formaz;
using common::left;
using common::mid;
using common::right;

QString list7Row(const QString& t, int n) {
    return QStringLiteral("  ") + t + QStringLiteral("   ") + formaz(n, QStringLiteral("@@@"));
}

QString list8Row(const QString& t, int n) {
    return formaz(n, QStringLiteral("@@@")) + QStringLiteral("   ") + t;
}

QString list3Row(const QString& t) {
    return QStringLiteral("  ") + t + QStringLiteral("   0");
}

// Rebuilds the row from the text of a list7 row, with the count first: triplet 010203 drawn 5
// times goes from "  010203     5" to "  5   010203   ".
QString list1Row(const QString& list7) {
    return right(list7, 3) + QStringLiteral("   ") + mid(list7.trimmed(), 1, 6) +
           QStringLiteral("   ");
}

QString list2Row(const QString& list7) {
    return QStringLiteral("  ") + mid(list7.trimmed(), 1, 6) + QStringLiteral("   ") +
           right(list7, 3);
}

QString list9Row(int n, const QString& t, const QString& s) {
    return QStringLiteral("  ") + formaz(n, QStringLiteral("00")) + QStringLiteral("  ") + t +
           QStringLiteral("  ") + s;
}

// The first 12 characters are two blanks, a two-digit count, two blanks and the six-digit triplet.
// With a four-character serial, the last five are a blank and that serial.
QString list12Row(const QString& list9) {
    return right(list9, 5) + QStringLiteral(" ") + left(list9, 12);
}

// A one-digit count puts the triplet at the fifth character, where tripletListCounts cuts it out.
QString list5Row(int n, const QString& t) {
    return QStringLiteral("  ") + formaz(n, QStringLiteral("0")) + QStringLiteral(" ") + t;
}

namespace {

// Visits every triplet in ordinal order.
template <class F>
void forEachTriplet(F f) {
    // Keeping a < b < c visits each combination once; the outer bounds stop short to leave room
    // for the larger numbers.
    for (int a = 1; a <= tripletNumbers - 2; ++a) {
        for (int b = a + 1; b <= tripletNumbers - 1; ++b) {
            for (int c = b + 1; c <= tripletNumbers; ++c) {
                f(a, b, c);
            }
        }
    }
}

// The three numbers of a row's triplet text.
bool holdsBoth(const QString& t, double x, double y) {
    // Compared as doubles, so a fractional x or y matches nothing. If x equals y, one matching
    // number is enough.
    const double a = common::ertek(mid(t, 1, 2));
    const double b = common::ertek(mid(t, 3, 2));
    const double c = common::ertek(mid(t, 5, 2));
    const auto among = [&](double v) { return v == a || v == b || v == c; };
    return among(x) && among(y);
}

}  // namespace

TripletsOfNumber tripletsOfNumber(platform::RecordFile& store, double x) {
    TripletsOfNumber result;
    forEachTriplet([&](int a, int b, int c) {
        if (x != a && x != b && x != c) {
            return;
        }
        TripletRecord record;
        if (!readTripletRecord(store, tripletOrdinal(a, b, c), record)) {
            return;
        }
        const QString t = tripletText(a, b, c);
        // A triplet never drawn goes to list3 alone; a drawn one goes to both list7 and list8.
        if (record.count != 0) {
            result.list7.append(list7Row(t, record.count));
            result.list8.append(list8Row(t, record.count));
        } else {
            result.list3.append(list3Row(t));
        }
    });
    return result;
}

PairTriplets pairTriplets(const QStringList& list7, const QStringList& list4, double x, double y) {
    PairTriplets result;
    for (const QString& row : list7) {
        if (holdsBoth(row.trimmed(), x, y)) {
            result.list1.append(list1Row(row));
            result.list2.append(list2Row(row));
        }
    }
    // All rows of list4 are kept in their order; those holding both numbers only get the mark
    // appended, so their leading text still parses.
    result.list3 = list4;
    for (QString& row : result.list3) {
        if (holdsBoth(row.trimmed(), x, y)) {
            row += QString::fromLatin1(pairMark);
            ++result.marked;
        }
    }
    return result;
}

QStringList mostDrawn(platform::RecordFile& store, double h,
                      const std::function<void(int)>& progress) {
    // The rows are blanks and digits at fixed places, so the sorted list's order is the plain
    // order of the texts.
    QStringList rows;
    QString triadszoveg;
    for (int r = 1; r <= tripletCount; ++r) {
        if (progress && r % 100 == 0) {
            progress(r);
        }
        TripletRecord record;
        if (!readTripletRecord(store, r, record) || !triadkeres(r, triadszoveg)) {
            continue;
        }
        if (record.count >= h) {
            const QString row = list9Row(record.count, triadszoveg, record.lastSerial);
            // Rows stay in ascending order, so the first is the one to drop beyond the limit. The
            // count leads with two digits: "09" sorts before "12", and equal counts are ordered by
            // triplet.
            rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
            if (rows.size() > mostDrawnLimit) {
                rows.removeFirst();
            }
        }
    }
    return rows;
}

QStringList leastDrawn(platform::RecordFile& store) {
    QStringList rows;
    forEachTriplet([&](int a, int b, int c) {
        TripletRecord record;
        // Includes triplets with count 0. Rows come out in ordinal order, not by count, and the
        // limit of 10 keeps the count to one digit for list5Row.
        if (readTripletRecord(store, tripletOrdinal(a, b, c), record) && record.count < 10) {
            rows.append(list5Row(record.count, tripletText(a, b, c)));
        }
    });
    return rows;
}

}  // namespace orbex
