#include "optimiser/core/fast/masksearch.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/slots.h"

#include <algorithm>
#include <bit>
#include <vector>

// A set is covered by a row when it holds numbers of the row of weight q. Taking its members in
// increasing order, the member that first brings some row to q is x, and the members of that
// row before it form a set L of weight below q: L and x then cover. So for each set L of a row's
// numbers with weight below q, the mask of the row's other numbers x that bring L to q strikes
// x out once L is chosen: one mask per L, the union over the rows. Rows without repeated numbers
// give masks for their (q - 1)-subsets only.
namespace tomvik {

namespace {

constexpr std::uint64_t oneBit(int v) {
    return std::uint64_t{1} << (v - 1);
}

// The contributions of one row: for each set L of its numbers with weight below q whose mask is
// not empty, sink(size of L, colex rank of L, mask).
template <class Sink>
void rowMasks(const KeyRows& rows, int row, int q, Sink&& sink) {
    FixedSlots<int, 64> members{};
    FixedSlots<int, 64> weights{};
    int d = 0;
    std::uint64_t all = 0;
    for (int v = 1; v <= rows.s(); ++v) {
        if (rows.weight(row, v) > 0) {
            members[d] = v;
            weights[d] = rows.weight(row, v);
            ++d;
            all |= oneBit(v);
        }
    }
    if (rows.maxWeight(row) <= 1) {
        // Every (q - 1)-subset, with the rest of the row as its mask.
        if (d < q) {
            return;
        }
        const int k = q - 1;
        FixedSlots<int, 64> at{};
        for (int i = 0; i < k; ++i) {
            at[i] = i;
        }
        for (;;) {
            std::uint64_t rank = 0;
            std::uint64_t own = 0;
            for (int i = 0; i < k; ++i) {
                rank += choose(members[at[i]] - 1, i + 1);
                own |= oneBit(members[at[i]]);
            }
            sink(k, rank, all & ~own);
            int i = k - 1;
            while (i >= 0 && at[i] == d - k + i) {
                --i;
            }
            if (i < 0) {
                return;
            }
            ++at[i];
            for (int j = i + 1; j < k; ++j) {
                at[j] = at[j - 1] + 1;
            }
        }
    }
    // Repeated numbers: every set of weight below q, walked depth first. heavier[k]: the row's
    // numbers of weight at least k; suffix[i]: the weight of the members from i on.
    FixedSlots<std::uint64_t, 66> heavier{};
    FixedSlots<int, 65> suffix{};
    const int top = rows.maxWeight(row);
    for (int i = d - 1; i >= 0; --i) {
        suffix[i] = suffix[i + 1] + weights[i];
        for (int k = 1; k <= std::min(weights[i], 65); ++k) {
            heavier[k] |= oneBit(members[i]);
        }
    }
    auto walk = [&](auto&& self, int from, int size, int weight, std::uint64_t rank,
                    std::uint64_t own) -> void {
        if (weight + top >= q) {
            const std::uint64_t bits = heavier[std::max(1, q - weight)] & ~own;
            if (bits != 0) {
                sink(size, rank, bits);
            }
        }
        for (int i = from; i < d; ++i) {
            if (weight + suffix[i] < q - top) {
                break;  // no set from here on can come within one number of q
            }
            if (weight + weights[i] < q) {
                self(self, i + 1, size + 1, weight + weights[i],
                     rank + choose(members[i] - 1, size + 1), own | oneBit(members[i]));
            }
        }
    };
    walk(walk, 0, 0, 0, 0, 0);
}

// How many masks the key's rows may need: one per (q - 1)-subset, and one per smaller subset
// too when a line repeats a number.
std::uint64_t maskCount(const KeyRows& rows, int q) {
    bool repeated = false;
    for (int r = 0; r < rows.rows() && !repeated; ++r) {
        repeated = rows.maxWeight(r) > 1;
    }
    if (!repeated) {
        return binomial(rows.s(), q - 1);
    }
    std::uint64_t count = 0;
    for (int j = 0; j < q; ++j) {
        count += binomial(rows.s(), j);
    }
    return count;
}

// How many (row, L) contributions the key's rows give, up to bound.
std::uint64_t contributionCount(const KeyRows& rows, int q, std::uint64_t bound) {
    std::uint64_t count = 0;
    for (int r = 0; r < rows.rows() && count <= bound; ++r) {
        if (rows.maxWeight(r) <= 1) {
            int d = 0;
            for (int v = 1; v <= rows.s(); ++v) {
                d += rows.weight(r, v) > 0 ? 1 : 0;
            }
            count += d >= q ? binomial(d, q - 1) : 0;
        } else {
            rowMasks(rows, r, q, [&](int, std::uint64_t, std::uint64_t) { ++count; });
        }
    }
    return count;
}

constexpr std::uint64_t maskLimit = 16'000'000;
// The checks keep, for each L, the rows it came from (10 bytes each).
constexpr std::uint64_t contributionLimit = 40'000'000;

class MaskSearch final : public Engine {
  public:
    MaskSearch(const KeyRows& rows, int e, int q) : rows_(rows), s_(rows.s()), e_(e), q_(q) {
        lists_.resize(static_cast<std::size_t>(std::max(q - 1, 1)));
        all_ = s_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << s_) - 1;
    }

