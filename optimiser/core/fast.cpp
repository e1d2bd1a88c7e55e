#include "optimiser/core/keyline.h"
#include "optimiser/core/keyrows.h"
#include "optimiser/core/run.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The bits set in a word, inline: without a processor flag for it, std::popcount is a call.
inline int countBits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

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

// The covered sets of one row, as runs of consecutive colex ranks. Members are chosen from the
// largest down; once the row's weight is reached, every choice of the smaller members is
// covered, and those sets are exactly one block of ranks.
class RowSets {
  public:
    RowSets(const KeyRows& rows, int row, int e, int q, const std::vector<std::uint64_t>& c)
        : e_(e), q_(q), maxW_(rows.maxWeight(row)), c_(c.data()) {
        const int s = rows.s();
        int sum = 0;
        int prev = 0;
        for (int v = 1; v <= s; ++v) {
            w_[static_cast<std::size_t>(v)] = rows.weight(row, v);
            sum += w_[static_cast<std::size_t>(v)];
            prefix_[static_cast<std::size_t>(v)] = sum;
            if (w_[static_cast<std::size_t>(v)] > 0) {
                prev = v;
            }
            prev_[static_cast<std::size_t>(v)] = prev;
        }
        top_ = s;
    }

    // run(base, count) for each block of ranks base to base + count - 1.
    template <class Run>
    void forEach(Run& run) const {
        if (e_ > 0) {
            go(e_ - 1, top_, q_, 0, run);
        }
    }

  private:
    std::uint64_t c(int v, int k) const {
        return c_[static_cast<std::size_t>(v) * static_cast<std::size_t>(e_ + 2) +
                  static_cast<std::size_t>(k)];
    }
    // The most weight k members from 1 to v can bring.
    int bound(int v, int k) const {
        return std::min(prefix_[static_cast<std::size_t>(v)], k * maxW_);
    }

    // Chooses member i (0-based, the members 0 to i still open) from i + 1 to hi.
    template <class Run>
    void go(int i, int hi, int need, std::uint64_t base, Run& run) const {
        if (need <= 0) {
            run(base, c(hi, i + 1));
            return;
        }
        if (i == 0) {
            for (int v = prev_[static_cast<std::size_t>(hi)]; v >= 1;
                 v = prev_[static_cast<std::size_t>(v) - 1]) {
                if (w_[static_cast<std::size_t>(v)] >= need) {
                    run(base + static_cast<std::uint64_t>(v - 1), 1);
                }
            }
            return;
        }
        bool rowOnly = false;
        for (int v = hi; v >= i + 1;) {
            const int wv = w_[static_cast<std::size_t>(v)];
            const int below = bound(v - 1, i);
            if (need - maxW_ > below) {
                break;
            }
            if (need - wv > below) {
                rowOnly = rowOnly || wv == 0;
            } else {
                go(i - 1, v - 1, need - wv, base + c(v - 1, i + 1), run);
            }
            v = rowOnly ? prev_[static_cast<std::size_t>(v) - 1] : v - 1;
        }
    }

    const int e_;
    const int q_;
    const int maxW_;
    const std::uint64_t* c_;
    int top_ = 0;
    std::array<int, 130> w_{};
    std::array<int, 130> prefix_{};
    // The largest member up to v (0 when none).
    std::array<int, 130> prev_{};
};

// Tables of one word per set up to this many sets (4 bytes each).
constexpr std::uint64_t tableLimit = 160'000'000;

// One word per set: the number of rows in the key that cover it (high half) and the xor of
// their row numbers (low half), so that a set left with one coverer names it. Each row keeps
// the count of sets only it covers: a row can go exactly when that count is 0, and only a
// removal walks the row's sets.
class SoleTable final : public Engine {
  public:
    SoleTable(const KeyRows& rows, int e, int q, std::uint64_t total)
        : rows_(rows), e_(e), q_(q), total_(total) {
        c_.resize(static_cast<std::size_t>(rows.s() + 1) * static_cast<std::size_t>(e + 2));
        for (int v = 0; v <= rows.s(); ++v) {
            for (int k = 0; k <= e + 1; ++k) {
                c_[static_cast<std::size_t>(v) * static_cast<std::size_t>(e + 2) +
                   static_cast<std::size_t>(k)] = binomial(v, k);
            }
        }
    }

    static bool fits(const KeyRows& rows, std::uint64_t total) {
        return total <= tableLimit && rows.rows() < 0x10000;
    }

