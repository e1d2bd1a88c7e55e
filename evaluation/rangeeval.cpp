/*
 * Evaluates one key file against a run of weekly draws and gathers hit tallies, entries and list
 * text in a RangeRun. evaluateRange parses the key once into bit masks and has evaluateWeek count
 * each week with popcounts, while evaluateRangeReference reads the key text anew for each week and
 * counts number by number. Both number the weeks from firstWeek and the key lines from 1, and put
 * a line's higher count before its lower one. entryText and keyLineItem turn the results into
 * text.
 */
#include "evaluation/rangeeval.h"

#include "common/draws.h"
#include "common/numbers.h"
#include "evaluation/archive.h"
#include "platform/textfile.h"

#include <algorithm>

// The hot loop is built twice on x86-64: with the popcount instruction for the processors that
// have it (all of them today) and without, chosen when the program loads.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define DRUVAN_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define DRUVAN_POPCOUNT_CLONES
#endif

namespace druvan {

namespace {

// A count above 10 has no place in the tally and is dropped; repeated numbers in a key line can
// lead there.
void addHit(Tally& tally, int hits) {
    if (hits >= 0 && hits <= 10) {
        ++tally[static_cast<std::size_t>(hits)];
    }
}

// Writes the week's entries from out on (room for two per line) and returns their end. The
// entries are written whether or not they count and kept by moving on, which spares the
// processor a hard-to-predict branch per line.
DRUVAN_POPCOUNT_CLONES
Entry* evaluateWeek(const ParsedKey& key, NumberMask machine, NumberMask hand, int week,
                    int minimum, Entry* out, Tally& tally) {
    const NumberMask* masks = key.masks.data();
    const std::size_t count = key.masks.size();
    const NumberMask* layers = key.layers.data();
    std::size_t cursor = 0;
    // Lines without repeats hit at most 7 numbers: their counts are gathered in eight 8-bit
    // fields, flushed after every block of 127 lines, before a field can overflow.
    constexpr std::size_t kBlock = 127;
    // Each line adds 2 in all, both to the same field when its counts tie, so 127 lines bring a
    // field to 254 at most. With 128 it could reach 256 and carry into the next field.
    for (std::size_t base = 0; base < count; base += kBlock) {
        const std::size_t end = std::min(count, base + kBlock);
        std::uint64_t packed = 0;
        for (std::size_t i = base; i < end; ++i) {
            const NumberMask mask = masks[i];
            int hitsG = __builtin_popcountll(mask & machine);
            int hitsK = __builtin_popcountll(mask & hand);
            // Bit 0 is a flag, not a number: layers then holds, at cursor, a count followed by
            // that many further masks of this line. Their hits can add up past 7, and a count of 8
            // would shift by 64 bits, beyond packed, so such lines go to the tally directly.
            if (mask & 1) [[unlikely]] {
                const auto extra = static_cast<std::size_t>(layers[cursor]);
                for (std::size_t j = 1; j <= extra; ++j) {
                    hitsG += __builtin_popcountll(layers[cursor + j] & machine);
                    hitsK += __builtin_popcountll(layers[cursor + j] & hand);
                }
                cursor += extra + 1;
                addHit(tally, hitsG);
                addHit(tally, hitsK);
            } else {
                packed += (std::uint64_t{1} << (8 * hitsG)) + (std::uint64_t{1} << (8 * hitsK));
            }
            // Higher count first; on a tie the machine's, though both look the same.
            const int high = hitsG >= hitsK ? hitsG : hitsK;
            const int low = hitsG >= hitsK ? hitsK : hitsG;
            const bool qualifies = high >= minimum;
            const auto line = static_cast<std::uint32_t>(i + 1);
            if (qualifies) [[unlikely]] {
                // Only the higher count is held against minimum: with minimum 6, counts of 6 and 4
                // give two entries. A count above 7 gets no entry, but the lower one still can: 9
                // and 5 leave just the 5.
                if (high <= 7) {
                    *out++ = Entry(week, line, high);
                }
                if (low >= 4 && low <= 7) {
                    *out++ = Entry(week, line, low);
                }
            }
        }
        for (std::size_t h = 0; h < 8; ++h) {
            tally[h] += (packed >> (8 * h)) & 0xff;
        }
    }
    return out;
}

// One star for 4 up to four stars for 7; any count outside 5 to 7 gets the mark of 4.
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

// The counts are added for a single week only, because over a longer range they would be those of
// the last week alone.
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
    // After a format error only the first week is evaluated, as in the reference. In a range of
    // several weeks list1 then stays empty, since the last week is not reached.
    const int evaluated = key.formatError ? std::min(weeks, 1) : weeks;
    // Two entries per line is the most a week can give; the extra one keeps the buffer from being
    // empty when the key has no lines.
    std::vector<Entry> weekEntries(2 * key.masks.size() + 1);
    for (int w = 0; w < evaluated; ++w) {
        const int week = input.firstWeek + w;
        if (onWeek) {
            onWeek(week);
        }
        const WeekDraws draws = weekDraws(input.weekLines.at(w));
        const Entry* end = evaluateWeek(key, draws.machine, draws.hand, week, input.minimum,
                                        weekEntries.data(), run.tally);
        // Copied out here because the next week writes over the buffer from its start.
        run.entries.insert(run.entries.end(), weekEntries.cbegin(),
                           weekEntries.cbegin() + (end - weekEntries.data()));
        if (w == weeks - 1) {
            const bool single = weeks == 1;
            std::size_t cursor = 0;
            for (std::size_t i = 0; i < key.texts.size(); ++i) {
                std::vector<NumberMask> layers{key.masks[i] & ~NumberMask{1}};
                if (key.masks[i] & 1) {
                    // The cursor must pass each flagged line's masks in order, or later lines
                    // would get the wrong ones: a count of 2 at position 0 moves it to 3.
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
        // Positions 1 to 7 of the archive line are the machine's draw, 8 to 14 the hand's. Values
        // outside 0 to 35 are skipped, as they would index past the arrays.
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
        platform::TextReader reader = platform::TextReader::fromBytes(keyBytes);
        QString field;
        while (!reader.atEnd()) {
            field.clear();
            if (!reader.readField(field)) {
                break;
            }
            if (field.isEmpty()) {
                continue;
            }
            if (!input.anyLength && !hasSevenNumberLength(field)) {
                run.formatError = true;
                break;
            }
            ++lines;
            int hitsG = 0;
            int hitsK = 0;
            const int slotCount = keySlotCount(field);
            for (int j = 1; j <= slotCount; ++j) {
                const int n = keyNumber(field, j);
                // An out-of-range number is passed over, while a 0 ends the line. A number
                // repeated in the line counts each time, so one drawn number written twice gives 2
                // hits.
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
                // Going down from 7 puts the higher count first, and the machine's first on a tie,
                // the same order as evaluateWeek. With minimum 5, counts of 4 and 6 give a 6 and
                // then a 4.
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
        }
        // Set before the format error ends the loop, so the lines read up to the faulty one still
        // show in the count and the marks.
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
