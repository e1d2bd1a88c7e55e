#include "evaluation/core/rangeeval.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "evaluation/core/archive.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// The hot loop is built twice on x86-64: with the popcount instruction for the processors that
// have it (all of them today) and without, chosen when the program loads.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define DRUVAN_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define DRUVAN_POPCOUNT_CLONES
#endif

namespace druvan {

namespace {

void addHit(Tally& tally, int hits) {
    if (hits >= 0 && hits <= 10) {
        ++tally[static_cast<std::size_t>(hits)];
    }
}

// The key turned on its side: for every number one bit per line that holds it, so that a
// week's hit counts come out of a few bitwise additions for 64 lines at once. Lines with a
// repeated number stay out of the rows and are counted one by one.
struct SlicedKey {
    std::size_t words = 0;
    // 36 rows of `words` words, row n for number n; row 0 stays empty.
    std::vector<std::uint64_t> rows;
    // The lines with a repeated number.
    std::vector<std::uint64_t> flagged;
    // Per line with a repeated number: where its layers start in ParsedKey::layers.
    std::vector<std::uint32_t> layerStart;
    std::uint64_t simpleLines = 0;
};

SlicedKey sliceKey(const ParsedKey& key) {
    SlicedKey sliced;
    const std::size_t count = key.masks.size();
    sliced.words = (count + 63) / 64;
    sliced.rows.assign(36 * sliced.words, 0);
    sliced.flagged.assign(sliced.words, 0);
    sliced.layerStart.assign(count, 0);
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const NumberMask mask = key.masks[i];
        const std::size_t word = i / 64;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (mask & 1) {
            sliced.flagged[word] |= bit;
            sliced.layerStart[i] = static_cast<std::uint32_t>(cursor);
            cursor += static_cast<std::size_t>(key.layers[cursor]) + 1;
            continue;
        }
        ++sliced.simpleLines;
        for (NumberMask m = mask; m != 0; m &= m - 1) {
            sliced.rows[static_cast<std::size_t>(__builtin_ctzll(m)) * sliced.words + word] |= bit;
        }
    }
    return sliced;
}

// Hit counts of 64 lines as three bit planes (1, 2 and 4).
struct Planes {
    std::uint64_t ones;
    std::uint64_t twos;
    std::uint64_t fours;
};

inline void fullAdd(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& sum,
                    std::uint64_t& carry) {
    const std::uint64_t t = a ^ b;
    sum = t ^ c;
    carry = (a & b) | (c & t);
}

// The rows of a draw's (at most seven) numbers added up for one word of lines.
inline Planes addRows(const std::uint64_t* const rows[7], std::size_t w) {
    std::uint64_t s1, c1, s2, c2, c3;
    Planes p;
    fullAdd(rows[0][w], rows[1][w], rows[2][w], s1, c1);
    fullAdd(rows[3][w], rows[4][w], rows[5][w], s2, c2);
    fullAdd(s1, s2, rows[6][w], p.ones, c3);
    fullAdd(c1, c2, c3, p.twos, p.fours);
    return p;
}

// The lines whose count is at least minimum.
inline std::uint64_t atLeast(const Planes& p, int minimum) {
    switch (minimum) {
        case 1:
            return p.ones | p.twos | p.fours;
        case 2:
            return p.twos | p.fours;
        case 3:
            return p.fours | (p.twos & p.ones);
        case 4:
            return p.fours;
        case 5:
            return p.fours & (p.twos | p.ones);
        case 6:
            return p.fours & p.twos;
        case 7:
            return p.fours & p.twos & p.ones;
        default:
            return minimum <= 0 ? ~std::uint64_t{0} : 0;
    }
}

// The count of line b of the 64.
inline int planeCount(const Planes& p, int b) {
    return static_cast<int>(((p.ones >> b) & 1) | (((p.twos >> b) & 1) << 1) |
                            (((p.fours >> b) & 1) << 2));
}

// Adds the counts 1 to 7 of 64 lines to counts; the 0 count is what is left over.
inline void addCounts(const Planes& p, std::uint64_t counts[8]) {
    const std::uint64_t n1 = ~p.ones, n2 = ~p.twos, n4 = ~p.fours;
    counts[1] += static_cast<std::uint64_t>(__builtin_popcountll(n4 & n2 & p.ones));
    counts[2] += static_cast<std::uint64_t>(__builtin_popcountll(n4 & p.twos & n1));
    counts[3] += static_cast<std::uint64_t>(__builtin_popcountll(n4 & p.twos & p.ones));
    counts[4] += static_cast<std::uint64_t>(__builtin_popcountll(p.fours & n2 & n1));
    counts[5] += static_cast<std::uint64_t>(__builtin_popcountll(p.fours & n2 & p.ones));
    counts[6] += static_cast<std::uint64_t>(__builtin_popcountll(p.fours & p.twos & n1));
    counts[7] += static_cast<std::uint64_t>(__builtin_popcountll(p.fours & p.twos & p.ones));
}

// The rows of a draw's numbers, padded with the empty row 0.
void drawRows(const SlicedKey& sliced, NumberMask draw, const std::uint64_t* rows[7]) {
    int k = 0;
    for (NumberMask m = draw & ~NumberMask{1}; m != 0 && k < 7; m &= m - 1) {
        rows[k++] =
            sliced.rows.data() + static_cast<std::size_t>(__builtin_ctzll(m)) * sliced.words;
    }
    while (k < 7) {
        rows[k++] = sliced.rows.data();
    }
}

// The List3 entries of a qualifying line: higher count first, machine before hand on a tie
// (both look the same).
inline void addEntries(std::vector<Entry>& entries, int week, std::uint32_t line, int machine,
                       int hand) {
    const int high = machine >= hand ? machine : hand;
    const int low = machine >= hand ? hand : machine;
    if (high >= 4 && high <= 7) {
        entries.emplace_back(week, line, high);
    }
    if (low >= 4 && low <= 7) {
        entries.emplace_back(week, line, low);
    }
}

DRUVAN_POPCOUNT_CLONES
void evaluateWeek(const ParsedKey& key, const SlicedKey& sliced, NumberMask machine,
                  NumberMask hand, int week, int minimum, std::vector<Entry>& entries,
                  Tally& tally) {
    const std::uint64_t* rowsG[7];
    const std::uint64_t* rowsK[7];
    drawRows(sliced, machine, rowsG);
    drawRows(sliced, hand, rowsK);
    std::uint64_t counts[8] = {};
    // Locals, so that the entries written in the loop cannot be taken to change them.
    const NumberMask* const masks = key.masks.data();
    const std::uint64_t* const flagged = sliced.flagged.data();
    const std::size_t words = sliced.words;
    const std::size_t lineCount = key.masks.size();
    for (std::size_t w = 0; w < words; ++w) {
        const Planes g = addRows(rowsG, w);
        const Planes k = addRows(rowsK, w);
        addCounts(g, counts);
        addCounts(k, counts);
        std::uint64_t candidates = atLeast(g, minimum) | atLeast(k, minimum) | flagged[w];
        // Bits past the last line never qualify, but a minimum of 0 or less sets them.
        if (w + 1 == words && lineCount % 64 != 0) {
            candidates &= (std::uint64_t{1} << (lineCount % 64)) - 1;
        }
        while (candidates != 0) {
            const int b = __builtin_ctzll(candidates);
            const std::size_t i = w * 64 + static_cast<std::size_t>(b);
            candidates &= candidates - 1;
            // A line of distinct numbers has its counts in the planes already.
            int hitsG = planeCount(g, b);
            int hitsK = planeCount(k, b);
            if ((flagged[w] >> b) & 1) {
                const NumberMask mask = masks[i];
                hitsG = __builtin_popcountll(mask & machine);
                hitsK = __builtin_popcountll(mask & hand);
                const std::size_t start = sliced.layerStart[i];
                const auto extra = static_cast<std::size_t>(key.layers[start]);
                for (std::size_t j = 1; j <= extra; ++j) {
                    hitsG += __builtin_popcountll(key.layers[start + j] & machine);
                    hitsK += __builtin_popcountll(key.layers[start + j] & hand);
                }
                addHit(tally, hitsG);
                addHit(tally, hitsK);
            }
            if (hitsG >= minimum || hitsK >= minimum) {
                addEntries(entries, week, static_cast<std::uint32_t>(i + 1), hitsG, hitsK);
            }
        }
    }
    std::uint64_t counted = 0;
    for (std::size_t h = 1; h < 8; ++h) {
        tally[h] += counts[h];
        counted += counts[h];
    }
    tally[0] += 2 * sliced.simpleLines - counted;
}

// A long run qualifies millions of entries. Growing the vector by doubling copies them and
// touches twice their memory, so after a sample of weeks the space for the whole range is
// taken at once, from the rate so far with a margin; a range that qualifies more still grows.
constexpr int kSampleWeeks = 16;

void reserveByRate(std::vector<Entry>& entries, int weeksDone, int weeks) {
    const double perWeek = static_cast<double>(entries.size()) / weeksDone;
    const double expected = perWeek * weeks * 1.05 + 1024;
    entries.reserve(static_cast<std::size_t>(std::min(expected, double{1 << 27})));
#if defined(__linux__)
    // Tens of megabytes are written once from start to end: in large pages the kernel maps
    // them with a few hundred faults instead of thousands. Only a hint; nothing depends on it.
    const std::size_t page = 2u << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(entries.data() + entries.size());
    const auto end = reinterpret_cast<std::uintptr_t>(entries.data() + entries.capacity());
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    if (end > first + page) {
        madvise(reinterpret_cast<void*>(first), (end - first) & ~(page - 1), MADV_HUGEPAGE);
    }
#endif
}

QString marker(int hits) {
    switch (hits) {
        case 7:
            return QStringLiteral(" ****7");
        case 6:
            return QStringLiteral(" ***6");
        case 5:
            return QStringLiteral(" **5");
        default:
            return QStringLiteral(" *4");
    }
}

QString hitMark(int hits) {
    return hits > 3 ? QStringLiteral("*") : QStringLiteral(" ");
}

}  // namespace

