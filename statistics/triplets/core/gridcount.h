#pragma once

#include <QStringList>

#include <array>

namespace orbex {

// The never-drawn grid: for each number 1 to 35, how many rows of the triplet window's List3
// (listKind 3) or List5 (listKind 5) hold it. For List3 the main number, which every row holds,
// is set back to 0. Numbers outside 1 to 35 are passed over.
std::array<int, 36> tripletListCounts(const QStringList& rows, int listKind, double mainNumber);

}  // namespace orbex
