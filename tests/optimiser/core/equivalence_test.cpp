#include "optimiser/core/keyline.h"
#include "optimiser/core/run.h"
#include "tests/optimiser/core/recordinghost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

namespace tomvik {
namespace {

using testing::AlwaysPacer;
using testing::EveryPacer;
using testing::RecordingHost;

constexpr Strategy allStrategies[] = {Strategy::Auto,  Strategy::Dense,  Strategy::Sparse,
                                      Strategy::Table, Strategy::Search, Strategy::Last,
                                      Strategy::Lines, Strategy::Masks};

// The way a forced strategy takes where its engine applies, and the ways it falls back to on a
// key where it does not (Direct: a run that needs no engine, or stops before its first check).
struct Forced {
    Strategy strategy;
    Way own;
    std::vector<Way> fallbacks;
};
const std::vector<Forced> forcedWays = {
    {Strategy::Dense, Way::Counts, {}},
    {Strategy::Sparse, Way::Candidates, {}},
    {Strategy::Table, Way::Table, {}},
    // The search decides only a key that leaves a set uncovered; the checks then go by Sparse.
    {Strategy::Search, Way::Search, {Way::Candidates}},
    {Strategy::Last, Way::Last, {Way::Candidates}},
    {Strategy::Lines, Way::Lines, {Way::Candidates}},
    {Strategy::Masks, Way::Masks, {Way::Candidates}},
};

// Checks the way of every forced run and counts the runs each engine decided, so that a change
// of the chooser cannot silently stop testing an engine.
class WaysSeen {
  public:
    void note(Strategy strategy, Way way, const std::string& what) {
        for (const Forced& f : forcedWays) {
            if (f.strategy != strategy) {
                continue;
            }
            const bool allowed =
                way == f.own || way == Way::Direct ||
                std::find(f.fallbacks.begin(), f.fallbacks.end(), way) != f.fallbacks.end();
            EXPECT_TRUE(allowed) << wayName(way) << " for a forced " << wayName(f.own) << ": "
                                 << what;
            ownRuns_[strategy] += way == f.own ? 1 : 0;
        }
    }
    // Each forced engine (but the one left out) decided at least this many runs.
    void expectEachRan(int atLeast, std::optional<Strategy> except = std::nullopt) const {
        for (const Forced& f : forcedWays) {
            if (f.strategy == except) {
                continue;
            }
            const auto it = ownRuns_.find(f.strategy);
            EXPECT_GE(it == ownRuns_.end() ? 0 : it->second, atLeast) << wayName(f.own);
        }
    }

