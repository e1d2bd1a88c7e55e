#pragma once

#include <QString>
#include <QStringList>

namespace orbex {

// The counts of every number, pair and triplet over the last n draws, each list in the order of
// the numbers; the by-count lists hold the same counts led by the count, for sorted lists.
struct LookBackLists {
    QStringList List5, List6;  // numbers
    QStringList List1, List2;  // pairs
    QStringList List3, List4;  // triplets
};

// Counts the records whose position (from 1) is above huzasdb - n: the last n draws, all of
// them when n exceeds huzasdb, none when n is negative.
LookBackLists lookBackLists(const QStringList& records, int huzasdb, double n);

}  // namespace orbex
