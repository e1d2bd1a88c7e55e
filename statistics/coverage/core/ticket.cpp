/*
 * Scores tickets and lines against the draws, and makes, formats and reads back the random lines.
 * There are two scoring paths: evaluateTicket goes through ticketHits and knows fixed and pool
 * numbers, while lineHitCounts compares bit masks built by numberMask and drawMasks, which is
 * cheaper for many lines. Both fill a HitTable whose index is the hit count plus one, and
 * hitCountRows and generaltsor rely on that shift.
 */
#include "statistics/coverage/core/ticket.h"

#include "common/core/numbers.h"
#include "platform/core/clock.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orbex {

namespace {

bool isNumber(int n) {
    return n >= 1 && n <= 35;
}

}  // namespace

int ticketHits(const Ticket& ticket, const std::array<int, 7>& draw) {
    int fixed = 0;
    for (int n = 1; n <= 35; ++n) {
        fixed += ticket.fixszam[static_cast<std::size_t>(n)] == 1 ? 1 : 0;
    }
    // More than seven fixed flags would otherwise make 7 - fixed negative and take hits away from
    // the total.
    fixed = std::min(fixed, 7);
    int drawnFixed = 0;
    int drawnPool = 0;
    for (int n : draw) {
        if (!isNumber(n)) {
            continue;
        }
        // Fixed is tested first, so a number flagged in both tables counts once, as a fixed one.
        if (ticket.fixszam[static_cast<std::size_t>(n)] == 1) {
            ++drawnFixed;
        } else if (ticket.variszam[static_cast<std::size_t>(n)] == 1) {
            ++drawnPool;
        }
    }
    // With two fixed numbers, one of them drawn, and six pool numbers drawn, five places are free:
    // 1 + min(6, 5) gives 6 hits.
    return drawnFixed + std::min(drawnPool, 7 - fixed);
}

Evaluation evaluateTicket(const Ticket& ticket, const std::vector<common::Huzas>& draws,
                          double minimum, double star) {
    Evaluation result;
    result.hits.reserve(draws.size());
    for (const common::Huzas& draw : draws) {
        const int h = ticketHits(ticket, draw.numbers);
        result.hits.push_back(h);
        // A draw has seven entries, so h is at most 7 and the index at most 8, the last element.
        // Counting comes before the minimum test, so draws without a row are still in the table.
        ++result.talalatdb[static_cast<std::size_t>(h + 1)];
        if (h >= minimum) {
            QString row = draw.serialText + QStringLiteral("  ") + common::szamszoveg(h);
            if (h >= star) {
                row += QStringLiteral(" *");
            }
            result.rows.append(row);
        }
    }
    return result;
}

QStringList hitCountRows(const HitTable& talalatdb) {
    QStringList rows;
    for (int h = 0; h <= 7; ++h) {
        rows.append(QString::number(h) + QStringLiteral("  ") +
                    QString::number(talalatdb[static_cast<std::size_t>(h + 1)]));
    }
    return rows;
}

SumTable sumBuckets(const std::vector<common::Huzas>& draws) {
    SumTable osszegdb{};
    for (const common::Huzas& draw : draws) {
        int sum = 0;
        for (int n : draw.numbers) {
            sum += n;
        }
        // Integer division groups by tens: a sum of 126 falls into bucket 12, which sumRows labels
        // 0120.
        const int bucket = sum / 10;
        if (bucket >= 0 && bucket <= 300) {
            ++osszegdb[static_cast<std::size_t>(bucket)];
        }
    }
    return osszegdb;
}

QStringList sumRows(const SumTable& osszegdb) {
    QStringList rows{QStringLiteral("sum.  db."), QString()};
    // Bucket 0 is left out. Seven different numbers add up to at least 28, so it holds only
    // incomplete or irregular draws, such as an empty one.
    for (int b = 1; b <= 300; ++b) {
        const int count = osszegdb[static_cast<std::size_t>(b)];
        if (count != 0) {
            rows.append(common::formaz(10 * b, QStringLiteral("0000")) + QStringLiteral("  ") +
                        common::szamszoveg(count));
        }
    }
    return rows;
}

int lineSize(QString& boxText) {
    if (common::isNumeric(boxText)) {
        const double value = common::ertek(boxText);
        // The range is tested before rounding: 35.2 is refused and becomes 7, although it would
        // round to 35.
        if (value >= 1 && value <= 35) {
            // 1.2 or 34.9 still make a line that can be drawn.
            return std::clamp(common::toInt(value), 1, 35);
        }
    }
    boxText = QStringLiteral("7");
    return 7;
}

LineCount lineCount(const QString& boxText) {
    LineCount result;
    if (!common::isNumeric(boxText)) {
        result.reset = true;
        return result;
    }
    const double value = common::ertek(boxText);
    // Tested on the unrounded value, so 0.5 and 32736.4 are both out of range. The count keeps its
    // default of 100 on this path.
    if (value > maxGeneratedLines || value < 1) {
        result.outOfRange = true;
        result.reset = true;
        return result;
    }
    result.count = std::clamp(common::toInt(value), 1, maxGeneratedLines);
    return result;
}

long long setCount(int n) {
    if (n < 0 || n > 35) {
        return 0;
    }
    long long c = 1;
    for (int i = 1; i <= n; ++i) {
        // Multiplying before dividing keeps each division exact, because c is a whole binomial
        // coefficient after every step. For n 2 it goes 34, then 34 * 35 / 2 = 595.
        c = c * (35 - n + i) / i;
    }
    return c;
}