  private:
    std::map<Strategy, int> ownRuns_;
};

struct Outcome {
    RunResult result;
    std::vector<std::string> trace;
    QStringList lines;
    int passes = 0;
};

// Stops the run at its first event pass while line stopLine (from 1) is under test.
void stopInLine(RecordingHost& host, int stopLine) {
    if (stopLine > 0) {
        host.onEvents = [stopLine](RecordingHost& h) {
            if (h.haladasCalls + 1 == stopLine) {
                h.setLeallit(1);
            }
        };
    }
}

Outcome literal(const QStringList& key, int e, int t, int stopLine = 0) {
    RecordingHost host(key);
    stopInLine(host, stopLine);
    const RunParams params{e, t, markNumbers(key).szamdb};
    Outcome o;
    o.result = literalRun(host, params);
    o.trace = host.trace;
    o.lines = host.lines();
    o.passes = host.passes;
    return o;
}

Outcome fast(const QStringList& key, int e, int t, Pacer& pacer, Strategy strategy,
             int stopLine = 0, std::size_t rankCache = defaultRankCache) {
    RecordingHost host(key);
    stopInLine(host, stopLine);
    const RunParams params{e, t, markNumbers(key).szamdb};
    Outcome o;
    o.result = fastRun(host, params, pacer, strategy, rankCache);
    o.trace = host.trace;
    o.lines = host.lines();
    o.passes = host.passes;
    return o;
}

void expectSame(const Outcome& want, const Outcome& got, const std::string& what) {
    EXPECT_EQ(want.result.stopped, got.result.stopped) << what;
    EXPECT_EQ(want.result.tested, got.result.tested) << what;
    EXPECT_EQ(want.result.deleted, got.result.deleted) << what;
    EXPECT_EQ(want.lines, got.lines) << what;
    EXPECT_EQ(want.trace, got.trace) << what;
}

std::string describe(const QStringList& key, int e, int t) {
    std::string s = "E " + std::to_string(e) + " t " + std::to_string(t) + " key:";
    for (const QString& line : key) {
        s += " [" + line.toStdString() + "]";
    }
    return s;
}

void compareAll(const QStringList& key, int e, int t, WaysSeen& ways) {
    const Outcome want = literal(key, e, t);
    for (const Strategy strategy : allStrategies) {
        AlwaysPacer always;
        const Outcome got = fast(key, e, t, always, strategy);
        expectSame(want, got, describe(key, e, t));
        ways.note(strategy, got.result.way, describe(key, e, t));
        EveryPacer sometimes(7);
        expectSame(want, fast(key, e, t, sometimes, strategy), describe(key, e, t));
    }
    // Without remembered sets, and with a cache that runs out halfway.
    for (const std::size_t cache : {std::size_t{0}, std::size_t{40}}) {
        AlwaysPacer always;
        expectSame(want, fast(key, e, t, always, Strategy::Dense, 0, cache), describe(key, e, t));
    }
}

QStringList key(std::initializer_list<const char*> lines) {
    QStringList result;
    for (const char* line : lines) {
        result.append(QString::fromLatin1(line));
    }
    return result;
}

TEST(Equivalence, EdgeCasesOfTheRun) {
    struct Case {
        QStringList key;
        int e;
        int t;
        int deleted;  // as the literal run gives it
    };
    const std::vector<Case> cases = {
        // The four triples of 1 to 4: with one miss the first three go, with none nothing.
        {key({"01 02 03 ", "01 02 04 ", "01 03 04 ", "02 03 04 "}), 3, 1, 3},
        {key({"01 02 03 ", "01 02 04 ", "01 03 04 ", "02 03 04 "}), 3, 0, 0},
        // szamdb below E: no set at all, every line goes.
        {key({"01 02 03 ", "02 03 04 "}), 5, 1, 2},
        // szamdb equal to E: the one set 1 to 6, which the last line alone still covers; then
        // sets of 5 from 6 with no misses, half of them on no line.
        {key({"01 02 03 04 05 ", "01 02 03 04 06 ", "02 03 04 05 06 "}), 6, 2, 2},
        {key({"01 02 03 04 05 ", "01 02 03 04 06 ", "01 02 03 05 06 "}), 5, 0, 0},
        // Lines no longer than the misses lose every line.
        {key({"01 02 ", "03 04 ", "05 06 ", "01 06 "}), 6, 2, 4},
        // Lines of 7 against sets of 5 with one miss: none comes near.
        {key({"01 02 03 04 05 06 07 ", "02 03 04 05 06 07 08 "}), 5, 1, 0},
        // Numbers 11 to 20: the sets come from 1 to 10 and meet no line.
        {key({"11 12 13 14 15 ", "16 17 18 19 20 ", "11 13 15 17 19 "}), 3, 1, 0},
        // An empty first item ends the run at once.
        {key({"", "01 02 03 ", "01 02 04 "}), 3, 1, 0},
        // A short first line fixes n: the rest of longer lines is not read.
        {key({"01 02 ", "01 02 03 04 ", "03 04 05 "}), 3, 1, 1},
        // Repeated numbers count once per column.
        {key({"01 01 02 ", "01 02 03 ", "02 03 03 ", "01 03 04 ", "02 03 04 "}), 3, 1, 4},
        // 0, numbers above 90 and lines without their last blank.
        {key({"00 01 02 03", "01 02 95 ", "01 02 03 04 ", "02 03 04 "}), 3, 1, 3},
    };
    WaysSeen ways;
    for (const Case& c : cases) {
        const Outcome want = literal(c.key, c.e, c.t);
        EXPECT_EQ(want.result.deleted, c.deleted) << describe(c.key, c.e, c.t);
        compareAll(c.key, c.e, c.t, ways);
    }
}

TEST(Equivalence, NoEventsWithoutSets) {
    const QStringList k = key({"01 02 03 ", "02 03 04 "});
    AlwaysPacer always;
    EXPECT_EQ(literal(k, 5, 1).passes, 0);
    EXPECT_EQ(fast(k, 5, 1, always, Strategy::Auto).passes, 0);
}

// Random small keys over every kind of line the loader lets through.
QStringList randomKey(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int s = pick(3, 10);
    const int lines = pick(1, 12);
    const int baseLength = pick(1, 7);
    QStringList result;
    for (int i = 0; i < lines; ++i) {
        int length = baseLength;
        if (pick(0, 4) == 0) {
            length = std::max(0, baseLength + pick(-2, 2));
        }
        std::vector<int> numbers;
        for (int j = 0; j < length; ++j) {
            const int kind = pick(0, 19);
            if (kind == 0) {
                numbers.push_back(0);
            } else if (kind == 1) {
                numbers.push_back(95);
            } else if (kind == 2 && !numbers.empty()) {
                numbers.push_back(numbers.back());
            } else {
                numbers.push_back(pick(1, s));
            }
        }
        if (pick(0, 2) != 0) {
            std::sort(numbers.begin(), numbers.end());
        }
        QString text;
        for (const int v : numbers) {
            text += QStringLiteral("%1 ").arg(v, 2, 10, QLatin1Char('0'));
        }
        if (!text.isEmpty() && pick(0, 3) == 0) {
            text.chop(1);
        }
        if (text.isEmpty()) {
            text = QStringLiteral("00 ");
        }
        result.append(text);
    }
    return result;
}

TEST(Equivalence, GeneratedKeys) {
    std::mt19937 rng(20100);
    WaysSeen ways;
    int withDeletions = 0;
    for (int round = 0; round < 1500; ++round) {
        const QStringList k = randomKey(rng);
        const int e = std::uniform_int_distribution<int>(3, 8)(rng);
        const int t = std::uniform_int_distribution<int>(0, std::min(4, e - 2))(rng);
        const Outcome want = literal(k, e, t);
        withDeletions += want.result.deleted > 0 && want.result.deleted < k.size() ? 1 : 0;
        compareAll(k, e, t, ways);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // The generator must reach keys where some but not all lines go, and every engine.
    EXPECT_GT(withDeletions, 100);
    ways.expectEachRan(20);
}

TEST(Equivalence, StopInAnyLine) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        const QStringList k = randomKey(rng);
        const int e = std::uniform_int_distribution<int>(3, 6)(rng);
        const int t = std::uniform_int_distribution<int>(0, std::min(4, e - 2))(rng);
        const int stopLine = std::uniform_int_distribution<int>(1, static_cast<int>(k.size()))(rng);
        const Outcome want = literal(k, e, t, stopLine);
        for (const Strategy strategy : allStrategies) {
            AlwaysPacer always;
            expectSame(want, fast(k, e, t, always, strategy, stopLine),
                       describe(k, e, t) + " stop in line " + std::to_string(stopLine));
        }
        AlwaysPacer always;
        expectSame(want, fast(k, e, t, always, Strategy::Dense, stopLine, 0),
                   describe(k, e, t) + " stop in line " + std::to_string(stopLine));
    }
}

// Wherever the fast run happens to let events in, a stop there is the literal's stop in the
// same line.
TEST(Equivalence, StopAtAnyPass) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        const QStringList k = randomKey(rng);
        const int e = std::uniform_int_distribution<int>(3, 6)(rng);
        const int t = std::uniform_int_distribution<int>(0, std::min(4, e - 2))(rng);
        const int stopPass = std::uniform_int_distribution<int>(1, 6)(rng);
        for (const Strategy strategy : allStrategies) {
            RecordingHost host(k);
            int stoppedIn = 0;
            host.onEvents = [&](RecordingHost& h) {
                if (h.passes == stopPass) {
                    stoppedIn = h.haladasCalls + 1;
                    h.setLeallit(1);
                }
            };
            EveryPacer pacer(2);
            const RunResult got = fastRun(host, {e, t, markNumbers(k).szamdb}, pacer, strategy);
            if (!got.stopped) {
                continue;
            }
            const Outcome want = literal(k, e, t, stoppedIn);
            ASSERT_TRUE(want.result.stopped);
            EXPECT_EQ(want.trace, host.trace) << describe(k, e, t);
            EXPECT_EQ(want.lines, host.lines()) << describe(k, e, t);
            EXPECT_EQ(want.result.deleted, got.deleted) << describe(k, e, t);
        }
    }
}

