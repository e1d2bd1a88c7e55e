#include "optimiser/keyline.h"
#include "optimiser/keyrows.h"
#include "optimiser/run.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Which lines a run deletes follows from counts of covering lines. With q = n - t, a set A is
// covered by a row still in the key when the row's weight in A (its columns holding a member
// of A) is at least q. Taking a line out can only uncover sets that the line itself covers,
// so: when the whole key leaves some set uncovered, no line is ever deleted; otherwise a line
// is deleted exactly when each set it covers has a second coverer still in the key.
namespace tomvik {

namespace {

// Tables of one count per set (indexed by its combinatorial rank) up to this size.
constexpr std::uint64_t denseLimit = 50'000'000;

enum class Visit { Continue, Found, Stop };

// Counts of sets can pass 64 bits (sets of 20 from 90): they saturate, so that a sum at the top
// never passes for a small one. The pigeonhole test then only concludes from exact sums.
constexpr std::uint64_t countTop = std::numeric_limits<std::uint64_t>::max();
std::uint64_t addCounts(std::uint64_t a, std::uint64_t b) {
    return a > countTop - b ? countTop : a + b;
}
std::uint64_t mulCounts(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > countTop / b ? countTop : a * b;
}

class Engine {
  public:
    virtual ~Engine() = default;
    // Whether every set is covered by the whole key; nullopt when stopped.
    virtual std::optional<bool> everySetCovered(Ticker& ticker) = 0;
    // Whether every set the row covers has another coverer in the key; nullopt when stopped.
    virtual std::optional<bool> canDelete(int row, Ticker& ticker) = 0;
    virtual void remove(int row) = 0;
};

// Walks the sets of E numbers from 1 to S that a row covers, in lexicographic order, with
// their colex ranks: each set arises once, as its members on the row plus the rest.
template <class F>
class CoveredSets {
  public:
    CoveredSets(const KeyRows& rows, int row, int e, int q, const std::vector<std::uint64_t>& c,
                F& f)
        : s_(rows.s()), e_(e), q_(q), maxW_(rows.maxWeight(row)), c_(c.data()), f_(f) {
        for (int v = 1; v <= s_ + 1; ++v) {
            w_[static_cast<std::size_t>(v)] = v <= s_ ? rows.weight(row, v) : 0;
            suffix_[static_cast<std::size_t>(v)] = v <= s_ ? rows.suffix(row, v) : 0;
        }
        next_[static_cast<std::size_t>(s_) + 1] = s_ + 1;
        next_[static_cast<std::size_t>(s_) + 2] = s_ + 1;
        for (int v = s_; v >= 1; --v) {
            next_[static_cast<std::size_t>(v)] =
                w_[static_cast<std::size_t>(v)] > 0 ? v : next_[static_cast<std::size_t>(v) + 1];
        }
    }

    Visit walk() { return e_ == 0 ? Visit::Continue : step(0, 1, 0, 0); }

  private:
    // The most weight r more members from v on can add.
    int reach(int v, int r) const {
        return std::min(suffix_[static_cast<std::size_t>(v)], r * maxW_);
    }
    std::uint64_t c(int v, int pos) const {
        return c_[static_cast<std::size_t>((v - 1) * (e_ + 1) + pos + 1)];
    }

    Visit step(int pos, int x, int wsum, std::uint64_t rank) {
        const int r = e_ - pos;
        const int last = s_ - r + 1;
        // Once a number off the row can no longer lead to a covered set, no later one can:
        // from there on only the row's own numbers are tried.
        bool rowOnly = false;
        for (int v = x; v <= last; v = rowOnly ? next_[static_cast<std::size_t>(v) + 1] : v + 1) {
            if (wsum + reach(v, r) < q_) {
                break;
            }
            const int wv = w_[static_cast<std::size_t>(v)];
            const int nw = wsum + wv;
            if (r == 1) {
                if (nw >= q_) {
                    const Visit res = f_(rank + c(v, pos));
                    if (res != Visit::Continue) {
                        return res;
                    }
                } else if (wv == 0) {
                    rowOnly = true;
                }
                continue;
            }
            if (nw + reach(v + 1, r - 1) < q_) {
                rowOnly = rowOnly || wv == 0;
                continue;
            }
            const Visit res = step(pos + 1, v + 1, nw, rank + c(v, pos));
            if (res != Visit::Continue) {
                return res;
            }
        }
        return Visit::Continue;
    }