QString entryText(const Entry& entry) {
    return common::szamszoveg(entry.week()) + marker(entry.hits()) + QStringLiteral("  ") +
           common::szamszoveg(static_cast<double>(entry.line()));
}

QString keyLineItem(const QString& line, bool singleWeek, int machineHits, int handHits) {
    QString item = line + QStringLiteral("  ");
    if (singleWeek) {
        item += QStringLiteral("    G:") + common::szamszoveg(machineHits) + hitMark(machineHits) +
                QStringLiteral("    K:") + common::szamszoveg(handHits) + hitMark(handHits);
    }
    return item;
}

RangeRun evaluateRange(const QByteArray& keyBytes, const RangeInput& input,
                       const std::function<void(int)>& onWeek) {
    RangeRun run;
    const ParsedKey key = parseKey(keyBytes, input.anyLength);
    run.keyMarks = key.keyMarks;
    run.lineCount = key.lineCount();
    run.formatError = key.formatError;
    const int weeks = static_cast<int>(input.weekLines.size());
    const int evaluated = key.formatError ? std::min(weeks, 1) : weeks;
    const SlicedKey sliced = sliceKey(key);
    for (int w = 0; w < evaluated; ++w) {
        const int week = input.firstWeek + w;
        if (onWeek) {
            onWeek(week);
        }
        if (w == kSampleWeeks && evaluated > 2 * kSampleWeeks) {
            reserveByRate(run.entries, w, evaluated);
        }
        const WeekDraws draws = weekDraws(input.weekLines.at(w));
        evaluateWeek(key, sliced, draws.machine, draws.hand, week, input.minimum, run.entries,
                     run.tally);
        if (w == weeks - 1) {
            const bool single = weeks == 1;
            std::size_t cursor = 0;
            for (std::size_t i = 0; i < key.texts.size(); ++i) {
                std::vector<NumberMask> layers{key.masks[i] & ~NumberMask{1}};
                if (key.masks[i] & 1) {
                    const auto extra = static_cast<std::size_t>(key.layers[cursor]);
                    layers.insert(layers.end(), key.layers.begin() + cursor + 1,
                                  key.layers.begin() + cursor + 1 + extra);
                    cursor += extra + 1;
                }
                run.list1.append(keyLineItem(key.texts[i], single, countHits(layers, draws.machine),
                                             countHits(layers, draws.hand)));
            }
        }
    }
    return run;
}

