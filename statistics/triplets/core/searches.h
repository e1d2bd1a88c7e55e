#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orbex {

// "Keresés 3" and "Keresés 4": the numbers are valid when they lie in 1 to 35 and rise
// strictly in box order.
bool searchNumbersValid(const std::vector<double>& numbers);

// The List6 rows for the draws (orbex.txt records) holding every one of the numbers: a hit row
// " serial gap" per draw, then the summary row " * hits  open gap".
QStringList drawsHolding(const QStringList& draws, const std::vector<double>& numbers);

// The picker's slots 1 to 10 (index 0 unused; 0 marks an empty slot).
using Picks = std::array<int, 11>;

// The List10 rows of the k-subsets (3 to 6) of the picks that no draw holds, in the order of the
// slots. The k = 4 rows have no blank after their last number.
QStringList neverDrawnSubsets(const Picks& picks, int k, const QStringList& draws);

}  // namespace orbex
