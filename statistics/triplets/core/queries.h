#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class RecordFile;
}

namespace orbex {

// The rows of the triplet window's result lists. Other windows parse them, so the layouts are
// fixed: T is the 6-digit triplet text, n the draw count, s the last serial.
QString list7Row(const QString& t, int n);                    // "  T   nnn"
QString list8Row(const QString& t, int n);                    // "nnn   T"
QString list3Row(const QString& t);                           // "  T   0"
QString list1Row(const QString& list7);                       // "nnn   T   "
QString list2Row(const QString& list7);                       // the List7 row itself
QString list9Row(int n, const QString& t, const QString& s);  // "  nn  T  ssss"
QString list12Row(const QString& list9);                      // " ssss   nn  T"
QString list5Row(int n, const QString& t);                    // "  n T"

// The mark that "Pár-triád" puts after a never-drawn triplet of the pair.
inline constexpr const char* pairMark = " **";

// "Triád keres": every triplet holding x, drawn ones as List7 and List8 rows, never-drawn ones
// as List3 rows. A record that cannot be read gives no row.
struct TripletsOfNumber {
    QStringList list7;
    QStringList list8;
    QStringList list3;
};
TripletsOfNumber tripletsOfNumber(platform::RecordFile& store, double x);

// "Pár-triád" over the rows of the last "Triád keres": the drawn triplets holding both x and y
// (List1 and List2 rows) and the never-drawn rows of list4 with those of the pair marked.
struct PairTriplets {
    QStringList list1;
    QStringList list2;
    QStringList list3;
    int marked = 0;
};
PairTriplets pairTriplets(const QStringList& list7, const QStringList& list4, double x, double y);

// "Leggyakoribb": the List9 rows of the triplets drawn at least h times, kept to the 500
// greatest in the list's order. progress sees every 100th record number.
constexpr int mostDrawnLimit = 500;
QStringList mostDrawn(platform::RecordFile& store, double h,
                      const std::function<void(int)>& progress = {});

// "Legkevesebbszer": the List5 rows of the triplets drawn fewer than 10 times.
QStringList leastDrawn(platform::RecordFile& store);

}  // namespace orbex