    std::optional<bool> everySetCovered(Ticker& ticker) override {
        words_.assign(static_cast<std::size_t>(total_), 0);
        sole_.assign(static_cast<std::size_t>(rows_.rows()), 0);
        std::uint32_t* words = words_.data();
        for (int r = 0; r < rows_.rows(); ++r) {
            if (!ticker.poll()) {
                return std::nullopt;
            }
            const std::uint32_t id = static_cast<std::uint32_t>(r);
            auto add = [words, id](std::uint64_t base, std::uint64_t count) {
                for (std::uint64_t i = base; i < base + count; ++i) {
                    words[i] = (words[i] + 0x10000U) ^ id;
                }
            };
            RowSets(rows_, r, e_, q_, c_).forEach(add);
        }
        bool covered = true;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const std::uint32_t w = words_[i];
            if (w < 0x10000U) {
                covered = false;
                break;
            }
            if ((w >> 16) == 1) {
                ++sole_[w & 0xFFFFU];
            }
            if ((i & 0xFFFFFU) == 0 && !ticker.poll()) {
                return std::nullopt;
            }
        }
        if (!covered) {
            words_.clear();
            words_.shrink_to_fit();
        }
        return covered;
    }

    std::optional<bool> canDelete(int row, Ticker&) override {
        return sole_[static_cast<std::size_t>(row)] == 0;
    }

    void remove(int row) override {
        std::uint32_t* words = words_.data();
        std::uint32_t* sole = sole_.data();
        const std::uint32_t id = static_cast<std::uint32_t>(row);
        auto drop = [words, sole, id](std::uint64_t base, std::uint64_t count) {
            for (std::uint64_t i = base; i < base + count; ++i) {
                const std::uint32_t w = (words[i] - 0x10000U) ^ id;
                words[i] = w;
                if ((w >> 16) == 1) {
                    ++sole[w & 0xFFFFU];
                }
            }
        };
        RowSets(rows_, row, e_, q_, c_).forEach(drop);
    }

  private:
    const KeyRows& rows_;
    const int e_;
    const int q_;
    const std::uint64_t total_;
    std::vector<std::uint64_t> c_;
    std::vector<std::uint32_t> words_;
    std::vector<std::uint32_t> sole_;
};

// For each set, the last row that covers it, worked out level by level: a row covers a set
// exactly when the set holds one of the row's minimal subsets of weight q, so the last
// coverer of a set is the largest over its subsets one member smaller. A line stays exactly
// when it is the last coverer of some set that no line kept before it covers; only the lines
// that stay walk their sets, to mark them.
class LastTable final : public Engine {
  public:
    // Lifting past this many steps (sets times members) costs more than it saves; the subsets
    // the rows give are held until then.
    static constexpr std::uint64_t liftLimit = 600'000'000;
    static constexpr std::uint64_t insertLimit = 16'000'000;
    static constexpr std::uint64_t byteLimit = 640'000'000;

    LastTable(const KeyRows& rows, int e, int q, std::uint64_t total)
        : rows_(rows), e_(e), q_(q), total_(total) {
        c_.resize(static_cast<std::size_t>(rows.s() + 1) * static_cast<std::size_t>(e + 2));
        for (int v = 0; v <= rows.s(); ++v) {
            for (int k = 0; k <= e + 1; ++k) {
                c_[cIndex(v, k)] = binomial(v, k);
            }
        }
        rowStart_.assign(static_cast<std::size_t>(rows.rows()) + 1, 0);
        for (int r = 0; r < rows.rows() && inserts_ <= insertLimit; ++r) {
            members_.clear();
            for (int v = 1; v <= rows.s(); ++v) {
                if (rows.weight(r, v) > 0) {
                    members_.push_back(v);
                }
            }
            minimal(r, 0, 0, 0, std::numeric_limits<int>::max(), 0);
            rowStart_[static_cast<std::size_t>(r) + 1] = pending_.size();
        }
    }

    // What fits() asks before the rows' subsets are counted.
    static bool mayFit(const KeyRows& rows, std::uint64_t total) {
        return rows.s() <= 64 && rows.rows() < 0xFFFF && total <= byteLimit / 8;
    }

    // Whether the table fits in memory and time; then everySetCovered may be called.
    bool fits() const {
        if (!mayFit(rows_, total_) || inserts_ > insertLimit) {
            return false;
        }
        const std::uint64_t first = binomial(rows_.s(), std::min(low_, e_));
        std::uint64_t steps = inserts_ + first;
        std::uint64_t peak = 2 * first;
        for (int k = std::min(low_, e_) + 1; k <= e_; ++k) {
            steps += binomial(rows_.s(), k) * static_cast<std::uint64_t>(k);
            peak = std::max(peak, 2 * (binomial(rows_.s(), k - 1) + binomial(rows_.s(), k)));
        }
        peak = std::max(peak, 2 * total_) + 8 * total_ + pending_.size() * 16;
        // A set whose line stays is looked up by its subsets of every size the rows give.
        std::uint64_t lookups = 0;
        for (int k = std::min(low_, e_); k <= e_; ++k) {
            lookups += levelUsed(k) ? binomial(e_, k) : 0;
            peak += levelUsed(k) ? 2 * binomial(rows_.s(), k) : 0;
        }
        steps += mulCounts(lookups, total_ / 16);
        return steps <= liftLimit && peak <= byteLimit;
    }

