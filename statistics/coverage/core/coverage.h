#pragma once

#include "common/core/draws.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orbex {

// One entry per number, index 0 unused, as the coverage window's tables are kept.
using NumberTable = std::array<int, 36>;

// The single draws of orbex.txt in file order, one field read each with the suite's loop rule
// (an existing empty file gives one empty draw). Empty when the file cannot be opened.
std::vector<common::Huzas> readWorkingDraws(const QString& path);

// `utolsohuzas`: for each number, the position (from 1) of the last draw holding it; 0 when
// none does. Draws whose serial is not above 0 are passed over.
NumberTable lastDrawPositions(const std::vector<common::Huzas>& draws);

// Which numbers the draws with a serial above huzasdb - n hold ("Lefedettség").
std::array<bool, 36> coveredNumbers(const std::vector<common::Huzas>& draws, int huzasdb, double n);

// `hanyszordb`: how many draws with a serial above huzasdb - n hold each number ("Hányszor").
NumberTable drawCounts(const std::vector<common::Huzas>& draws, int huzasdb, double n);

// The highlight limit of "Hányszor": the integer part of n * 0.25.
int countLimit(double n);

// A row of the coverage window's list: number i and the draws since it was last drawn.
QString sinceRow(int number, int since);

// "Átfedés": for every window of k consecutive draws, the serial of its last draw, how many
// numbers it holds and how many of them come more than once; then the distribution of the
// repeated counts under "Eloszlás: ". No window exists when k exceeds the draws: the list then
// ends with the heading.
QStringList overlapRows(const std::vector<common::Huzas>& draws, int k);

}  // namespace orbex
