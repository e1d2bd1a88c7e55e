#include "optimiser/core/fast/lastcoverers.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/slots.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace tomvik {

namespace {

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

    // stopped: whether a stop was asked for while the rows' subsets were gathered.
    LastTable(const KeyRows& rows, int e, int q, std::uint64_t total, Ticker& ticker, bool& stopped)
        : rows_(rows), e_(e), q_(q), total_(total) {
        rowStart_.assign(static_cast<std::size_t>(rows.rows()) + 1, 0);
        for (int r = 0; r < rows.rows() && inserts_ <= insertLimit; ++r) {
            if ((r & 255) == 255 && !ticker.poll()) {
                stopped = true;
                return;
            }
            members_.clear();
            for (int v = 1; v <= rows.s(); ++v) {
                if (rows.weight(r, v) > 0) {
                    members_.push_back(v);
                }
            }
            minimal(r, 0, 0, 0, std::numeric_limits<int>::max(), 0);
            rowStart_[r + 1] = pending_.size();
        }
    }

    // What fits() asks before the rows' subsets are counted.
    static bool mayFit(const KeyRows& rows, std::uint64_t total) {
        return rows.s() <= 64 && rows.rows() < 0xFFFF && total <= byteLimit / 8;
    }

    // Whether the table fits in memory and time; then everySetCovered may be called.
    bool fits() const { return work() <= liftLimit; }

    // The steps of the lift and of the lookups, past liftLimit when the tables would not fit in
    // memory.
    std::uint64_t work() const {
        if (!mayFit(rows_, total_) || inserts_ > insertLimit) {
            return countTop;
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
        return peak <= byteLimit ? steps : countTop;
    }

    std::optional<bool> everySetCovered(Ticker& ticker) override {
        Slots<std::uint16_t> level;
        if (low_ <= e_) {
            level.assign(static_cast<std::size_t>(binomial(rows_.s(), low_)), 0);
            if (!place(level, low_, ticker)) {
                return std::nullopt;
            }
            for (int k = low_ + 1; k <= e_; ++k) {
                Slots<std::uint16_t> next(static_cast<std::size_t>(binomial(rows_.s(), k)));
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
        Slots<std::uint32_t> fill(start_.begin(), start_.end() - 1);
        PerNumber<int> z{};
        for (int i = 0; i < e_; ++i) {
            z[i] = i + 1;
        }
        std::uint64_t members = e_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << e_) - 1;
        for (std::size_t i = 0; i < level.size(); ++i) {
            if ((i & 0xFFFFFU) == 0 && !ticker.poll()) {
                return std::nullopt;
            }
            sets_[fill[level[i]]++] = members;
            int j = 0;
            while (j + 1 < e_ && z[j] + 1 == z[j + 1]) {
                ++j;
            }
            members &= ~(std::uint64_t{1} << (z[j] - 1));
            ++z[j];
            members |= std::uint64_t{1} << (z[j] - 1) % 64;
            for (int k = 0; k < j; ++k) {
                members &= ~(std::uint64_t{1} << (z[k] - 1));
                z[k] = k + 1;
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
        const std::size_t from = start_[row + 1];
        const std::size_t to = start_[row + 2];
        for (std::size_t i = from; i < to; ++i) {
            if (!coveredByKept(sets_[i])) {
                // The line stays: its subsets now cover for it.
                for (std::size_t p = rowStart_[row]; p < rowStart_[row + 1]; ++p) {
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
                    rank + choose(v - 1, size + 1));
        }
    }

    // The rows' own subsets of size k; false when stopped.
    bool place(Slots<std::uint16_t>& level, int k, Ticker& ticker) const {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            if (p.size == k) {
                std::uint16_t& cell = level[p.rank];
                cell = std::max(cell, p.row);
            }
            if ((i & 0xFFFFFU) == 0 && !ticker.poll()) {
                return false;
            }
        }
        return true;
    }

    // next[Z] = the largest of level[Z without z] over the members z of each k-set Z.
    bool lift(const Slots<std::uint16_t>& level, Slots<std::uint16_t>& next, int k,
              Ticker& ticker) const {
        PerNumber<int> z{};
        // Z without member j has the rank of Z less off[j]: member j's own part and, for each
        // member above it, what moving down one place takes from its part.
        PerNumber<std::uint64_t> off{};
        PerNumber<std::uint64_t> above{};
        for (int i = 0; i < k; ++i) {
            z[i] = i + 1;
        }
        auto refresh = [&](int top) {
            for (int j = top; j >= 0; --j) {
                const int u = j;
                const int v = z[u];
                const std::uint64_t own = choose(v - 1, j + 1);
                off[u] = own + above[u + 1];
                above[u] = above[u + 1] + own - choose(v - 1, j);
            }
        };
        refresh(k - 1);
        const std::size_t count = next.size();
        const std::uint16_t* from = level.data();
        for (std::size_t rank = 0; rank < count; ++rank) {
            std::uint16_t best = 0;
            for (int j = 0; j < k; ++j) {
                best = std::max(best, from[rank - off[j]]);
            }
            next[rank] = best;
            // The next set in colex order.
            int j = 0;
            while (j + 1 < k && z[j] + 1 == z[j + 1]) {
                ++j;
            }
            ++z[j];
            for (int i = 0; i < j; ++i) {
                z[i] = i + 1;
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
        FixedSlots<int, 64> m{};
        int count = 0;
        for (std::uint64_t bits = set; bits != 0; bits &= bits - 1) {
            m[count++] = std::countr_zero(bits) + 1;
        }
        for (int k = std::min(low_, e_); k <= e_; ++k) {
            const auto& rows = kept_[k];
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
                layers[k] |= std::uint64_t{1} << (v - 1);
            }
        }
    }

    // A kept row (from 1) holding one of the set's k-subsets, 0 when none does.
    std::uint16_t anyKept(const Slots<std::uint16_t>& rows, const int* m, int k, int from,
                          int depth, std::uint64_t rank) const {
        for (int i = from; i <= e_ - (k - depth); ++i) {
            const std::uint64_t r = rank + choose(m[i] - 1, depth + 1);
            if (depth + 1 == k) {
                if (rows[r] != 0) {
                    return rows[r];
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
    Slots<int> members_;
    Slots<Pending> pending_;
    std::uint64_t inserts_ = 0;
    int low_ = std::numeric_limits<int>::max();
    Slots<std::uint32_t> start_;
    // Row r's subsets are pending_[rowStart_[r]] to pending_[rowStart_[r + 1] - 1].
    Slots<std::size_t> rowStart_;
    Slots<std::uint64_t> sets_;
    // For each subset size and subset, a line kept so far that holds it (from 1; 0 for none).
    Slots<Slots<std::uint16_t>> kept_;
    // The kept lines that covered the latest sets, as layers of bits, the latest first.
    std::array<std::array<std::uint64_t, 4>, 4> witnesses_{};
};

}  // namespace

std::unique_ptr<Engine> makeLastCoverers(const KeyRows& rows, int e, int q, std::uint64_t total,
                                         Ticker& ticker, bool& stopped, std::uint64_t* work) {
    if (!LastTable::mayFit(rows, total)) {
        return nullptr;
    }
    auto last = std::make_unique<LastTable>(rows, e, q, total, ticker, stopped);
    if (stopped || !last->fits()) {
        return nullptr;
    }
    if (work != nullptr) {
        *work = last->work();
    }
    return last;
}

}  // namespace tomvik
