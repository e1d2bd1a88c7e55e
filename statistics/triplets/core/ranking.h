#pragma once

#include <QString>
#include <QtGlobal>

namespace orbex {

// The triplets of the game: three numbers a < b < c out of 35, numbered from 1 in
// lexicographic order; the ordinal is the triplet's record number in the triplet store.
constexpr int tripletNumbers = 35;
constexpr int tripletCount = 6545;

// kombin: C(n, k) into kombinertek, computed as the program always did (products in double,
// the quotient rounded half to even); 0 whenever k > n. Returns false, with kombinertek already
// 0, when the arguments leave the 16-bit range or the quotient leaves the 32-bit range.
bool kombin(int n, int k, qint32& kombinertek);

// C(n, k) through kombin, for callers that need no program-wide variable.
qint32 binomial(int n, int k);

// The ordinal of (a, b, c): C(35, 3) - C(35 - a, 3) - C(35 - b, 2) - C(35 - c, 1).
qint32 tripletOrdinal(int a, int b, int c);

// The 6-character triplet text: each number as two digits ("051220").
QString tripletText(int a, int b, int c);

// triadkeres: the text of the triplet with that ordinal into triadszoveg, by the bisection over
// the triplet's positions. An ordinal outside 1 to 6545 leaves triadszoveg as it was: false.
bool triadkeres(qint32 ordinal, QString& triadszoveg);

}  // namespace orbex