    const int s_;
    const int e_;
    const int q_;
    const int maxW_;
    const std::uint64_t* c_;
    F& f_;
    std::array<int, 130> w_{};
    std::array<int, 130> suffix_{};
    // The row's first number from v on (S + 1 when none).
    std::array<int, 131> next_{};
};

// How many sets a row covers, from the sizes and weights of its members in a set.
std::uint64_t coveredCount(const KeyRows& rows, int row, int e, int q) {
    const std::vector<int> ws = rows.weights(row);
    const int d = static_cast<int>(ws.size());
    const int rest = rows.s() - d;
    std::uint64_t sum = 0;
    if (std::all_of(ws.begin(), ws.end(), [](int w) { return w == 1; })) {
        for (int b = q; b <= std::min(d, e); ++b) {
            sum = addCounts(sum, mulCounts(binomial(d, b), binomial(rest, e - b)));
        }
        return sum;
    }
    // cnt[b][w]: subsets of b members with weight w, weights from q on counted as q.
    std::vector<std::uint64_t> cnt(static_cast<std::size_t>((e + 1) * (q + 1)), 0);
    auto at = [&](int b, int w) -> std::uint64_t& {
        return cnt[static_cast<std::size_t>(b * (q + 1) + w)];
    };
    at(0, 0) = 1;
    for (int i = 0; i < d; ++i) {
        for (int b = std::min(i + 1, e); b >= 1; --b) {
            for (int w = q; w >= 0; --w) {
                std::uint64_t& target = at(b, std::min(q, w + ws[static_cast<std::size_t>(i)]));
                target = addCounts(target, at(b - 1, w));
            }
        }
    }
    for (int b = 0; b <= std::min(d, e); ++b) {
        sum = addCounts(sum, mulCounts(at(b, q), binomial(rest, e - b)));
    }
    return sum;
}

// The sets the rows cover, each counted once per row, up to bound (the sum stops there).
std::uint64_t coveredTotal(const KeyRows& rows, int e, int q, std::uint64_t bound) {
    std::uint64_t sum = 0;
    // Rows without repeated numbers cover a count that depends on their size alone.
    std::vector<std::uint64_t> plain(static_cast<std::size_t>(rows.s()) + 1, 0);
    std::vector<char> known(plain.size(), 0);
    std::map<std::vector<int>, std::uint64_t> repeated;
    for (int r = 0; r < rows.rows(); ++r) {
        int d = 0;
        bool single = true;
        for (int v = 1; v <= rows.s(); ++v) {
            const int w = rows.weight(r, v);
            d += w > 0 ? 1 : 0;
            single = single && w <= 1;
        }
        std::uint64_t count = 0;
        if (single) {
            if (!known[static_cast<std::size_t>(d)]) {
                known[static_cast<std::size_t>(d)] = 1;
                plain[static_cast<std::size_t>(d)] = coveredCount(rows, r, e, q);
            }
            count = plain[static_cast<std::size_t>(d)];
        } else {
            std::vector<int> ws = rows.weights(r);
            std::sort(ws.begin(), ws.end());
            auto it = repeated.find(ws);
            if (it == repeated.end()) {
                it = repeated.emplace(std::move(ws), coveredCount(rows, r, e, q)).first;
            }
            count = it->second;
        }
        sum = addCounts(sum, count);
        if (sum >= bound) {
            return bound;
        }
    }
    return sum;
}

template <class Count>
class DenseEngine final : public Engine {
  public:
    DenseEngine(const KeyRows& rows, int e, int q, std::uint64_t total, std::size_t cacheLimit)
        : rows_(rows), e_(e), q_(q), total_(total), cacheLimit_(cacheLimit) {
        c_.resize(static_cast<std::size_t>(rows.s() + 1) * (e + 1));
        for (int v = 0; v <= rows.s(); ++v) {
            for (int k = 0; k <= e; ++k) {
                c_[static_cast<std::size_t>(v * (e + 1) + k)] = binomial(v, k);
            }
        }
    }