std::vector<int> drawSet(platform::Random& random, int n) {
    std::array<bool, 36> sorsolt{};
    std::vector<int> numbers;
    // Only 35 different numbers exist, so a larger n would keep the loop below running forever.
    n = std::clamp(n, 0, 35);
    while (static_cast<int>(numbers.size()) < n) {
        const int number = static_cast<int>(std::floor(random.next() * 35.0 + 1.0));
        // A rejected number still uses up a random value, so the amount taken from the generator
        // varies from call to call.
        if (isNumber(number) && !sorsolt[static_cast<std::size_t>(number)]) {
            sorsolt[static_cast<std::size_t>(number)] = true;
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::uint64_t numberMask(const std::vector<int>& numbers) {
    std::uint64_t mask = 0;
    for (int n : numbers) {
        if (isNumber(n)) {
            // The one must be 64 bits wide, since bits 32 to 35 do not fit in an int. Numbers 1
            // and 3 give 2 + 8 = 10, and a duplicate changes nothing.
            mask |= std::uint64_t{1} << n;
        }
    }
    return mask;
}

std::vector<std::uint64_t> drawMasks(const std::vector<common::Huzas>& draws) {
    std::vector<std::uint64_t> masks;
    masks.reserve(draws.size());
    for (const common::Huzas& draw : draws) {
        masks.push_back(numberMask(std::vector<int>(draw.numbers.begin(), draw.numbers.end())));
    }
    return masks;
}

namespace {

// Four tables filled in turn, so that consecutive draws never wait on the same counter.
template <typename Popcount>
inline HitTable countHits(std::uint64_t line, const std::vector<std::uint64_t>& draws,
                          Popcount popcount) {
    std::array<HitTable, 4> counts{};
    const std::size_t n = draws.size();
    std::size_t d = 0;
    // Written as d + 4 <= n because n - 4 would wrap round to a huge value with fewer than four
    // draws.
    for (; d + 4 <= n; d += 4) {
        ++counts[0][static_cast<std::size_t>(popcount(line & draws[d]) + 1)];
        ++counts[1][static_cast<std::size_t>(popcount(line & draws[d + 1]) + 1)];
        ++counts[2][static_cast<std::size_t>(popcount(line & draws[d + 2]) + 1)];
        ++counts[3][static_cast<std::size_t>(popcount(line & draws[d + 3]) + 1)];
    }
    // Takes the up to three draws left over: of ten, the loop above handles eight and this one
    // two.
    for (; d < n; ++d) {
        ++counts[0][static_cast<std::size_t>(popcount(line & draws[d]) + 1)];
    }
    HitTable total{};
    for (const HitTable& part : counts) {
        for (std::size_t h = 0; h < total.size(); ++h) {
            total[h] += part[h];
        }
    }
    return total;
}

#if defined(__x86_64__) || defined(__i386__)
// The processor's own bit count, where it has one: a line is scored against every draw, and
// "Generál" scores 32736 lines.
__attribute__((target("popcnt"))) HitTable countHitsPopcnt(
    std::uint64_t line, const std::vector<std::uint64_t>& draws) {
    return countHits(line, draws,
                     [](std::uint64_t v) { return static_cast<int>(__builtin_popcountll(v)); });
}

bool hasPopcnt() {
    // The processor is asked once and the answer kept, as this is called for every line scored.
    static const bool has = __builtin_cpu_supports("popcnt");
    return has;
}
#endif

}  // namespace

HitTable lineHitCounts(std::uint64_t line, const std::vector<std::uint64_t>& draws) {
#if defined(__x86_64__) || defined(__i386__)
    // The popcnt version may run only after this check; a processor without the instruction would
    // stop the program. Both branches give the same counts.
    if (hasPopcnt()) {
        return countHitsPopcnt(line, draws);
    }
#endif
    return countHits(line, draws, [](std::uint64_t v) { return std::popcount(v); });
}

QString generaltsor(const HitTable& talalatdb, const QString& numberText) {
    QString line;
    for (int element = 8; element >= 1; --element) {
        line += common::formaz(talalatdb[static_cast<std::size_t>(element)], QStringLiteral("000"));
        line += u' ';
    }
    return line + QStringLiteral("   ") + numberText;
}

std::vector<int> numbersFromEnd(const QString& line, int n) {
    std::vector<int> numbers;
    const int length = static_cast<int>(line.size());
    for (int j = 1; j <= n; ++j) {
        // Positions count from 1 and the line must end in its last digit. For "05 12" with n 2 the
        // length is 5, so the fields start at 1 and 4.
        const int position = length - 3 * (n - j) - 1;
        if (position < 1) {
            numbers.push_back(0);
            continue;
        }
        numbers.push_back(common::toInt(common::ertek(common::mid(line, position, 2))));
    }
    return numbers;
}

int loadedLineSize(const QString& lastField) {
    // The numbers are the two-digit fields at the end, each after a blank; the hit counts
    // before them have three digits or more, so the count stops there whatever their width.
    auto digit = [&](qsizetype i) { return lastField.at(i).isDigit(); };
    qsizetype end = lastField.size();
    if (end > 0 && lastField.at(end - 1) == u' ') {
        --end;
    }
    int count = 0;
    // In "012 05 12 " the fields 12 and 05 count, then "12" of "012" stops the loop because a
    // digit stands before it, giving 2. When a number opens the field, end drops to -1, which the
    // signed type allows.
    while (end >= 2 && digit(end - 1) && digit(end - 2) &&
           (end == 2 || lastField.at(end - 3) == u' ')) {
        ++count;
        end -= 3;
    }
    return count;
}

}  // namespace orbex