    std::optional<bool> everySetCovered(Ticker& ticker) override {
        std::vector<std::uint16_t> level;
        if (low_ <= e_) {
            level.assign(static_cast<std::size_t>(binomial(rows_.s(), low_)), 0);
            if (!place(level, low_, ticker)) {
                return std::nullopt;
            }
            for (int k = low_ + 1; k <= e_; ++k) {
                std::vector<std::uint16_t> next(static_cast<std::size_t>(binomial(rows_.s(), k)));
                if (!lift(level, next, k, ticker) || !place(next, k, ticker)) {
                    return std::nullopt;
                }
                level = std::move(next);
            }
        } else {
            level.assign(static_cast<std::size_t>(total_), 0);
        }
        // Bucket the sets by their last coverer; a set without one leaves every line in.
        start_.assign(static_cast<std::size_t>(rows_.rows()) + 2, 0);
        for (std::size_t i = 0; i < level.size(); ++i) {
            if (level[i] == 0) {
                return false;
            }
            ++start_[level[i] + 1U];
            if ((i & 0xFFFFFU) == 0 && !ticker.poll()) {
                return std::nullopt;
            }
        }
        for (std::size_t r = 1; r < start_.size(); ++r) {
            start_[r] += start_[r - 1];
        }
        // Each set is kept as the mask of its members, walked in colex order.
        sets_.resize(static_cast<std::size_t>(total_));
        std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
        std::array<int, 130> z{};
        for (int i = 0; i < e_; ++i) {
            z[static_cast<std::size_t>(i)] = i + 1;
        }
        std::uint64_t members = e_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << e_) - 1;
        for (std::size_t i = 0; i < level.size(); ++i) {
            if ((i & 0xFFFFFU) == 0 && !ticker.poll()) {
                return std::nullopt;
            }
            sets_[fill[level[i]]++] = members;
            int j = 0;
            while (j + 1 < e_ &&
                   z[static_cast<std::size_t>(j)] + 1 == z[static_cast<std::size_t>(j) + 1]) {
                ++j;
            }
            members &= ~(std::uint64_t{1} << (z[static_cast<std::size_t>(j)] - 1));
            ++z[static_cast<std::size_t>(j)];
            members |= std::uint64_t{1} << (z[static_cast<std::size_t>(j)] - 1) % 64;
            for (int k = 0; k < j; ++k) {
                members &= ~(std::uint64_t{1} << (z[static_cast<std::size_t>(k)] - 1));
                z[static_cast<std::size_t>(k)] = k + 1;
                members |= std::uint64_t{1} << k;
            }
        }
        kept_.assign(static_cast<std::size_t>(e_) + 1, {});
        for (const Pending& p : pending_) {
            auto& rows = kept_[p.size];
            if (rows.empty()) {
                rows.assign(static_cast<std::size_t>(binomial(rows_.s(), p.size)), 0);
            }
        }
        return true;
    }

    std::optional<bool> canDelete(int row, Ticker&) override {
        // Bucket r + 1 holds the sets whose last coverer is row r.
        const std::size_t from = start_[static_cast<std::size_t>(row) + 1];
        const std::size_t to = start_[static_cast<std::size_t>(row) + 2];
        for (std::size_t i = from; i < to; ++i) {
            if (!coveredByKept(sets_[i])) {
                // The line stays: its subsets now cover for it.
                for (std::size_t p = rowStart_[static_cast<std::size_t>(row)];
                     p < rowStart_[static_cast<std::size_t>(row) + 1]; ++p) {
                    const Pending& sub = pending_[p];
                    kept_[sub.size][sub.rank] = sub.row;
                }
                return false;
            }
        }
        return true;
    }

    void remove(int) override {}

  private:
    bool levelUsed(int k) const {
        return std::any_of(pending_.begin(), pending_.end(),
                           [k](const Pending& p) { return p.size == k; });
    }

    std::size_t cIndex(int v, int k) const {
        return static_cast<std::size_t>(v) * static_cast<std::size_t>(e_ + 2) +
               static_cast<std::size_t>(k);
    }

    // The row's subsets that reach weight q and lose it without any one member.
    void minimal(int r, std::size_t from, int size, int weight, int lightest, std::uint64_t rank) {
        if (weight >= q_) {
            if (weight - lightest < q_ && size <= e_) {
                if (inserts_ < insertLimit) {
                    pending_.push_back({static_cast<std::uint32_t>(rank),
                                        static_cast<std::uint16_t>(r + 1),
                                        static_cast<std::uint8_t>(size)});
                }
                ++inserts_;
                low_ = std::min(low_, size);
            }
            return;
        }
        if (size == e_) {
            return;
        }
        for (std::size_t i = from; i < members_.size(); ++i) {
            const int v = members_[i];
            const int w = rows_.weight(r, v);
            minimal(r, i + 1, size + 1, weight + w, std::min(lightest, w),
                    rank + c_[cIndex(v - 1, size + 1)]);
        }
    }

    // The rows' own subsets of size k; false when stopped.
    bool place(std::vector<std::uint16_t>& level, int k, Ticker& ticker) const {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            if (p.size == k) {
                std::uint16_t& cell = level[static_cast<std::size_t>(p.rank)];
                cell = std::max(cell, p.row);
            }
            if ((i & 0xFFFFFU) == 0 && !ticker.poll()) {
                return false;
            }
        }
        return true;
    }

    // next[Z] = the largest of level[Z without z] over the members z of each k-set Z.
    bool lift(const std::vector<std::uint16_t>& level, std::vector<std::uint16_t>& next, int k,
              Ticker& ticker) const {
        std::array<int, 130> z{};
        // Z without member j has the rank of Z less off[j]: member j's own part and, for each
        // member above it, what moving down one place takes from its part.
        std::array<std::uint64_t, 131> off{};
        std::array<std::uint64_t, 131> above{};
        for (int i = 0; i < k; ++i) {
            z[static_cast<std::size_t>(i)] = i + 1;
        }
        auto refresh = [&](int top) {
            for (int j = top; j >= 0; --j) {
                const auto u = static_cast<std::size_t>(j);
                const int v = z[u];
                const std::uint64_t own = c_[cIndex(v - 1, j + 1)];
                off[u] = own + above[u + 1];
                above[u] = above[u + 1] + own - c_[cIndex(v - 1, j)];
            }
        };
        refresh(k - 1);
        const std::size_t count = next.size();
        const std::uint16_t* from = level.data();
        for (std::size_t rank = 0; rank < count; ++rank) {
            std::uint16_t best = 0;
            for (int j = 0; j < k; ++j) {
                best = std::max(best, from[rank - off[static_cast<std::size_t>(j)]]);
            }
            next[rank] = best;
            // The next set in colex order.
            int j = 0;
            while (j + 1 < k &&
                   z[static_cast<std::size_t>(j)] + 1 == z[static_cast<std::size_t>(j) + 1]) {
                ++j;
            }
            ++z[static_cast<std::size_t>(j)];
            for (int i = 0; i < j; ++i) {
                z[static_cast<std::size_t>(i)] = i + 1;
            }
            if (rank + 1 < count) {
                refresh(j);
            }
            if ((rank & 0xFFFFU) == 0 && !ticker.poll()) {
                return false;
            }
        }
        return true;
    }

    // Whether the set holds a subset that came from a line kept so far.
    bool coveredByKept(std::uint64_t set) {
        // Sets of one bucket tend to share covering lines: the last ones found are tried first.
        for (const auto& layers : witnesses_) {
            int hits = 0;
            for (const std::uint64_t layer : layers) {
                hits += countBits(layer & set);
            }
            if (hits >= q_) {
                return true;
            }
        }
        std::array<int, 64> m{};
        int count = 0;
        for (std::uint64_t bits = set; bits != 0; bits &= bits - 1) {
            m[static_cast<std::size_t>(count++)] = std::countr_zero(bits) + 1;
        }
        for (int k = std::min(low_, e_); k <= e_; ++k) {
            const auto& rows = kept_[static_cast<std::size_t>(k)];
            if (rows.empty()) {
                continue;
            }
            const std::uint16_t found = anyKept(rows, m.data(), k, 0, 0, 0);
            if (found != 0) {
                remember(found);
                return true;
            }
        }
        return false;
    }

    // Takes a kept row (numbered from 1) as the first to try: its numbers of weight at least
    // 1, 2, ... as layers of bits, so that its weight in a set is a sum of bit counts.
    void remember(std::uint16_t row) {
        const int r = row - 1;
        std::copy_backward(witnesses_.begin(), witnesses_.end() - 1, witnesses_.end());
        auto& layers = witnesses_[0];
        layers.fill(0);
        if (rows_.maxWeight(r) > static_cast<int>(layers.size())) {
            return;  // no bits at all: covers nothing here
        }
        for (int v = 1; v <= rows_.s(); ++v) {
            for (int k = 0; k < rows_.weight(r, v); ++k) {
                layers[static_cast<std::size_t>(k)] |= std::uint64_t{1} << (v - 1);
            }
        }
    }

    // A kept row (from 1) holding one of the set's k-subsets, 0 when none does.
    std::uint16_t anyKept(const std::vector<std::uint16_t>& rows, const int* m, int k, int from,
                          int depth, std::uint64_t rank) const {
        for (int i = from; i <= e_ - (k - depth); ++i) {
            const std::uint64_t r = rank + c_[cIndex(m[i] - 1, depth + 1)];
            if (depth + 1 == k) {
                if (rows[static_cast<std::size_t>(r)] != 0) {
                    return rows[static_cast<std::size_t>(r)];
                }
            } else {
                const std::uint16_t found = anyKept(rows, m, k, i + 1, depth + 1, r);
                if (found != 0) {
                    return found;
                }
            }
        }
        return 0;
    }

    struct Pending {
        std::uint32_t rank;
        std::uint16_t row;
        std::uint8_t size;
    };

    const KeyRows& rows_;
    const int e_;
    const int q_;
    const std::uint64_t total_;
    std::vector<std::uint64_t> c_;
    std::vector<int> members_;
    std::vector<Pending> pending_;
    std::uint64_t inserts_ = 0;
    int low_ = std::numeric_limits<int>::max();
    std::vector<std::uint32_t> start_;
    // Row r's subsets are pending_[rowStart_[r]] to pending_[rowStart_[r + 1] - 1].
    std::vector<std::size_t> rowStart_;
    std::vector<std::uint64_t> sets_;
    // For each subset size and subset, a line kept so far that holds it (from 1; 0 for none).
    std::vector<std::vector<std::uint16_t>> kept_;
    // The kept lines that covered the latest sets, as layers of bits, the latest first.
    std::array<std::array<std::uint64_t, 4>, 4> witnesses_{};
};