    std::optional<bool> everySetCovered(Ticker& ticker) override {
        counts_.assign(static_cast<std::size_t>(total_), 0);
        // Ranks below 2^32 fit the cache; it is dropped once it would grow past its limit.
        bool caching = cacheLimit_ > 0 && total_ <= std::numeric_limits<std::uint32_t>::max() &&
                       coveredTotal(rows_, e_, q_, cacheLimit_ + 1) <= cacheLimit_;
        start_.assign(caching ? static_cast<std::size_t>(rows_.rows()) + 1 : 0, 0);
        cache_.clear();
        unsigned leaves = 0;
        auto add = [&](std::uint64_t rank) {
            ++counts_[rank];
            if (caching) {
                if (cache_.size() < cacheLimit_) {
                    cache_.push_back(static_cast<std::uint32_t>(rank));
                } else {
                    caching = false;
                }
            }
            return (++leaves & 4095U) != 0 || ticker.poll() ? Visit::Continue : Visit::Stop;
        };
        for (int r = 0; r < rows_.rows(); ++r) {
            if (!ticker.tick() || walk(r, add) == Visit::Stop) {
                return std::nullopt;
            }
            if (caching) {
                start_[static_cast<std::size_t>(r) + 1] = cache_.size();
            }
        }
        if (!caching) {
            start_.clear();
            cache_.clear();
            cache_.shrink_to_fit();
        }
        for (std::size_t i = 0; i < counts_.size(); ++i) {
            if (counts_[i] == 0) {
                return false;
            }
            if ((i & 0xFFFFU) == 0 && !ticker.poll()) {
                return std::nullopt;
            }
        }
        return true;
    }

    std::optional<bool> canDelete(int row, Ticker& ticker) override {
        if (!start_.empty()) {
            const std::size_t end = start_[static_cast<std::size_t>(row) + 1];
            for (std::size_t i = start_[static_cast<std::size_t>(row)]; i < end; ++i) {
                if (counts_[cache_[i]] == 1) {
                    return false;
                }
                if ((i & 0xFFFFU) == 0 && !ticker.poll()) {
                    return std::nullopt;
                }
            }
            return true;
        }
        unsigned leaves = 0;
        found_.clear();
        foundRow_ = -1;
        auto check = [&](std::uint64_t rank) {
            if (counts_[rank] == 1) {
                return Visit::Found;
            }
            found_.push_back(rank);
            return (++leaves & 4095U) != 0 || ticker.poll() ? Visit::Continue : Visit::Stop;
        };
        switch (walk(row, check)) {
            case Visit::Found:
                return false;
            case Visit::Stop:
                return std::nullopt;
            case Visit::Continue:
                break;
        }
        foundRow_ = row;
        return true;
    }

    void remove(int row) override {
        if (!start_.empty()) {
            const std::size_t end = start_[static_cast<std::size_t>(row) + 1];
            for (std::size_t i = start_[static_cast<std::size_t>(row)]; i < end; ++i) {
                --counts_[cache_[i]];
            }
            return;
        }
        if (row == foundRow_) {
            for (const std::uint64_t rank : found_) {
                --counts_[rank];
            }
            foundRow_ = -1;
            return;
        }
        auto drop = [&](std::uint64_t rank) {
            --counts_[rank];
            return Visit::Continue;
        };
        walk(row, drop);
    }

