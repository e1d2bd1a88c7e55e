#include "optimiser/core/fast/dense.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/slots.h"
#include "optimiser/core/fast/tally.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tomvik {

namespace {

// Walks the sets of E numbers from 1 to S that a row covers, in lexicographic order, with
// their colex ranks: each set arises once, as its members on the row plus the rest.
template <class F>
class CoveredSets {
  public:
    CoveredSets(const KeyRows& rows, int row, int e, int q, F& f)
        : s_(rows.s()), e_(e), q_(q), maxW_(rows.maxWeight(row)), f_(f) {
        for (int v = 1; v <= s_ + 1; ++v) {
            w_[v] = v <= s_ ? rows.weight(row, v) : 0;
            suffix_[v] = v <= s_ ? rows.suffix(row, v) : 0;
        }
        next_[s_ + 1] = s_ + 1;
        next_[s_ + 2] = s_ + 1;
        for (int v = s_; v >= 1; --v) {
            next_[v] = w_[v] > 0 ? v : next_[v + 1];
        }
    }

    Visit walk() { return e_ == 0 ? Visit::Continue : step(0, 1, 0, 0); }

  private:
    // The most weight r more members from v on can add.
    int reach(int v, int r) const { return std::min(suffix_[v], r * maxW_); }
    // What member pos + 1 of a set adds to its rank when it is v.
    static std::uint64_t c(int v, int pos) { return choose(v - 1, pos + 1); }

    Visit step(int pos, int x, int wsum, std::uint64_t rank) {
        const int r = e_ - pos;
        const int last = s_ - r + 1;
        // Once a number off the row can no longer lead to a covered set, no later one can:
        // from there on only the row's own numbers are tried.
        bool rowOnly = false;
        for (int v = x; v <= last; v = rowOnly ? next_[v + 1] : v + 1) {
            if (wsum + reach(v, r) < q_) {
                break;
            }
            const int wv = w_[v];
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
    F& f_;
    PerNumber<int> w_{};
    PerNumber<int> suffix_{};
    // The row's first number from v on (S + 1 when none).
    PerNumber<int> next_{};
};

template <class Count>
class DenseEngine final : public Engine {
  public:
    DenseEngine(const KeyRows& rows, int e, int q, std::uint64_t total, std::size_t cacheLimit)
        : rows_(rows), e_(e), q_(q), total_(total), cacheLimit_(cacheLimit) {}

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
                start_[r + 1] = cache_.size();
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
            const std::size_t end = start_[row + 1];
            for (std::size_t i = start_[row]; i < end; ++i) {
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
        const std::optional<bool> fine = noneFound(walk(row, check));
        foundRow_ = fine && *fine ? row : -1;
        return fine;
    }

    void remove(int row) override {
        if (!start_.empty()) {
            const std::size_t end = start_[row + 1];
            for (std::size_t i = start_[row]; i < end; ++i) {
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
        return CoveredSets<F>(rows_, row, e_, q_, f).walk();
    }

    const KeyRows& rows_;
    const int e_;
    const int q_;
    const std::uint64_t total_;
    const std::size_t cacheLimit_;
    Slots<Count> counts_;
    // When they fit: the ranks of every row's sets, row r's from start_[r] to start_[r + 1].
    Slots<std::uint32_t> cache_;
    Slots<std::size_t> start_;
    // The ranks of the sets of the row last found deletable, for its removal.
    std::vector<std::uint64_t> found_;
    int foundRow_ = -1;
};

}  // namespace

std::unique_ptr<Engine> makeDense(const KeyRows& rows, int e, int q, std::uint64_t total,
                                  std::size_t rankCache) {
    if (rows.rows() <= std::numeric_limits<std::uint16_t>::max()) {
        return std::make_unique<DenseEngine<std::uint16_t>>(rows, e, q, total, rankCache);
    }
    return std::make_unique<DenseEngine<std::uint32_t>>(rows, e, q, total, rankCache);
}

}  // namespace tomvik