// Keys large enough that the engines' own pacing inside a line matters, checked against the
// literal on keys it still finishes quickly.
TEST(Equivalence, DenserKeys) {
    std::mt19937 rng(3);
    WaysSeen ways;
    for (int round = 0; round < 40; ++round) {
        const int s = std::uniform_int_distribution<int>(8, 11)(rng);
        const int lines = std::uniform_int_distribution<int>(20, 45)(rng);
        const int length = std::uniform_int_distribution<int>(4, 6)(rng);
        QStringList k;
        for (int i = 0; i < lines; ++i) {
            std::vector<int> all(static_cast<std::size_t>(s));
            for (int v = 0; v < s; ++v) {
                all[static_cast<std::size_t>(v)] = v + 1;
            }
            std::shuffle(all.begin(), all.end(), rng);
            all.resize(static_cast<std::size_t>(length));
            std::sort(all.begin(), all.end());
            QString text;
            for (const int v : all) {
                text += QStringLiteral("%1 ").arg(v, 2, 10, QLatin1Char('0'));
            }
            k.append(text);
        }
        const int e = std::uniform_int_distribution<int>(3, 6)(rng);
        const int t = std::uniform_int_distribution<int>(0, std::min(2, e - 2))(rng);
        compareAll(k, e, t, ways);
    }
    ways.expectEachRan(5);
}

