// The optimiser run: the literal algorithm against the fast one on keys the literal finishes
// in seconds (with the ratio of their times), and the fast one alone on 30001-line keys.
#include "optimiser/core/fast/colex.h"
#include "optimiser/core/keyline.h"
#include "optimiser/core/keyrows.h"
#include "optimiser/core/run.h"
#include "tomvikhost.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using benchkeys::BenchHost;
using benchkeys::lineText;

// Shuffles 1 to s, keeps the first length values and sorts them, so the numbers of a line are
// distinct and ascending. Needs length <= s: a longer resize would pad the line with zeros.
std::vector<int> randomLine(std::mt19937& rng, int s, int length) {
    std::vector<int> all(static_cast<std::size_t>(s));
    for (int v = 0; v < s; ++v) {
        all[static_cast<std::size_t>(v)] = v + 1;
    }
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(length));
    std::sort(all.begin(), all.end());
    return all;
}

// Random lines; every repeatEvery-th line (when not 0) has one number written twice.
QStringList randomKey(unsigned seed, int s, int length, int lines, int repeatEvery = 0) {
    // A fixed seed gives the same key on each run of one build. std::shuffle and the distributions
    // may draw differently in another standard library, so times compare only on the same one.
    std::mt19937 rng(seed);
    QStringList key;
    for (int i = 0; i < lines; ++i) {
        std::vector<int> line = randomLine(rng, s, length);
        if (repeatEvery > 0 && i % repeatEvery == 0 && length > 1) {
            const auto at = [&] {
                return static_cast<std::size_t>(
                    std::uniform_int_distribution<int>(0, length - 1)(rng));
            };
            const std::size_t from = at();
            std::size_t to = at();
            while (to == from) {
                to = at();
            }
            // The overwritten number is lost, so the line keeps its length but has one distinct
            // number fewer. It must be sorted again, since the copy may land out of order.
            line[to] = line[from];
            std::sort(line.begin(), line.end());
        }
        key.append(lineText(line));
    }
    return key;
}

// Random lines of E numbers, then the sets no line comes within t misses of as lines of their
// own, so that the key keeps its guarantee and the run has lines to delete.
QStringList coveringKey(unsigned seed, int s, int e, int t, int lines) {
    std::mt19937 rng(seed);
    std::vector<std::vector<int>> rows;
    const std::uint64_t total = tomvik::binomial(s, e);
    // One byte for each set of e numbers out of s, indexed by rank: 924 for 12 and 6, 735471 for
    // 24 and 8.
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(total), 0);
    // Position of an ascending set in colexicographic order, the sum of C(a[i] - 1, i + 1), with
    // C(n, k) = 0 for k > n. For 12 and 6, {1..6} gives 0, {2..7} gives 6 and {7..12} gives 6 + 21
    // + 56 + 126 + 252 + 462 = 923, the last index. An unsorted set would give a wrong index.
    auto rank = [&](const std::vector<int>& a) {
        std::uint64_t r = 0;
        for (int i = 0; i < e; ++i) {
            r += tomvik::binomial(a[static_cast<std::size_t>(i)] - 1, i + 1);
        }
        return r;
    };
    std::vector<int> a(static_cast<std::size_t>(e));
    for (int i = 0; i < lines; ++i) {
        rows.push_back(randomLine(rng, s, e));
    }
    // Marks what a row covers: the row with up to t of its numbers swapped for others.
    auto forEachSubset = [](const std::vector<int>& from, int k, auto&& f) {
        std::vector<int> idx(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) {
            idx[static_cast<std::size_t>(i)] = i;
        }
        const int size = static_cast<int>(from.size());
        if (k > size) {
            return;
        }
        // Steps through the index sets in lexicographic order. With k = 0 it calls f once with an
        // empty pick and returns, which mark needs for d = 0.
        for (;;) {
            std::vector<int> pick;
            for (const int i : idx) {
                pick.push_back(from[static_cast<std::size_t>(i)]);
            }
            f(pick);
            int i = k - 1;
            // Position i is at its limit at size - k + i. For size 4 and k = 2, {0, 3} has its
            // last index at the limit, so index 0 rises to 1 and the one after it restarts at 2,
            // giving {1, 2}.
            while (i >= 0 && idx[static_cast<std::size_t>(i)] == size - k + i) {
                --i;
            }
            if (i < 0) {
                return;
            }
            ++idx[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j) {
                idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
            }
        }
    };
    // Needs an ascending row of e distinct numbers, for the binary search and for the subset
    // sizes. With s = 12, e = 6 and t = 1 it marks the row itself and 6 * 6 sets with one number
    // swapped, 37 in all.
    auto mark = [&](const std::vector<int>& row) {
        std::vector<int> outside;
        for (int v = 1; v <= s; ++v) {
            if (!std::binary_search(row.begin(), row.end(), v)) {
                outside.push_back(v);
            }
        }
        for (int d = 0; d <= t; ++d) {
            forEachSubset(row, e - d, [&](const std::vector<int>& kept) {
                forEachSubset(outside, d, [&](const std::vector<int>& added) {
                    std::vector<int> set = kept;
                    set.insert(set.end(), added.begin(), added.end());
                    // The added numbers were appended after the kept ones, and rank needs them
                    // ascending.
                    std::sort(set.begin(), set.end());
                    covered[static_cast<std::size_t>(rank(set))] = 1;
                });
            });
        }
    };
    // The first seven eighths stay random, and the slots after them are there to be overwritten,
    // so the number of lines never changes. Of 300 rows 262 are kept and 38 can be replaced.
    std::size_t keep = rows.size() * 7 / 8;
    for (std::size_t i = 0; i < keep; ++i) {
        mark(rows[i]);
    }
    for (int k = 0; k < e; ++k) {
        a[static_cast<std::size_t>(k)] = k + 1;
    }
    std::size_t next = keep;
    // Visits the sets of e numbers in lexicographic order, from {1..e} to the last one.
    for (;;) {
        if (!covered[static_cast<std::size_t>(rank(a))] && next < rows.size()) {
            rows[next++] = a;
            // Marked at once, so that later sets within t swaps of this one no longer count as
            // uncovered and take no slot.
            mark(a);
        }
        int k = e - 1;
        while (k >= 0 && a[static_cast<std::size_t>(k)] == s - e + k + 1) {
            --k;
        }
        if (k < 0) {
            break;
        }
        ++a[static_cast<std::size_t>(k)];
        for (int m = k + 1; m < e; ++m) {
            a[static_cast<std::size_t>(m)] = a[static_cast<std::size_t>(m - 1)] + 1;
        }
    }
    QStringList key;
    for (const auto& row : rows) {
        key.append(lineText(row));
    }
    return key;
}

