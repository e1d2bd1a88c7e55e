#pragma once

#include "statistics/app/core/tables.h"

#include <QString>
#include <QStringList>

namespace orbex {

// The three lists of every drawn pair, in pair-key order (the sorted lists order them).
struct PairItems {
    QStringList List1;  // count, key, last serial
    QStringList List2;  // key, count, last serial
    QStringList List4;  // last serial, key, count
};

// The items of every pair key 1 to 8000 that was drawn.
PairItems pairItems(const Table<int, 0, 9000>& pardb, const Table<QString, 0, 9000>& parutolso);

// Adds each drawn pair to the element of its count.
void countPairDistribution(const Table<int, 0, 9000>& pardb, Table<int, 0, 10000>& pargyak);

// One item per count that some pair has, ascending.
QStringList distributionItems(const Table<int, 0, 10000>& pargyak);

// The pairs of one number, from the items of the count list ("Pár keres").
struct PairsOfNumber {
    QStringList List5;  // key, count
    QStringList List6;  // count, key
    int found = 0;
};
PairsOfNumber pairsOfNumber(const QStringList& list1Items, double v);

// The first item from `from` on whose pair holds n ("Keres", "Következő"); -1 when none does.
int findPairInLastList(const QStringList& list4Items, double n, int from);

// The pairs that no draw holds ("Húzatlanok").
QStringList neverDrawnPairs(const Table<int, 0, 9000>& pardb);

// The draws that hold both a and b, with the gaps between them ("Életút").
struct PairLifePath {
    QStringList lines;  // one per draw holding the pair, then the open-gap line when not 0
    int draws = 0;      // draws holding the pair
};
PairLifePath pairLifePath(const QStringList& records, int a, int b);

}  // namespace orbex