// Larger keys with lines that repeat a number, lines with numbers off the range, and sets of
// more than half the numbers, where the lines' subsets reach many levels.
TEST(Equivalence, RepeatsAndHardShapes) {
    struct Shape {
        int s;
        int lines;
        int length;
        int e;
        int t;
        int repeatEvery;  // a line in this many repeats a number (0: none)
        int offEvery;     // a line in this many holds a 0 or 95 (0: none)
    };
    const std::vector<Shape> shapes = {
        {10, 60, 6, 6, 1, 4, 0},  {13, 150, 6, 9, 2, 4, 0}, {12, 50, 7, 6, 2, 3, 7},
        {11, 40, 8, 7, 2, 2, 0},  {14, 30, 7, 10, 1, 0, 0}, {14, 30, 7, 10, 1, 3, 5},
        {13, 40, 6, 9, 2, 4, 0},  {7, 90, 5, 5, 0, 4, 0},   {12, 40, 9, 8, 3, 2, 6},
        {15, 24, 4, 12, 1, 4, 0}, {12, 8, 6, 7, 1, 2, 0},
    };
    std::mt19937 rng(41);
    WaysSeen ways;
    for (const Shape& sh : shapes) {
        for (int round = 0; round < 2; ++round) {
            QStringList k;
            for (int i = 0; i < sh.lines; ++i) {
                std::vector<int> all(static_cast<std::size_t>(sh.s));
                for (int v = 0; v < sh.s; ++v) {
                    all[static_cast<std::size_t>(v)] = v + 1;
                }
                std::shuffle(all.begin(), all.end(), rng);
                all.resize(static_cast<std::size_t>(sh.length));
                if (sh.repeatEvery > 0 && i % sh.repeatEvery == 0) {
                    all[0] = all[1];
                    if (i % (2 * sh.repeatEvery) == 0) {
                        all[2] = all[1];
                    }
                }
                if (sh.offEvery > 0 && i % sh.offEvery == 1) {
                    all.back() = i % 2 == 0 ? 0 : 95;
                }
                std::sort(all.begin(), all.end());
                QString text;
                for (const int v : all) {
                    text += QStringLiteral("%1 ").arg(v, 2, 10, QLatin1Char('0'));
                }
                k.append(text);
            }
            compareAll(k, sh.e, sh.t, ways);
        }
    }
    ways.expectEachRan(1);
}

// Sets of 20 from 90 number more than 64 bits hold, too many for the literal run: the answer is
// worked out by hand. Lines of 5 with "4 hiba" cover every set that meets them, so a line goes
// while the others still hold 71 numbers (a set of 20 cannot miss them all): the first three.
TEST(Equivalence, CountsBeyondSixtyFourBits) {
    QStringList k;
    for (int i = 0; i < 18; ++i) {
        QString line;
        for (int j = 1; j <= 5; ++j) {
            line += QStringLiteral("%1 ").arg(i * 5 + j, 2, 10, QLatin1Char('0'));
        }
        k.append(line);
    }
    ASSERT_EQ(markNumbers(k).szamdb, 90);
    AlwaysPacer always;
    const Outcome got = fast(k, 20, 4, always, Strategy::Auto);
    EXPECT_FALSE(got.result.stopped);
    EXPECT_EQ(got.result.deleted, 3);
    EXPECT_EQ(got.lines, k.mid(3));
}

}  // namespace
}  // namespace tomvik