// A key is built on its first run only, so that a filtered run builds just its own.
class KeyCase {
  public:
    KeyCase(std::string n, std::function<QStringList()> m, int e_, int t_)
        : name(std::move(n)), e(e_), t(t_), make_(std::move(m)) {}
    // The reference points into this object and stays valid as long as it does. Later calls return
    // the same key without building it again.
    const QStringList& key() {
        if (!built_) {
            built_ = make_();
        }
        return *built_;
    }

    std::string name;
    int e;
    int t;

  private:
    std::function<QStringList()> make_;
    std::optional<QStringList> built_;
};

void runOnce(benchmark::State& state, KeyCase& c, bool literal) {
    // Fetched before the timed loop, so building the key is not measured.
    const QStringList& key = c.key();
    const int szamdb = tomvik::markNumbers(key).szamdb;
    tomvik::RunResult result;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from a new host and pacer, set up while the clock is stopped.
        BenchHost host(key);
        tomvik::IntervalPacer pacer;
        state.ResumeTiming();
        result = literal ? tomvik::literalRun(host, {c.e, c.t, szamdb})
                         : tomvik::fastRun(host, {c.e, c.t, szamdb}, pacer);
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = key.size();
    state.counters["deleted"] = result.deleted;
    // The label also carries the way to RatioReporter, which reads it back as report_label.
    state.SetLabel(tomvik::wayName(result.way));
}