// For keys of few lines whose sets hold most of the numbers: a depth-first walk over the
// numbers a set leaves out, with a bit per line for each count of misses it has reached, so
// that each set's covering lines come out as one mask. Lines are decided in blocks of 64: a
// walk for each block collects, from the sets whose last coverer is in the block and which no
// line kept before the block covers, the block's part of their coverers; a line of the block
// stays when it is the last bit of such a part whose other bits are all lines deleted. The
// numbers are bits of one word, so S <= 64.
class LineMasks final : public Engine {
  public:
    static constexpr std::uint64_t leafLimit = 200'000'000;
    static constexpr std::uint64_t partLimit = 64'000'000;

    static bool applies(const KeyRows& rows, int e) {
        const int out = rows.s() - e;
        const std::uint64_t blocks = (static_cast<std::uint64_t>(rows.rows()) + 63) / 64;
        // A walk keeps at most one part of 8 bytes per set.
        return rows.s() <= 64 && out >= 0 && out <= e && blocks <= 8 &&
               binomial(rows.s(), out) <= partLimit &&
               mulCounts(binomial(rows.s(), out), blocks) <= leafLimit;
    }

    LineMasks(const KeyRows& rows, int e, int q, int t)
        : s_(rows.s()),
          m_(rows.s() - e),
          levels_(t + 1),
          words_((rows.rows() + 63) / 64),
          rows_(rows.rows()) {
        const std::size_t w = static_cast<std::size_t>(words_);
        valid_.assign(w, 0);
        for (int r = 0; r < rows_; ++r) {
            valid_[static_cast<std::size_t>(r) / 64] |= std::uint64_t{1} << (r % 64);
        }
        // Misses before any number is left out: the row's columns off the numbers 1 to S.
        start_.assign(static_cast<std::size_t>(levels_) * w, 0);
        lines_.assign(static_cast<std::size_t>(s_ + 1) * static_cast<std::size_t>(levels_) * w, 0);
        for (int r = 0; r < rows_; ++r) {
            const std::uint64_t bit = std::uint64_t{1} << (r % 64);
            const std::size_t word = static_cast<std::size_t>(r) / 64;
            const int off = q + t - rows.suffix(r, 1);
            for (int k = 1; k <= std::min(off, levels_); ++k) {
                start_[static_cast<std::size_t>(k - 1) * w + word] |= bit;
            }
            for (int v = 1; v <= s_; ++v) {
                const int weight = std::min(rows.weight(r, v), levels_);
                if (weight > 0) {
                    lines_[lineIndex(v, weight) + word] |= bit;
                }
            }
        }
        // reach_: per number v and count k, the lines whose weight from v to S is at least k.
        reach_.assign(static_cast<std::size_t>(s_ + 2) * static_cast<std::size_t>(levels_) * w, 0);
        heavy_.assign(w, 0);
        top_.assign(static_cast<std::size_t>(s_ + 1), 0);
        for (int r = 0; r < rows_; ++r) {
            const std::uint64_t bit = std::uint64_t{1} << (r % 64);
            const std::size_t word = static_cast<std::size_t>(r) / 64;
            if (rows.maxWeight(r) > 1) {
                heavy_[word] |= bit;
            }
            for (int v = 1; v <= s_; ++v) {
                const int weight = rows.weight(r, v);
                top_[static_cast<std::size_t>(v)] =
                    std::max(top_[static_cast<std::size_t>(v)], std::min(weight, levels_));
                for (int k = 1; k <= std::min(rows.suffix(r, v), levels_); ++k) {
                    reach_[lineIndex(v, k) + word] |= bit;
                }
            }
        }
        numbers_.assign(static_cast<std::size_t>(rows_), 0);
        for (int r = 0; r < rows_; ++r) {
            for (int v = 1; v <= s_; ++v) {
                if (rows.weight(r, v) > 0) {
                    numbers_[static_cast<std::size_t>(r)] |= std::uint64_t{1} << (v - 1);
                }
            }
        }
        state_.assign(static_cast<std::size_t>(m_ + 1) * static_cast<std::size_t>(levels_) * w, 0);
        kept_.assign(w, 0);
        must_.assign(w, 0);
        cover_.assign(w, 0);
    }