  private:
    template <class F>
    Visit walk(int row, F& f) {
        return CoveredSets<F>(rows_, row, e_, q_, c_, f).walk();
    }

    const KeyRows& rows_;
    const int e_;
    const int q_;
    const std::uint64_t total_;
    const std::size_t cacheLimit_;
    std::vector<std::uint64_t> c_;
    std::vector<Count> counts_;
    // When they fit: the ranks of every row's sets, row r's from start_[r] to start_[r + 1].
    std::vector<std::uint32_t> cache_;
    std::vector<std::size_t> start_;
    // The ranks of the sets of the row last found deletable, for its removal.
    std::vector<std::uint64_t> found_;
    int foundRow_ = -1;
};

// For tables too large to hold: a depth-first walk over the numbers 1 to S that keeps, for each
// line that may still cover the sets below, its weight so far. A subtree is settled as soon as
// one line reaches q there; it holds an uncovered set when no line can.
class SparseEngine final : public Engine {
  public:
    SparseEngine(const KeyRows& rows, int e, int q)
        : rows_(rows),
          e_(e),
          q_(q),
          alive_(static_cast<std::size_t>(rows.rows()), 1),
          levels_(static_cast<std::size_t>(rows.s()) + 2) {}

    std::optional<bool> everySetCovered(Ticker& ticker) override { return search(-1, ticker); }
    std::optional<bool> canDelete(int row, Ticker& ticker) override { return search(row, ticker); }
    void remove(int row) override { alive_[static_cast<std::size_t>(row)] = 0; }

  private:
    struct Cand {
        int row;
        int hits;
    };

    // Every set (that the must row covers, when there is one) has a covering line in the key
    // other than the must row.
    std::optional<bool> search(int mustRow, Ticker& ticker) {
        auto& start = levels_[0];
        start.clear();
        for (int r = 0; r < rows_.rows(); ++r) {
            if (alive_[static_cast<std::size_t>(r)] && r != mustRow) {
                start.push_back({r, 0});
            }
        }
        mustRow_ = mustRow;
        ticker_ = &ticker;
        switch (step(0, 1, e_, 0)) {
            case Visit::Found:
                return false;
            case Visit::Stop:
                return std::nullopt;
            case Visit::Continue:
                break;
        }
        return true;
    }

    int bound(int row, int x, int r) const {
        return std::min(rows_.suffix(row, x), r * rows_.maxWeight(row));
    }

    Visit step(int depth, int x, int r, int mustHits) {
        auto& cands = levels_[static_cast<std::size_t>(depth)];
        std::size_t kept = 0;
        for (const Cand& c : cands) {
            if (c.hits >= q_) {
                return Visit::Continue;
            }
            if (c.hits + bound(c.row, x, r) >= q_) {
                cands[kept++] = c;
            }
        }
        cands.resize(kept);
        bool exact = true;
        if (mustRow_ >= 0) {
            if (mustHits + bound(mustRow_, x, r) < q_) {
                return Visit::Continue;
            }
            exact = mustHits >= q_ || rows_.maxWeight(mustRow_) <= 1;
        }
        if (cands.empty() && exact) {
            return Visit::Found;
        }
        if (r == 0) {
            return cands.empty() ? Visit::Found : Visit::Continue;
        }
        if (!ticker_->tick()) {
            return Visit::Stop;
        }
        auto& next = levels_[static_cast<std::size_t>(depth) + 1];
        next.clear();
        for (const Cand& c : cands) {
            next.push_back({c.row, c.hits + rows_.weight(c.row, x)});
        }
        const int mustWeight = mustRow_ >= 0 ? rows_.weight(mustRow_, x) : 0;
        Visit res = step(depth + 1, x + 1, r - 1, mustHits + mustWeight);
        if (res != Visit::Continue || rows_.s() - x < r) {
            return res;
        }
        next.assign(cands.begin(), cands.end());
        return step(depth + 1, x + 1, r, mustHits);
    }