// Prints, after the runs, the literal time over the fast time of every shared key, and the
// fast time of the others, each with the way the fast run took.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Keyed by the registered name alone. The full name would add a suffix for a fixed
            // iteration count, and the literal and fast entries of a key would no longer match.
            Timing& t = timings_[run.run_name.function_name];
            // Accumulated times are in seconds whatever unit the benchmark displays, so both kinds
            // can be divided directly.
            t.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            t.cpu = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            t.way = run.report_label;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nliteral / fast on the shared keys (goal: ratio at least 1000):\n");
        for (const auto& [name, literal] : timings_) {
            // rfind from position 0 tests for the prefix; substr(8) then cuts off "literal/", as
            // substr(5) does "fast/" below.
            if (name.rfind("literal/", 0) != 0) {
                continue;
            }
            const auto fast = timings_.find("fast/" + name.substr(8));
            // A filter may have left out the fast run, and a zero time cannot be divided by. A
            // literal time of 2 s over a fast one of 0.0016 s prints a ratio of 1250.
            if (fast != timings_.end() && fast->second.seconds > 0) {
                std::printf(
                    "  %-52s literal %8.3f s  fast %9.6f s  ratio %7.0f  (processor %7.0f)  %s\n",
                    name.substr(8).c_str(), literal.seconds, fast->second.seconds,
                    literal.seconds / fast->second.seconds,
                    fast->second.cpu > 0 ? literal.cpu / fast->second.cpu : 0.0,
                    fast->second.way.c_str());
            }
        }
        std::printf("\nfast run alone (goal: under 1 s):\n");
        for (const auto& [name, fast] : timings_) {
            // A shared key whose literal run was filtered out is listed here too.
            if (name.rfind("fast/", 0) == 0 && !timings_.count("literal/" + name.substr(5))) {
                std::printf("  %-52s fast %7.3f s  (processor %7.3f s)  %s\n",
                            name.substr(5).c_str(), fast.seconds, fast.cpu, fast.way.c_str());
            }
        }
    }

  private:
    struct Timing {
        double seconds = 0;
        double cpu = 0;  // this thread's processor time: what a busy machine does not stretch
        std::string way;
    };
    std::map<std::string, Timing> timings_;
};

}  // namespace

int main(int argc, char** argv) {
    // Each name repeats the arguments of its case, so change them together. Names must also be
    // unique, as the reporter pairs and stores times by them.
    std::vector<KeyCase> shared = {
        {"12 numbers E6 1 hiba 300 lines", [] { return coveringKey(3, 12, 6, 1, 300); }, 6, 1},
        {"14 numbers E7 2 hiba 200 lines", [] { return randomKey(2, 14, 7, 200); }, 7, 2},
        {"14 numbers E7 2 hiba 400 lines", [] { return randomKey(9, 14, 7, 400); }, 7, 2},
        {"16 numbers E7 2 hiba 150 lines", [] { return randomKey(1, 16, 7, 150); }, 7, 2},
    };
    std::vector<KeyCase> large = {
        {"20 numbers E7 2 hiba 30001 lines", [] { return randomKey(4, 20, 7, 30001); }, 7, 2},
        {"35 numbers E7 2 hiba 30001 lines", [] { return randomKey(8, 35, 7, 30001); }, 7, 2},
        {"40 numbers E10 3 hiba 30001 lines", [] { return randomKey(10, 40, 10, 30001); }, 10, 3},
        {"30 numbers E8 2 hiba 30001 lines, 1 in 4 repeating",
         [] { return randomKey(11, 30, 8, 30001, 4); }, 8, 2},
        {"24 numbers E8 1 hiba 30001 lines", [] { return randomKey(5, 24, 8, 30001); }, 8, 1},
        {"24 numbers E8 1 hiba covering 30001", [] { return coveringKey(6, 24, 8, 1, 30001); }, 8,
         1},
        // Sets of 20 from 30: few lines, but each covers millions of sets.
        {"30 numbers E20 1 hiba 200 lines", [] { return randomKey(12, 30, 7, 200); }, 20, 1},
    };
    // The lambdas keep references to the vector's elements, so neither vector may grow or be
    // destroyed before the benchmarks have run.
    for (KeyCase& c : shared) {
        benchmark::RegisterBenchmark(("literal/" + c.name).c_str(),
                                     [&c](benchmark::State& s) { runOnce(s, c, true); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        // No fixed count here: the library repeats these short runs until the time is steady
        // enough to average.
        benchmark::RegisterBenchmark(("fast/" + c.name).c_str(), [&c](benchmark::State& s) {
            runOnce(s, c, false);
        })->Unit(benchmark::kMillisecond);
    }
    for (KeyCase& c : large) {
        benchmark::RegisterBenchmark(("fast/" + c.name).c_str(),
                                     [&c](benchmark::State& s) { runOnce(s, c, false); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    // Takes the library's own flags, such as the filter, out of argv, so it must come before the
    // run.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter replaces the default console one; the library calls its Finalize after the last
    // benchmark, which prints the two summaries.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