    // True when some set is covered by no row; nullopt when stopped.
    std::optional<bool> uncoveredExists(Ticker& ticker) {
        if (!ensureMasks(ticker)) {
            return std::nullopt;
        }
        ticker_ = &ticker;
        stopped_ = false;
        const bool found = rise(0, all_ & ~global());
        if (stopped_) {
            return std::nullopt;
        }
        return found;
    }

    std::optional<bool> everySetCovered(Ticker& ticker) override {
        const std::optional<bool> found = uncoveredExists(ticker);
        if (!found) {
            return std::nullopt;
        }
        return !*found;
    }

    std::optional<bool> canDelete(int row, Ticker& ticker) override {
        if (!ensureLists(ticker)) {
            return std::nullopt;
        }
        exclude(row);
        ticker_ = &ticker;
        stopped_ = false;
        const bool found = onlyBy(row);
        if (stopped_ || found) {
            restore();
        }
        if (stopped_) {
            return std::nullopt;
        }
        return !found;
    }

    void remove(int row) override {
        alive_[row] = 0;
        saved_.clear();  // the masks already leave the row out
    }

    // The mask lookups canDelete takes for a row, without changing anything; stops counting at
    // budget. nullopt when stopped.
    std::optional<std::uint64_t> probe(int row, std::uint64_t budget, Ticker& ticker) {
        if (!ensureMasks(ticker) || !ensureLists(ticker)) {
            return std::nullopt;
        }
        exclude(row);
        ticker_ = &ticker;
        stopped_ = false;
        lookups_ = 0;
        budget_ = budget;
        onlyBy(row);
        restore();
        const bool overBudget = budget_ != 0 && lookups_ > budget_;
        budget_ = 0;
        if (stopped_ && !overBudget) {
            return std::nullopt;
        }
        stopped_ = false;
        return lookups_;
    }

  private:
    // Builds the masks on first use, letting events in; false when a stop was asked for.
    bool ensureMasks(Ticker& ticker) {
        if (built_) {
            return true;
        }
        masks_.assign(static_cast<std::size_t>(q_), {});
        used_.assign(static_cast<std::size_t>(q_), 0);
        sizes_.clear();
        for (int r = 0; r < rows_.rows(); ++r) {
            rowMasks(rows_, r, q_, [&](int size, std::uint64_t rank, std::uint64_t bits) {
                maskAt(size, rank) |= bits;
            });
            if ((r & 255) == 255 && !ticker.poll()) {
                return false;
            }
        }
        for (int j = 0; j < q_; ++j) {
            if (used_[j]) {
                sizes_.push_back(j);
            }
        }
        built_ = true;
        return true;
    }

    std::uint64_t& maskAt(int size, std::uint64_t rank) {
        auto& level = masks_[size];
        if (level.empty()) {
            level.assign(static_cast<std::size_t>(binomial(s_, size)), 0);
            used_[size] = 1;
        }
        return level[rank];
    }
    std::uint64_t global() const { return used_[0] ? masks_[0][0] : 0; }

    bool spend() {
        if (budget_ != 0 && ++lookups_ > budget_) {
            stopped_ = true;
        }
        return !stopped_;
    }

