#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

namespace tomvik {

// What an optimiser run reads and changes of its window: the key list List1, the stop flag
// leallit, the progress procedure haladas and the deletion counter Label7.
class RunHost {
  public:
    virtual ~RunHost() = default;

    virtual int lineCount() const = 0;
    // The item at index; only called for 0 <= index < lineCount().
    virtual QString line(int index) const = 0;
    virtual void removeLine(int index) = 0;
    // Puts a line back at its sorted place.
    virtual void insertLine(const QString& text) = 0;

    // Lets pending window events in ("Állj", the pointer, the list double-clicks).
    virtual void processEvents() = 0;
    virtual int leallit() const = 0;
    virtual void setLeallit(int value) = 0;

    // Called once after the test of each line with the lines tested so far in this run.
    virtual void haladas(int tested) = 0;
    // The lines deleted so far in this run, shown at once.
    virtual void showDeleted(int deleted) = 0;
};

// The parameters of one run: E, the allowed misses t (t <= E - 2, checked by the caller) and
// the key's szamdb as loading counted it.
struct RunParams {
    int e = 0;
    int t = 0;
    int szamdb = 0;
};

// How a fast run reached its decisions.
enum class Way {
    Direct,      // nothing to weigh: no sets, every line covers, or the literal run itself
    Tally,       // the lines cover fewer sets than there are, so none can go
    Search,      // a depth-first search over bit masks found a set no line covers
    Last,        // each set's last covering line, lifted from the lines' subsets
    Lines,       // a bit per line, walking the numbers each set leaves out
    Table,       // a word per set: how many lines cover it and which one when it is one
    Counts,      // a count per set; each line's sets walked for its check
    Candidates,  // a depth-first search over the candidate lines for each check
    Masks,       // a depth-first search over bit masks for each check: a set the line alone covers
};
const char* wayName(Way way);

struct RunResult {
    bool stopped = false;  // "Állj": the line under test was put back
    int tested = 0;        // lines whose test began, the ending empty read included
    int deleted = 0;
    Way way = Way::Direct;
};

// The straightforward run: every set of E numbers from 1 to szamdb for every line, each set
// checked against every row of the key store, pending events let in once per set. Kept as the
// reference the fast run is compared with.
RunResult literalRun(RunHost& host, const RunParams& params);

// Decides when a fast run lets pending events in.
class Pacer {
  public:
    virtual ~Pacer() = default;
    virtual bool due() = 0;
};

// Due once every interval of a monotonic clock.
class IntervalPacer final : public Pacer {
  public:
    explicit IntervalPacer(std::chrono::milliseconds interval = std::chrono::milliseconds(20));
    bool due() override;

  private:
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point next_;
};

// Which way the fast run decides coverage; Auto picks the way of the least estimated work that
// fits in memory. The others force one way where it applies (Search, then Sparse for the
// checks, when every set is covered), Sparse where it does not.
enum class Strategy { Auto, Dense, Sparse, Table, Search, Last, Lines, Masks };

// How many covered sets a run may remember from its counting pass (4 bytes each), so that its
// later checks read them back instead of walking a line's sets again.
constexpr std::size_t defaultRankCache = 16'000'000;

// The same deleted lines, list changes, haladas calls, Label7 values and stop behaviour as
// literalRun, decided from counts of covering lines instead of scanning every set.
RunResult fastRun(RunHost& host, const RunParams& params, Pacer& pacer,
                  Strategy strategy = Strategy::Auto, std::size_t rankCache = defaultRankCache);

}  // namespace tomvik