    const KeyRows& rows_;
    const int e_;
    const int q_;
    std::vector<char> alive_;
    std::vector<std::vector<Cand>> levels_;
    int mustRow_ = -1;
    Ticker* ticker_ = nullptr;
};

}  // namespace

IntervalPacer::IntervalPacer(std::chrono::milliseconds interval)
    : interval_(interval), next_(std::chrono::steady_clock::now() + interval_) {}

bool IntervalPacer::due() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) {
        return false;
    }
    next_ = now + interval_;
    return true;
}

RunResult fastRun(RunHost& host, const RunParams& params, Pacer& pacer, Strategy strategy,
                  std::size_t rankCache) {
    const int bigN = host.lineCount();
    const int e = params.e;
    const int s = params.szamdb;
    if (bigN == 0 || s > 127 || e > 127) {
        return bigN == 0 ? RunResult{} : literalRun(host, params);
    }
    const int n = numberCount(host.line(0));
    const bool setsExist = e >= 1 && s >= e;
    const bool everyRowCovers = n <= params.t;
    const int q = n - params.t;

    std::unique_ptr<KeyRows> rows;
    if (setsExist && !everyRowCovers) {
        std::vector<int> cells;
        cells.reserve(static_cast<std::size_t>(bigN) * static_cast<std::size_t>(n));
        for (int r = 0; r < bigN; ++r) {
            const QString item = host.line(r);
            for (int j = 1; j <= n; ++j) {
                cells.push_back(numberAt(item, j).value_or(0));
            }
        }
        rows = std::make_unique<KeyRows>(cells, n, s);
    }
    std::unique_ptr<Engine> engine;
    std::optional<bool> everyCovered;
    Ticker ticker(host, pacer);

    RunResult result;
    int row = 0;
    for (int i = 0;; ++i) {
        if (i >= bigN) {
            break;
        }
        ++result.tested;
        if (i >= host.lineCount()) {
            break;
        }
        const QString line = host.line(i);
        if (line.isEmpty()) {
            break;
        }
        host.removeLine(i);
        host.setLeallit(0);

        std::optional<bool> deletable = true;
        if (setsExist) {
            if (!ticker.poll()) {
                deletable.reset();
            } else if (!everyRowCovers) {
                if (!everyCovered) {
                    const std::uint64_t total = binomial(s, e);
                    if (strategy == Strategy::Auto && coveredTotal(*rows, e, q, total) < total) {
                        everyCovered = false;
                    } else {
                        if (strategy != Strategy::Sparse && total <= denseLimit) {
                            if (bigN <= std::numeric_limits<std::uint16_t>::max()) {
                                engine = std::make_unique<DenseEngine<std::uint16_t>>(
                                    *rows, e, q, total, rankCache);
                            } else {
                                engine = std::make_unique<DenseEngine<std::uint32_t>>(
                                    *rows, e, q, total, rankCache);
                            }
                        } else {
                            engine = std::make_unique<SparseEngine>(*rows, e, q);
                        }
                        everyCovered = engine->everySetCovered(ticker);
                    }
                }
                if (!everyCovered) {
                    deletable.reset();
                } else if (!*everyCovered) {
                    deletable = false;
                } else {
                    deletable = engine->canDelete(row, ticker);
                }
            }
        }
        if (!deletable) {
            host.insertLine(line);
            result.stopped = true;
            return result;
        }

        host.haladas(result.tested);
        if (*deletable) {
            if (engine) {
                engine->remove(row);
            }
            ++result.deleted;
            host.showDeleted(result.deleted);
            --i;
        } else {
            host.insertLine(line);
        }
        ++row;
    }
    return result;
}

}  // namespace tomvik