    // The increasing search: k numbers chosen (lists_ holds their subsets' ranks), avail the
    // numbers above the last one that bring no row to q.
    bool rise(int k, std::uint64_t avail) {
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
        if (k == 0) {
            for (auto& list : lists_) {
                list.clear();
            }
            lists_[0].push_back(0);
        }
        while (countBits(avail) >= need) {
            const int x = std::countr_zero(avail) + 1;
            avail &= avail - 1;
            if (need == 1) {
                return true;
            }
            const std::uint64_t next = avail & ~forbidWith(x, k);
            if (countBits(next) < need - 1) {
                continue;
            }
            const bool found = extend(x, k, [&] { return rise(k + 1, next); });
            if (found || stopped_) {
                return found;
            }
        }
        return false;
    }

    // The masks of the new subsets with x on top of the k chosen numbers.
    std::uint64_t forbidWith(int x, int k) {
        std::uint64_t forbid = 0;
        for (const int j : sizes_) {
            if (j == 0 || j - 1 > k) {
                continue;
            }
            const std::uint64_t shift = choose(x - 1, j);
            const Slots<std::uint64_t>& level = masks_[j];
            for (const std::uint64_t r : lists_[j - 1]) {
                forbid |= level[r + shift];
                if (!spend()) {
                    return ~std::uint64_t{0};
                }
            }
        }
        return forbid;
    }

    // Adds x on top of the chosen numbers' subsets for the call, then takes it out again.
    template <class F>
    bool extend(int x, int k, F&& f) {
        FixedSlots<std::size_t, 130> sizes{};
        const int top = std::min(k + 1, static_cast<int>(lists_.size()) - 1);
        for (int j = top; j >= 1; --j) {
            auto& list = lists_[j];
            const auto& shorter = lists_[j - 1];
            sizes[j] = list.size();
            const std::uint64_t shift = choose(x - 1, j);
            const std::size_t n = shorter.size();
            for (std::size_t i = 0; i < n; ++i) {
                list.push_back(shorter[i] + shift);
            }
        }
        const bool found = f();
        for (int j = top; j >= 1; --j) {
            lists_[j].resize(sizes[j]);
        }
        return found;
    }

    // Builds, on the first check, the rows each mask came from; false when a stop was asked
    // for meanwhile (the lists are whole all the same).
    bool ensureLists(Ticker& ticker) {
        if (!start_.empty()) {
            return true;
        }
        bool going = true;
        alive_.assign(static_cast<std::size_t>(rows_.rows()), 1);
        start_.resize(static_cast<std::size_t>(q_));
        for (const int j : sizes_) {
            start_[j].assign(masks_[j].size() + 1, 0);
        }
        for (int r = 0; r < rows_.rows(); ++r) {
            rowMasks(rows_, r, q_, [&](int size, std::uint64_t rank, std::uint64_t) {
                ++start_[size][rank + 1];
            });
            going = ((r & 1023) != 0 || ticker.poll()) && going;
        }
        for (const int j : sizes_) {
            auto& s = start_[j];
            for (std::size_t i = 1; i < s.size(); ++i) {
                s[i] += s[i - 1];
            }
        }
        fromRow_.resize(static_cast<std::size_t>(q_));
        fromBits_.resize(static_cast<std::size_t>(q_));
        Slots<Slots<std::uint32_t>> fill(static_cast<std::size_t>(q_));
        for (const int j : sizes_) {
            fromRow_[j].assign(start_[j].back(), 0);
            fromBits_[j].assign(start_[j].back(), 0);
            fill[j].assign(start_[j].begin(), start_[j].end() - 1);
        }
        for (int r = 0; r < rows_.rows(); ++r) {
            rowMasks(rows_, r, q_, [&](int size, std::uint64_t rank, std::uint64_t bits) {
                const std::uint32_t at = fill[size][rank]++;
                fromRow_[size][at] = static_cast<std::uint16_t>(r);
                fromBits_[size][at] = bits;
            });
            going = ((r & 1023) != 0 || ticker.poll()) && going;
        }
        return going;
    }

