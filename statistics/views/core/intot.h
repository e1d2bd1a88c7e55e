#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace orbex {

// The ticket grid: row r (1 to 7) holds 5r - 4 to 5r, column c (1 to 5) holds c, c + 5, ...
// A number outside 1 to 35 lies on no row (0) and no column (0).
int ticketRow(double n);
int ticketColumn(double n);

// What loading the row-and-column window computes in one pass over the draws.
struct RowColumnDistribution {
    QStringList rowLines;     // List1: serial, two blanks, the seven row counts
    QStringList columnLines;  // List3: serial, two blanks, the five column counts
    // Current runs of draws, up to the last one, in which the row (1 to 7) or column (1 to 5)
    // held fewer numbers than the minimum.
    std::array<int, 8> sorkihagy{};
    std::array<int, 6> oszlopkihagy{};
    // Draws by occupied rows (0 to 7) and occupied columns (0 to 5); the minimum plays no part.
    std::array<std::array<int, 6>, 8> eloszlas{};
};
RowColumnDistribution rowColumnDistribution(const QStringList& records, double minimum);

// The caption of a runs label: each run right-aligned in two characters and padded in front
// with blanks until it is at least as wide as "00" in the window's font (textWidth), each after
// a blank. The row runs get one more blank after the fourth row; the column runs start with two
// blanks.
using TextWidth = std::function<int(const QString&)>;
QString rowRunsCaption(const std::array<int, 8>& sorkihagy, const TextWidth& textWidth);
QString columnRunsCaption(const std::array<int, 6>& oszlopkihagy, const TextWidth& textWidth);

// A cell of the occupancy grid: the count right-aligned in three characters, empty for 0.
QString eloszlasCell(int count);

// "Kezdés": for each draw the counts of the rows the four boxes name (any number of a row names
// it). Empty when the first box does not name rows 1 to 6, the second rows 2 to 7, or both name
// one row, or a box's number is too large to compute with.
QStringList chosenRowsLines(const QStringList& records, const std::array<QString, 4>& boxes);

}  // namespace orbex
