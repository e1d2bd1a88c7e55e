#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace orbex {

// Per number 0 to 35: draws in which it had a lower or an upper neighbour, and those in which it
// had only the lower or only the upper one. 1 and 35 neighbour each other when a draw holds both.
struct NeighbourCounts {
    std::array<int, 36> total{};
    std::array<int, 36> lowerOnly{};
    std::array<int, 36> upperOnly{};
};

NeighbourCounts countNeighbours(const QStringList& records);

// The header lines of the table by number and of the table by total.
QStringList neighbourHeaderByNumber();
QStringList neighbourHeaderByTotal();
// One row per number 1 to 35: led by the number, or led by the total (for a sorted list).
QStringList neighbourRowsByNumber(const NeighbourCounts& counts);
QStringList neighbourRowsByTotal(const NeighbourCounts& counts);

}  // namespace orbex