    // The masks of the row's own sets without the row, the old ones kept for restore().
    void exclude(int row) {
        saved_.clear();
        rowMasks(rows_, row, q_, [&](int size, std::uint64_t rank, std::uint64_t) {
            std::uint64_t& mask = masks_[size][rank];
            saved_.push_back({size, rank, mask});
            std::uint64_t without = 0;
            for (std::uint32_t i = start_[size][rank]; i < start_[size][rank + 1]; ++i) {
                const int other = fromRow_[size][i];
                if (other != row && alive_[other]) {
                    without |= fromBits_[size][i];
                }
            }
            mask = without;
        });
    }
    void restore() {
        for (const Saved& s : saved_) {
            masks_[s.size][s.rank] = s.mask;
        }
        saved_.clear();
    }

    // Whether some set the row covers is covered by no other row: its numbers in the set (T,
    // of weight at least q) are chosen in increasing order first, then the rest (B) from the
    // numbers off the row.
    bool onlyBy(int row) {
        rowNumbers_.clear();
        rowWeights_.clear();
        rowBits_ = 0;
        for (int v = 1; v <= s_; ++v) {
            if (rows_.weight(row, v) > 0) {
                rowNumbers_.push_back(v);
                rowWeights_.push_back(rows_.weight(row, v));
                rowBits_ |= oneBit(v);
            }
        }
        rowSuffix_.assign(rowNumbers_.size() + 1, 0);
        for (int i = static_cast<int>(rowNumbers_.size()) - 1; i >= 0; --i) {
            rowSuffix_[i] = rowSuffix_[i + 1] + rowWeights_[i];
        }
        for (auto& list : lists_) {
            list.clear();
        }
        lists_[0].push_back(0);
        chosen_.clear();
        return pickT(0, 0, global());
    }

    bool pickT(int from, int weight, std::uint64_t forbid) {
        const int k = static_cast<int>(chosen_.size());
        if (weight >= q_ && pickB(k, all_ & ~rowBits_ & ~forbid, forbid)) {
            return true;
        }
        if (k == e_ || stopped_ || weight + rowSuffix_[from] < q_) {
            return false;
        }
        if (!ticker_->tick()) {
            stopped_ = true;
            return false;
        }
        for (int i = from; i < static_cast<int>(rowNumbers_.size()); ++i) {
            const int x = rowNumbers_[i];
            if ((forbid & oneBit(x)) != 0) {
                continue;  // some other row covers every set with these numbers
            }
            if (weight + rowSuffix_[i] < q_) {
                break;
            }
            const std::uint64_t more = forbidWith(x, k);
            chosen_.push_back(x);
            const bool found =
                extend(x, k, [&] { return pickT(i + 1, weight + rowWeights_[i], forbid | more); });
            chosen_.pop_back();
            if (found || stopped_) {
                return found;
            }
        }
        return false;
    }

    // The numbers off the row: chosen_ holds the set so far (sorted), avail the numbers that
    // bring no other row to q.
    bool pickB(int k, std::uint64_t avail, std::uint64_t forbid) {
        const int need = e_ - k;
        if (need == 0) {
            return true;
        }
        if (countBits(avail) < need || stopped_) {
            return false;
        }
        if (!ticker_->tick()) {
            stopped_ = true;
            return false;
        }
        while (countBits(avail) >= need) {
            const int b = std::countr_zero(avail) + 1;
            avail &= avail - 1;
            if (need == 1) {
                return true;
            }
            const std::uint64_t more = forbidAround(b, avail, need - 1);
            if (stopped_) {
                return false;
            }
            const std::uint64_t next = avail & ~more;
            if (countBits(next) < need - 1) {
                continue;
            }
            const auto at = std::lower_bound(chosen_.begin(), chosen_.end(), b);
            chosen_.insert(at, b);
            const bool found = pickB(k + 1, next, forbid | more);
            chosen_.erase(std::find(chosen_.begin(), chosen_.end(), b));
            if (found || stopped_) {
                return found;
            }
        }
        return false;
    }

