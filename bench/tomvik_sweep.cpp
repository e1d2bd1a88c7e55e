// The fast run over a sweep of fresh keys of 30001 lines, the shapes a new user tries: S = 25 to
// 40 numbers, lines of E numbers or of 7, E = 6 to 10, "0 hiba" to "3 hiba", random lines,
// lines that repeat a number, a shared core, near-copies of a few lines, lines from a small
// pool; and the short keys of few numbers a line. Each key runs in a child process of its own,
// so that its peak memory is its own and a key past the time limit is cut off ("Állj" after the
// limit). Prints the slowest keys with their way, time and peak memory.
//
//   bench_tomvik_sweep            the representative sweep (a few minutes)
//   bench_tomvik_sweep --all      every S, E, line length, misses and shape (by hand: long)
//   bench_tomvik_sweep --limit 30 --only "40 E9"   a time limit in seconds, keys by name
#include "optimiser/core/keyline.h"
#include "optimiser/core/run.h"
#include "tomvikhost.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

enum class Shape { Random, RepeatSome, RepeatAll, Core, NearCopies, Pool };

const char* shapeName(Shape shape) {
    switch (shape) {
        case Shape::Random:
            return "random";
        case Shape::RepeatSome:
            return "1 in 4 repeating";
        case Shape::RepeatAll:
            return "all repeating";
        case Shape::Core:
            return "shared core";
        case Shape::NearCopies:
            return "near-copies of 40";
        case Shape::Pool:
            return "pool of n+2";
    }
    return "";
}

struct Sweep {
    int s;
    int n;  // numbers a line
    int e;
    int t;
    Shape shape;
    int lines = 30001;

    std::string name() const {
        char text[160];
        std::snprintf(text, sizeof text, "%2d numbers, lines of %2d, E%-2d %d hiba, %d lines, %s",
                      s, n, e, t, lines, shapeName(shape));
        return text;
    }
};

std::vector<int> distinct(std::mt19937& rng, const std::vector<int>& from, int count) {
    std::vector<int> all = from;
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

std::vector<int> range(int lo, int hi) {
    std::vector<int> r;
    for (int v = lo; v <= hi; ++v) {
        r.push_back(v);
    }
    return r;
}

// One number of the line written twice in place of another.
void repeatOne(std::mt19937& rng, std::vector<int>& line) {
    if (line.size() < 2) {
        return;
    }
    std::uniform_int_distribution<std::size_t> at(0, line.size() - 1);
    const std::size_t from = at(rng);
    std::size_t to = at(rng);
    while (to == from) {
        to = at(rng);
    }
    line[to] = line[from];
}

// One number of the line replaced by a number from 1 to s that it does not hold.
void replaceOne(std::mt19937& rng, std::vector<int>& line, int s) {
    int v = 0;
    do {
        v = 1 + static_cast<int>(rng() % static_cast<unsigned>(s));
    } while (std::find(line.begin(), line.end(), v) != line.end());
    line[rng() % line.size()] = v;
}

QStringList makeKey(const Sweep& w, unsigned seed) {
    std::mt19937 rng(seed);
    const std::vector<int> all = range(1, w.s);
    std::vector<std::vector<int>> centres;
    for (int i = 0; i < 40; ++i) {
        centres.push_back(distinct(rng, all, w.n));
    }
    const std::vector<int> pool = distinct(rng, all, std::min(w.s, w.n + 2));
    QStringList key;
    for (int i = 0; i < w.lines; ++i) {
        std::vector<int> line;
        switch (w.shape) {
            case Shape::Random:
            case Shape::RepeatSome:
            case Shape::RepeatAll:
                line = distinct(rng, all, w.n);
                if (w.shape == Shape::RepeatAll || (w.shape == Shape::RepeatSome && i % 4 == 0)) {
                    repeatOne(rng, line);
                }
                break;
            case Shape::Core: {
                const int core = w.n / 2;
                line = range(1, core);
                const std::vector<int> rest = distinct(rng, range(core + 1, w.s), w.n - core);
                line.insert(line.end(), rest.begin(), rest.end());
                break;
            }
            case Shape::NearCopies: {
                line = centres[static_cast<std::size_t>(i % 40)];
                const int changes = 1 + static_cast<int>(rng() % 2);
                for (int c = 0; c < changes; ++c) {
                    replaceOne(rng, line, w.s);
                }
                break;
            }
            case Shape::Pool: {
                line = distinct(rng, pool, w.n);
                if (rng() % 8 == 0) {
                    replaceOne(rng, line, w.s);
                }
                break;
            }
        }
        std::sort(line.begin(), line.end());
        key.append(benchkeys::lineText(line));
    }
    return key;
}

// The run is stopped at the first event pass past the limit, as "Állj" would stop it.
class TimedHost final : public benchkeys::BenchHost {
  public:
    TimedHost(const QStringList& lines, Clock::time_point deadline)
        : BenchHost(lines), deadline_(deadline), last_(Clock::now()) {}
    void processEvents() override {
        BenchHost::processEvents();
        const auto now = Clock::now();
        longestGap = std::max(longestGap, std::chrono::duration<double>(now - last_).count());
        last_ = now;
        if (now >= deadline_) {
            setLeallit(1);
        }
    }

    // The longest time without an event pass, from the start of the run on.
    double longestGap = 0;

  private:
    Clock::time_point deadline_;
    Clock::time_point last_;
};

struct Outcome {
    double seconds = 0;
    double gap = 0;
    double megabytes = 0;
    int deleted = 0;
    int way = 0;
    bool stopped = false;
    bool failed = false;
};

Outcome runInChild(const Sweep& w, unsigned seed, double limit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {0, 0, 0, 0, false, true};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const QStringList key = makeKey(w, seed);
        const int szamdb = tomvik::markNumbers(key).szamdb;
        const auto start = Clock::now();
        TimedHost host(key, start + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(limit)));
        tomvik::IntervalPacer pacer;
        const tomvik::RunResult result = tomvik::fastRun(host, {w.e, w.t, szamdb}, pacer);
        Outcome o;
        o.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        o.gap = host.passes > 0 ? host.longestGap : 0;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        o.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        o.deleted = result.deleted;
        o.way = static_cast<int>(result.way);
        o.stopped = result.stopped;
        const ssize_t written = write(pipeEnds[1], &o, sizeof o);
        _exit(written == static_cast<ssize_t>(sizeof o) ? 0 : 1);
    }
    close(pipeEnds[1]);
    Outcome o;
    const ssize_t got = child > 0 ? read(pipeEnds[0], &o, sizeof o) : 0;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    o.failed = got != static_cast<ssize_t>(sizeof o) || !WIFEXITED(status);
    return o;
}

