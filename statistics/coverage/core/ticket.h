#pragma once

#include "common/core/draws.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Random;
}

namespace orbex {

// A ticket of the seven-number game: pool numbers (`variszam`) and up to seven fixed ones
// (`fixszam`), flag 1 each, indexes 1 to 35.
struct Ticket {
    std::array<int, 36> variszam{};
    std::array<int, 36> fixszam{};
};

// Hits of the ticket's best line in a draw: the drawn fixed numbers, and the drawn pool numbers
// on the 7 - F places the F fixed numbers (at most 7 counted) leave free.
int ticketHits(const Ticket& ticket, const std::array<int, 7>& draw);

// `talalatdb`: element h + 1 counts the draws with h hits.
using HitTable = std::array<int, 9>;

// "Vizsgál" over the draws in file order.
struct Evaluation {
    QStringList rows;       // the draws with at least `minimum` hits, starred from `star` on
    HitTable talalatdb{};   // every draw counted
    std::vector<int> hits;  // hits of draw d at d - 1
};
Evaluation evaluateTicket(const Ticket& ticket, const std::vector<common::Huzas>& draws,
                          double minimum, double star);
// One item of the hit-count list per hit count 0 to 7: "h  count".
QStringList hitCountRows(const HitTable& talalatdb);

// `osszegdb`: element b counts the draws whose numbers add up to 10b to 10b + 9.
using SumTable = std::array<int, 301>;
SumTable sumBuckets(const std::vector<common::Huzas>& draws);
// "Számok összege": the heading, an empty item, then each bucket from 1 on that occurs.
QStringList sumRows(const SumTable& osszegdb);

// --- random lines ------------------------------------------------------------------------

// The line size in the box: a whole number text from 1 to 35, else 7 (and the box shows "7").
// A fraction is taken to the nearest whole number.
int lineSize(QString& boxText);

// The line count of "Generál": not a number gives 100 silently; outside 1 to 32736 gives 100
// with the message.
struct LineCount {
    int count = 100;
    bool outOfRange = false;  // "Maximum 32736 sor adható meg !"
    bool reset = false;       // the box shows "100"
};
LineCount lineCount(const QString& boxText);
constexpr int maxGeneratedLines = 32736;

// How many different sets of n numbers out of 35 exist.
long long setCount(int n);

// n different numbers, drawn one by one as the whole part of r * 35 + 1, a number already drawn
// drawn again; ascending.
std::vector<int> drawSet(platform::Random& random, int n);

// The draws as bit masks (bit n for number n), for scoring many lines.
std::vector<std::uint64_t> drawMasks(const std::vector<common::Huzas>& draws);
HitTable lineHitCounts(std::uint64_t line, const std::vector<std::uint64_t>& draws);
std::uint64_t numberMask(const std::vector<int>& numbers);

// `generaltsor`: the counts of 7 hits down to 0 hits, "000" and a blank each, three blanks and
// the numbers as a key line.
QString generaltsor(const HitTable& talalatdb, const QString& numberText);

// The last n numbers of a line, read from its end in steps of three; 0 where a field holds no
// number or lies before the line's start.
std::vector<int> numbersFromEnd(const QString& line, int n);

// The line size a loaded list file's last field tells: how many two-digit number fields stand
// at its end, whatever the width of the hit counts before them.
int loadedLineSize(const QString& lastField);

}  // namespace orbex