    // The masks of every subset of the chosen numbers with b added, b anywhere among them; only
    // until fewer than atLeast numbers of avail are left out of them.
    std::uint64_t forbidAround(int b, std::uint64_t avail, int atLeast) {
        std::uint64_t forbid = 0;
        const int m = static_cast<int>(chosen_.size());
        for (const int j : sizes_) {
            if (j == 0 || j - 1 > m) {
                continue;
            }
            const Slots<std::uint64_t>& level = masks_[j];
            // Subsets of j - 1 chosen numbers: a member below b keeps its place, one above moves
            // up one place for b.
            auto walk = [&](auto&& self, int from, int taken, int below, std::uint64_t rank) {
                if (taken == j - 1) {
                    forbid |= level[rank + choose(b - 1, below + 1)];
                    return spend() && countBits(avail & ~forbid) >= atLeast;
                }
                for (int i = from; i <= m - (j - 1 - taken); ++i) {
                    const int a = chosen_[i];
                    const bool low = a < b;
                    const std::uint64_t part = choose(a - 1, taken + (low ? 1 : 2));
                    if (!self(self, i + 1, taken + 1, below + (low ? 1 : 0), rank + part)) {
                        return false;
                    }
                }
                return true;
            };
            if (!walk(walk, 0, 0, 0, 0)) {
                return stopped_ ? ~std::uint64_t{0} : forbid;
            }
        }
        return forbid;
    }

    struct Saved {
        int size;
        std::uint64_t rank;
        std::uint64_t mask;
    };

    const KeyRows& rows_;
    const int s_;
    const int e_;
    const int q_;
    std::uint64_t all_ = 0;
    // masks_[j][rank of L]: for each set L of j numbers, the numbers that bring some row to q.
    Slots<Slots<std::uint64_t>> masks_;
    Slots<char> used_;
    std::vector<int> sizes_;
    // lists_[j]: the colex ranks of the j-subsets of the numbers chosen so far.
    Slots<Slots<std::uint64_t>> lists_;
    // For the checks: per size and L, the rows it came from with their masks (start_[j][rank]
    // to start_[j][rank + 1]).
    Slots<Slots<std::uint32_t>> start_;
    Slots<Slots<std::uint16_t>> fromRow_;
    Slots<Slots<std::uint64_t>> fromBits_;
    Slots<char> alive_;
    std::vector<Saved> saved_;
    Slots<int> chosen_;
    Slots<int> rowNumbers_;
    Slots<int> rowWeights_;
    Slots<int> rowSuffix_;
    std::uint64_t rowBits_ = 0;
    bool built_ = false;
    Ticker* ticker_ = nullptr;
    bool stopped_ = false;
    std::uint64_t lookups_ = 0;
    std::uint64_t budget_ = 0;
};

}  // namespace

bool maskSearchApplies(const KeyRows& rows, int q) {
    return rows.s() <= 64 && q >= 1 && q <= 64 && maskCount(rows, q) <= maskLimit;
}

bool maskChecksApply(const KeyRows& rows, int q) {
    return maskSearchApplies(rows, q) && rows.rows() <= 0xFFFF &&
           contributionCount(rows, q, contributionLimit) <= contributionLimit;
}

std::optional<bool> uncoveredSetExists(const KeyRows& rows, int e, int q, Ticker& ticker) {
    return MaskSearch(rows, e, q).uncoveredExists(ticker);
}

std::unique_ptr<Engine> makeMaskChecks(const KeyRows& rows, int e, int q) {
    return std::make_unique<MaskSearch>(rows, e, q);
}

std::optional<std::uint64_t> maskChecksWork(Engine& checks, int rows, int samples,
                                            std::uint64_t budget, Ticker& ticker) {
    auto& search = static_cast<MaskSearch&>(checks);
    const int count = std::min(samples, rows);
    if (count == 0) {
        return 0;
    }
    // The sample's share of the budget.
    const std::uint64_t allowed = budget / static_cast<std::uint64_t>(rows) * count + 1;
    std::uint64_t sum = 0;
    for (int i = 0; i < count && sum < allowed; ++i) {
        const int row = static_cast<int>(static_cast<long long>(i) * rows / count);
        const std::optional<std::uint64_t> lookups = search.probe(row, allowed - sum, ticker);
        if (!lookups) {
            return std::nullopt;
        }
        sum += *lookups;
    }
    return sum >= allowed ? countTop : mulCounts(sum / count + 1, static_cast<std::uint64_t>(rows));
}

}  // namespace tomvik