    std::optional<bool> everySetCovered(Ticker& ticker) override {
        if (!walk(0, ticker)) {
            return std::nullopt;
        }
        return !uncovered_;
    }

    std::optional<bool> canDelete(int row, Ticker& ticker) override {
        const int block = row / 64;
        if (block != block_ && !walk(block, ticker)) {
            return std::nullopt;
        }
        const int bit = row % 64;
        const std::uint64_t self = std::uint64_t{1} << bit;
        for (const std::uint64_t part : found_[static_cast<std::size_t>(bit)]) {
            if ((part & ~self & kept_[static_cast<std::size_t>(block)]) == 0) {
                kept_[static_cast<std::size_t>(block)] |= self;
                return false;
            }
        }
        return true;
    }

    void remove(int) override {}

  private:
    std::size_t lineIndex(int v, int weight) const {
        return (static_cast<std::size_t>(v) * static_cast<std::size_t>(levels_) +
                static_cast<std::size_t>(weight - 1)) *
               static_cast<std::size_t>(words_);
    }
    const std::uint64_t* levelAt(int depth, int k) const {
        return state_.data() +
               (static_cast<std::size_t>(depth) * static_cast<std::size_t>(levels_) +
                static_cast<std::size_t>(k - 1)) *
                   static_cast<std::size_t>(words_);
    }
    std::uint64_t* level(int depth, int k) {
        return state_.data() +
               (static_cast<std::size_t>(depth) * static_cast<std::size_t>(levels_) +
                static_cast<std::size_t>(k - 1)) *
                   static_cast<std::size_t>(words_);
    }