std::vector<Sweep> fullSweep() {
    std::vector<Sweep> sweep;
    const Shape shapes[] = {Shape::Random, Shape::RepeatSome, Shape::RepeatAll,
                            Shape::Core,   Shape::NearCopies, Shape::Pool};
    for (const Shape shape : shapes) {
        for (const int s : {25, 30, 35, 38, 40}) {
            for (int e = 6; e <= 10; ++e) {
                for (int t = 0; t <= 3; ++t) {
                    sweep.push_back({s, e, e, t, shape});
                    if (e != 7) {
                        sweep.push_back({s, 7, e, t, shape});
                    }
                }
            }
        }
    }
    return sweep;
}

// The keys the issue named as slow, each shape at the sizes where it is hardest, and the keys the
// older benchmark held.
std::vector<Sweep> representativeSweep() {
    std::vector<Sweep> sweep = {
        {40, 9, 9, 3, Shape::Random},
        {40, 7, 10, 3, Shape::Random},
        {35, 10, 10, 3, Shape::Random},
        {40, 8, 8, 3, Shape::Random},
        {30, 7, 10, 2, Shape::Random},
        {40, 7, 8, 1, Shape::Random},
        {40, 10, 10, 3, Shape::RepeatSome},
        {40, 10, 10, 3, Shape::RepeatAll},
        {40, 8, 8, 2, Shape::Random},
        {38, 8, 8, 3, Shape::Random},
        {35, 7, 9, 3, Shape::Random},
        {30, 9, 9, 2, Shape::Random},
        {40, 9, 9, 3, Shape::RepeatSome},
        {40, 8, 8, 3, Shape::RepeatAll},
        {35, 7, 10, 2, Shape::RepeatSome},
        {40, 10, 10, 3, Shape::Core},
        {40, 8, 8, 3, Shape::Core},
        {40, 7, 10, 3, Shape::NearCopies},
        {40, 9, 9, 3, Shape::NearCopies},
        {40, 8, 8, 3, Shape::Pool},
        {40, 7, 10, 3, Shape::Pool},
        {25, 7, 8, 2, Shape::Random},
        {25, 6, 6, 0, Shape::Random},
        {30, 10, 10, 0, Shape::Random},
        {40, 6, 6, 1, Shape::Random},
        {38, 10, 10, 2, Shape::Random},
        // The slowest of the whole sweep.
        {40, 10, 10, 3, Shape::Random},
        {38, 10, 10, 3, Shape::Random},
        {38, 10, 10, 3, Shape::RepeatSome},
        {30, 10, 10, 2, Shape::RepeatAll},
        {25, 6, 6, 3, Shape::Core},
    };
    sweep.push_back({40, 4, 8, 3, Shape::Random, 308});
    sweep.push_back({39, 4, 8, 2, Shape::Random, 311});
    return sweep;
}

}  // namespace

int main(int argc, char** argv) {
    bool all = false;
    double limit = 60;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all") == 0) {
            all = true;
        } else if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc) {
            limit = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        }
    }
    const std::vector<Sweep> sweep = all ? fullSweep() : representativeSweep();
    struct Row {
        std::string name;
        Outcome o;
    };
    std::vector<Row> rows;
    unsigned seed = 1000;
    for (const Sweep& w : sweep) {
        ++seed;
        const std::string name = w.name();
        if (!only.empty() && name.find(only) == std::string::npos) {
            continue;
        }
        const Outcome o = runInChild(w, seed, limit);
        std::printf("  %-62s %8.3f s %7.0f MB  %5d deleted  events %4.0f ms apart at most  %s%s\n",
                    name.c_str(), o.seconds, o.megabytes, o.deleted, o.gap * 1000,
                    tomvik::wayName(static_cast<tomvik::Way>(o.way)),
                    o.failed    ? "  FAILED"
                    : o.stopped ? "  (cut off at the limit)"
                                : "");
        std::fflush(stdout);
        rows.push_back({name, o});
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.o.seconds > b.o.seconds; });
    std::printf("\nslowest keys (goal: under 10 s, at most 1024 MB):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, rows.size()); ++i) {
        const Row& r = rows[i];
        std::printf("  %-62s %8.3f s %7.0f MB  events %4.0f ms apart at most  %s%s\n",
                    r.name.c_str(), r.o.seconds, r.o.megabytes, r.o.gap * 1000,
                    tomvik::wayName(static_cast<tomvik::Way>(r.o.way)),
                    r.o.stopped ? "  (cut off at the limit)" : "");
    }
    return 0;
}