RangeRun evaluateRangeReference(const QByteArray& keyBytes, const RangeInput& input) {
    RangeRun run;
    const int weeks = static_cast<int>(input.weekLines.size());
    for (int w = 0; w < weeks; ++w) {
        const int week = input.firstWeek + w;
        const QString& archiveLine = input.weekLines.at(w);
        bool machineMarks[36] = {};
        bool handMarks[36] = {};
        bool keyMarks[36] = {};
        for (int k = 1; k <= 7; ++k) {
            const int g = common::huzasparNumber(archiveLine, k);
            const int h = common::huzasparNumber(archiveLine, 7 + k);
            if (g >= 0 && g <= 35) {
                machineMarks[g] = true;
            }
            if (h >= 0 && h <= 35) {
                handMarks[h] = true;
            }
        }
        std::int64_t lines = 0;
        run.formatError = forEachKeyLine(keyBytes, input.anyLength, [&](const QString& field) {
            ++lines;
            int hitsG = 0;
            int hitsK = 0;
            const int slotCount = keySlotCount(field);
            for (int j = 1; j <= slotCount; ++j) {
                const int n = keyNumber(field, j);
                if (n > 35 || n < 0) {
                    continue;
                }
                keyMarks[n] = true;
                if (n == 0) {
                    break;
                }
                hitsG += machineMarks[n] ? 1 : 0;
                hitsK += handMarks[n] ? 1 : 0;
            }
            if (hitsG >= input.minimum || hitsK >= input.minimum) {
                for (int h = 7; h >= 4; --h) {
                    if (hitsG == h) {
                        run.entries.emplace_back(week, static_cast<std::uint32_t>(lines), h);
                    }
                    if (hitsK == h) {
                        run.entries.emplace_back(week, static_cast<std::uint32_t>(lines), h);
                    }
                }
            }
            addHit(run.tally, hitsG);
            addHit(run.tally, hitsK);
            if (w == weeks - 1 && lines <= kMaxListedLines) {
                run.list1.append(keyLineItem(field, weeks == 1, hitsG, hitsK));
            }
        });
        run.lineCount = lines;
        run.keyMarks = 0;
        for (int n = 1; n <= 35; ++n) {
            if (keyMarks[n]) {
                run.keyMarks |= NumberMask{1} << n;
            }
        }
        if (run.formatError) {
            break;
        }
    }
    return run;
}

}  // namespace druvan