    bool walk(int block, Ticker& ticker) {
        block_ = block;
        ticker_ = &ticker;
        stopped_ = false;
        finished_ = false;
        for (auto& parts : found_) {
            parts.clear();
        }
        // The lines that must miss a set for it to count here: those kept before the block and
        // every line after it.
        for (int i = 0; i < words_; ++i) {
            const auto u = static_cast<std::size_t>(i);
            must_[u] = i < block ? kept_[u] : i > block ? valid_[u] : 0;
        }
        std::copy(start_.begin(), start_.end(), state_.begin());
        step(0, 1);
        if (stopped_) {
            block_ = -1;
            return false;
        }
        // Repeated parts only cost a look each; they are thinned out while collecting, when
        // many gather.
        return true;
    }

    // The misses of each line with number v left out too, from depth to depth + 1.
    void leaveOut(int depth, int v) {
        const std::size_t w = static_cast<std::size_t>(words_);
        for (int k = levels_; k >= 1; --k) {
            const std::uint64_t* old = level(depth, k);
            std::uint64_t* now = level(depth + 1, k);
            for (std::size_t i = 0; i < w; ++i) {
                now[i] = old[i];
            }
            for (int weight = 1; weight <= top_[static_cast<std::size_t>(v)]; ++weight) {
                const std::uint64_t* with = lines_.data() + lineIndex(v, weight);
                const std::uint64_t* below = weight >= k ? valid_.data() : level(depth, k - weight);
                for (std::size_t i = 0; i < w; ++i) {
                    now[i] |= below[i] & with[i];
                }
            }
        }
    }

