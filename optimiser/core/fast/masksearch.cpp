#include "optimiser/core/fast/masksearch.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/engine.h"
#include "optimiser/core/fast/slots.h"

#include <array>
#include <bit>
#include <vector>

namespace tomvik {

namespace {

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
        masks_.assign(static_cast<std::size_t>(choose(s_, p_)), 0);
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
    void addSubsets(const std::vector<int>& members, std::size_t from, int k, std::uint64_t rank,
                    std::uint64_t mask) {
        if (k == p_) {
            masks_[rank] |= mask;
            return;
        }
        for (std::size_t i = from; i + static_cast<std::size_t>(p_ - k) <= members.size(); ++i) {
            addSubsets(members, i + 1, k + 1, rank + choose(members[i] - 1, k + 1), mask);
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
                const std::uint64_t shift = choose(x - 1, p_);
                for (const std::uint64_t r : lists_[p_ - 1]) {
                    forbid |= masks_[r + shift];
                }
            }
            const std::uint64_t next = avail & ~forbid;
            if (countBits(next) < need - 1) {
                continue;
            }
            // The subsets of the chosen numbers with x added, each list keeping its old part.
            FixedSlots<std::size_t, 21> sizes{};
            for (int j = p_ - 1; j >= 1; --j) {
                auto& list = lists_[j];
                const auto& shorter = lists_[j - 1];
                sizes[j] = list.size();
                const std::uint64_t shift = choose(x - 1, j);
                const std::size_t n = shorter.size();
                for (std::size_t i = 0; i < n; ++i) {
                    list.push_back(shorter[i] + shift);
                }
            }
            const bool found = dfs(k + 1, next);
            for (int j = p_ - 1; j >= 1; --j) {
                lists_[j].resize(sizes[j]);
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
    Slots<std::uint64_t> masks_;
    // lists_[j]: the colex ranks of the j-subsets of the numbers chosen so far.
    Slots<Slots<std::uint64_t>> lists_;
    Ticker* ticker_ = nullptr;
    bool stopped_ = false;
};

}  // namespace

bool maskSearchApplies(const KeyRows& rows, int q) {
    return MaskSearch::applies(rows, q);
}

std::optional<bool> uncoveredSetExists(const KeyRows& rows, int e, int q, Ticker& ticker) {
    return MaskSearch(rows, e, q).uncoveredExists(ticker);
}

}  // namespace tomvik