    // Whether every line that must miss can still reach t + 1 misses with the numbers from
    // `from` on, `left` of them still to be left out.
    bool feasible(int depth, int from, int left) {
        const std::size_t w = static_cast<std::size_t>(words_);
        for (int k = 1; k <= levels_; ++k) {
            // The lines k misses short: at least levels_ - k misses, not levels_ - k + 1.
            const std::uint64_t* have = k == levels_ ? valid_.data() : level(depth, levels_ - k);
            const std::uint64_t* more = level(depth, levels_ - k + 1);
            const std::uint64_t* reach = reach_.data() + lineIndex(from, k);
            for (std::size_t i = 0; i < w; ++i) {
                const std::uint64_t shortOf = must_[i] & have[i] & ~more[i];
                if ((shortOf & ~reach[i]) != 0 || (k > left && (shortOf & ~heavy_[i]) != 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    void step(int depth, int from) {
        const std::size_t b = static_cast<std::size_t>(block_);
        const std::uint64_t* top = level(depth, levels_);
        if (block_ > 0 && (~top[b] & valid_[b]) == 0) {
            return;  // no line of the block covers any set below
        }
        if (!feasible(depth, from, m_ - depth)) {
            return;
        }
        if (depth == m_) {
            leaf(top);
            return;
        }
        if (!ticker_->tick()) {
            stopped_ = true;
            return;
        }
        const std::uint64_t allowed = candidates(depth, from, m_ - depth);
        if (countBits(allowed) < m_ - depth) {
            return;
        }
        if (depth + 1 == m_) {
            // The last number left out: only the top level matters.
            const std::size_t w = static_cast<std::size_t>(words_);
            for (std::uint64_t bits = allowed; bits != 0 && !stopped_ && !finished_;
                 bits &= bits - 1) {
                const int v = std::countr_zero(bits) + 1;
                for (std::size_t i = 0; i < w; ++i) {
                    cover_[i] = top[i];
                }
                for (int weight = 1; weight <= top_[static_cast<std::size_t>(v)]; ++weight) {
                    const std::uint64_t* with = lines_.data() + lineIndex(v, weight);
                    const std::uint64_t* below =
                        weight >= levels_ ? valid_.data() : level(depth, levels_ - weight);
                    for (std::size_t i = 0; i < w; ++i) {
                        cover_[i] |= below[i] & with[i];
                    }
                }
                leaf(cover_.data());
            }
            return;
        }
        for (std::uint64_t bits = allowed; countBits(bits) >= m_ - depth && !stopped_ && !finished_;
             bits &= bits - 1) {
            const int v = std::countr_zero(bits) + 1;
            leaveOut(depth, v);
            step(depth + 1, v + 1);
        }
    }

    // The numbers from `from` on that may be left out next: a line that must miss and is as
    // many misses short as there are numbers left to leave out needs every one of them.
    std::uint64_t candidates(int depth, int from, int left) const {
        std::uint64_t allowed =
            s_ >= from ? (~std::uint64_t{0} >> (64 - (s_ - from + 1))) << (from - 1) : 0;
        if (left > levels_) {
            return allowed;
        }
        const std::uint64_t* have =
            left == levels_ ? valid_.data() : levelAt(depth, levels_ - left);
        const std::uint64_t* more = levelAt(depth, levels_ - left + 1);
        for (int i = 0; i < words_ && allowed != 0; ++i) {
            const auto u = static_cast<std::size_t>(i);
            for (std::uint64_t tight = must_[u] & have[u] & ~more[u] & ~heavy_[u]; tight != 0;
                 tight &= tight - 1) {
                allowed &= numbers_[static_cast<std::size_t>(i * 64 + std::countr_zero(tight))];
            }
        }
        return allowed;
    }

    void leaf(const std::uint64_t* top) {
        if ((++leaves_ & 4095U) == 0 && !ticker_->poll()) {
            stopped_ = true;
            return;
        }
        int last = -1;
        for (int i = words_ - 1; i >= 0; --i) {
            const std::uint64_t cover =
                ~top[static_cast<std::size_t>(i)] & valid_[static_cast<std::size_t>(i)];
            if (cover != 0) {
                last = i;
                break;
            }
        }
        if (last < 0) {
            uncovered_ = true;
            finished_ = block_ == 0;  // no line can go: nothing more to collect
            return;
        }
        if (last != block_) {
            return;
        }
        for (int i = 0; i < words_; ++i) {
            if ((~top[static_cast<std::size_t>(i)] & must_[static_cast<std::size_t>(i)]) != 0) {
                return;
            }
        }
        const std::uint64_t part =
            ~top[static_cast<std::size_t>(block_)] & valid_[static_cast<std::size_t>(block_)];
        auto& parts = found_[static_cast<std::size_t>(63 - std::countl_zero(part))];
        parts.push_back(part);
        if (parts.size() >= compactAt_) {
            std::sort(parts.begin(), parts.end());
            parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
            compactAt_ = std::max(compactAt_, 2 * parts.size());
        }
    }

    const int s_;
    const int m_;
    const int levels_;
    const int words_;
    const int rows_;
    std::vector<std::uint64_t> valid_;
    // Per level k (from 1 to t + 1): the lines with at least k misses, for no number left out.
    std::vector<std::uint64_t> start_;
    // Per number and weight: the lines holding the number that many times.
    std::vector<std::uint64_t> lines_;
    // Per depth and level: the lines with at least that many misses.
    std::vector<std::uint64_t> state_;
    std::vector<std::uint64_t> reach_;
    // The lines that hold a number more than once, and per number the most times a line does.
    std::vector<std::uint64_t> heavy_;
    std::vector<int> top_;
    // Per line, its numbers as bits.
    std::vector<std::uint64_t> numbers_;
    std::vector<std::uint64_t> kept_;
    std::vector<std::uint64_t> must_;
    std::vector<std::uint64_t> cover_;
    std::array<std::vector<std::uint64_t>, 64> found_{};
    std::size_t compactAt_ = 1 << 20;
    int block_ = -1;
    bool uncovered_ = false;
    bool stopped_ = false;
    bool finished_ = false;
    unsigned leaves_ = 0;
    Ticker* ticker_ = nullptr;
};

// Searches for a set of E numbers that no row covers, for rows of distinct numbers from 1 to
// S <= 64. The set is built in increasing order; once it holds q - 1 numbers of a row, the
// rest of that row is struck out: one mask per (q - 1)-subset, the union of the rows holding it.
class MaskSearch {
  public:
    static constexpr std::uint64_t maskLimit = 16'000'000;

    static bool applies(const KeyRows& rows, int q) {
        if (rows.s() > 64 || q < 1 || q > 21 || binomial(rows.s(), q - 1) > maskLimit) {
            return false;
        }
        for (int r = 0; r < rows.rows(); ++r) {
            if (rows.maxWeight(r) > 1) {
                return false;
            }
        }
        return true;
    }

    MaskSearch(const KeyRows& rows, int e, int q) : s_(rows.s()), e_(e), p_(q - 1) {
        c_.resize(static_cast<std::size_t>(s_ + 1) * static_cast<std::size_t>(p_ + 1));
        for (int v = 0; v <= s_; ++v) {
            for (int k = 0; k <= p_; ++k) {
                c_[index(v, k)] = binomial(v, k);
            }
        }
        masks_.assign(static_cast<std::size_t>(binomial(s_, p_)), 0);
        std::vector<int> members;
        for (int r = 0; r < rows.rows(); ++r) {
            std::uint64_t mask = 0;
            members.clear();
            for (int v = 1; v <= s_; ++v) {
                if (rows.weight(r, v) > 0) {
                    mask |= std::uint64_t{1} << (v - 1);
                    members.push_back(v);
                }
            }
            if (static_cast<int>(members.size()) >= q) {
                addSubsets(members, 0, 0, 0, mask);
            }
        }
        lists_.resize(static_cast<std::size_t>(p_));
    }

    // True when some set is covered by no row; nullopt when stopped.
    std::optional<bool> uncoveredExists(Ticker& ticker) {
        ticker_ = &ticker;
        stopped_ = false;
        for (auto& list : lists_) {
            list.clear();
        }
        if (p_ > 0) {
            lists_[0].push_back(0);
        }
        const std::uint64_t all = s_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << s_) - 1;
        const bool found = dfs(0, all & ~(p_ == 0 ? masks_[0] : 0));
        if (stopped_) {
            return std::nullopt;
        }
        return found;
    }

  private:
    std::size_t index(int v, int k) const {
        return static_cast<std::size_t>(v) * static_cast<std::size_t>(p_ + 1) +
               static_cast<std::size_t>(k);
    }

    void addSubsets(const std::vector<int>& members, std::size_t from, int k, std::uint64_t rank,
                    std::uint64_t mask) {
        if (k == p_) {
            masks_[static_cast<std::size_t>(rank)] |= mask;
            return;
        }
        for (std::size_t i = from; i + static_cast<std::size_t>(p_ - k) <= members.size(); ++i) {
            addSubsets(members, i + 1, k + 1, rank + c_[index(members[i] - 1, k + 1)], mask);
        }
    }

    // k numbers chosen; avail: the numbers above the last one that strike no row.
    bool dfs(int k, std::uint64_t avail) {
        const int need = e_ - k;
        if (countBits(avail) < need) {
            return false;
        }
        if (need == 0) {
            return true;
        }
        if (!ticker_->tick()) {
            stopped_ = true;
            return false;
        }
        while (countBits(avail) >= need) {
            const int bit = std::countr_zero(avail);
            const int x = bit + 1;
            avail &= avail - 1;
            if (need == 1) {
                return true;
            }
            std::uint64_t forbid = 0;
            if (p_ > 0) {
                const std::uint64_t shift = c_[index(x - 1, p_)];
                for (const std::uint64_t r : lists_[static_cast<std::size_t>(p_) - 1]) {
                    forbid |= masks_[static_cast<std::size_t>(r + shift)];
                }
            }
            const std::uint64_t next = avail & ~forbid;
            if (countBits(next) < need - 1) {
                continue;
            }
            // The subsets of the chosen numbers with x added, each list keeping its old part.
            std::array<std::size_t, 21> sizes{};
            for (int j = p_ - 1; j >= 1; --j) {
                auto& list = lists_[static_cast<std::size_t>(j)];
                const auto& shorter = lists_[static_cast<std::size_t>(j) - 1];
                sizes[static_cast<std::size_t>(j)] = list.size();
                const std::uint64_t shift = c_[index(x - 1, j)];
                const std::size_t n = shorter.size();
                for (std::size_t i = 0; i < n; ++i) {
                    list.push_back(shorter[i] + shift);
                }
            }
            const bool found = dfs(k + 1, next);
            for (int j = p_ - 1; j >= 1; --j) {
                lists_[static_cast<std::size_t>(j)].resize(sizes[static_cast<std::size_t>(j)]);
            }
            if (found || stopped_) {
                return found;
            }
        }
        return false;
    }

    const int s_;
    const int e_;
    const int p_;
    std::vector<std::uint64_t> c_;
    std::vector<std::uint64_t> masks_;
    // lists_[j]: the colex ranks of the j-subsets of the numbers chosen so far.
    std::vector<std::vector<std::uint64_t>> lists_;
    Ticker* ticker_ = nullptr;
    bool stopped_ = false;
};

// The first line's question, whether the whole key covers every set, and the engine for the
// checks that follow when it does.
std::optional<bool> decideCoverage(const KeyRows& rows, int e, int q, int t, Strategy strategy,
                                   std::size_t rankCache, std::unique_ptr<Engine>& engine, Way& way,
                                   Ticker& ticker) {
    const std::uint64_t total = binomial(rows.s(), e);
    const bool automatic = strategy == Strategy::Auto;
    if (automatic && coveredTotal(rows, e, q, total) < total) {
        way = Way::Tally;
        return false;
    }
    if ((automatic || strategy == Strategy::Last) && LastTable::mayFit(rows, total)) {
        auto last = std::make_unique<LastTable>(rows, e, q, total);
        if (last->fits()) {
            engine = std::move(last);
            way = Way::Last;
        }
    }
    if (!engine && (automatic || strategy == Strategy::Lines) && LineMasks::applies(rows, e)) {
        engine = std::make_unique<LineMasks>(rows, e, q, t);
        way = Way::Lines;
    }
    if (engine) {
        return engine->everySetCovered(ticker);
    }
    const bool table = SoleTable::fits(rows, total);
    // Walking every row's sets into the table costs their total; past this many, looking for
    // one set no row covers is tried first.
    constexpr std::uint64_t fillLimit = 400'000'000;
    const bool search =
        (strategy == Strategy::Search ||
         (automatic && (!table || coveredTotal(rows, e, q, fillLimit + 1) > fillLimit))) &&
        MaskSearch::applies(rows, q);
    if (search) {
        const std::optional<bool> found = MaskSearch(rows, e, q).uncoveredExists(ticker);
        if (!found) {
            return std::nullopt;
        }
        if (*found) {
            way = Way::Search;
            return false;
        }
    }
    if ((automatic || strategy == Strategy::Table) && table) {
        engine = std::make_unique<SoleTable>(rows, e, q, total);
        way = Way::Table;
    } else if ((automatic || strategy == Strategy::Dense || strategy == Strategy::Table) &&
               total <= denseLimit) {
        if (rows.rows() <= std::numeric_limits<std::uint16_t>::max()) {
            engine = std::make_unique<DenseEngine<std::uint16_t>>(rows, e, q, total, rankCache);
        } else {
            engine = std::make_unique<DenseEngine<std::uint32_t>>(rows, e, q, total, rankCache);
        }
        way = Way::Counts;
    } else {
        engine = std::make_unique<SparseEngine>(rows, e, q);
        way = Way::Candidates;
    }
    return engine->everySetCovered(ticker);
}

}  // namespace

const char* wayName(Way way) {
    switch (way) {
        case Way::Direct:
            return "direct";
        case Way::Tally:
            return "tally";
        case Way::Search:
            return "search";
        case Way::Last:
            return "last coverers";
        case Way::Lines:
            return "line masks";
        case Way::Table:
            return "table";
        case Way::Counts:
            return "counts";
        case Way::Candidates:
            return "candidates";
    }
    return "";
}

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
                    everyCovered = decideCoverage(*rows, e, q, params.t, strategy, rankCache,
                                                  engine, result.way, ticker);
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
