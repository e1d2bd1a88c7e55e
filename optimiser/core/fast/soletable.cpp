#include "optimiser/core/fast/soletable.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/slots.h"

#include <algorithm>

namespace tomvik {

namespace {

// Tables of one word per set up to this many sets (4 bytes each).
constexpr std::uint64_t tableLimit = 160'000'000;

// The covered sets of one row, as runs of consecutive colex ranks. Members are chosen from the
// largest down; once the row's weight is reached, every choice of the smaller members is
// covered, and those sets are exactly one block of ranks.
class RowSets {
  public:
    RowSets(const KeyRows& rows, int row, int e, int q) : e_(e), q_(q), maxW_(rows.maxWeight(row)) {
        const int s = rows.s();
        int sum = 0;
        int prev = 0;
        for (int v = 1; v <= s; ++v) {
            w_[v] = rows.weight(row, v);
            sum += w_[v];
            prefix_[v] = sum;
            if (w_[v] > 0) {
                prev = v;
            }
            prev_[v] = prev;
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
    static std::uint64_t c(int v, int k) { return choose(v, k); }
    // The most weight k members from 1 to v can bring.
    int bound(int v, int k) const { return std::min(prefix_[v], k * maxW_); }

    // Chooses member i (0-based, the members 0 to i still open) from i + 1 to hi.
    template <class Run>
    void go(int i, int hi, int need, std::uint64_t base, Run& run) const {
        if (need <= 0) {
            run(base, c(hi, i + 1));
            return;
        }
        if (i == 0) {
            for (int v = prev_[hi]; v >= 1; v = prev_[v - 1]) {
                if (w_[v] >= need) {
                    run(base + static_cast<std::uint64_t>(v - 1), 1);
                }
            }
            return;
        }
        bool rowOnly = false;
        for (int v = hi; v >= i + 1;) {
            const int wv = w_[v];
            const int below = bound(v - 1, i);
            if (need - maxW_ > below) {
                break;
            }
            if (need - wv > below) {
                rowOnly = rowOnly || wv == 0;
            } else {
                go(i - 1, v - 1, need - wv, base + c(v - 1, i + 1), run);
            }
            v = rowOnly ? prev_[v - 1] : v - 1;
        }
    }

    const int e_;
    const int q_;
    const int maxW_;
    int top_ = 0;
    PerNumber<int> w_{};
    PerNumber<int> prefix_{};
    // The largest member up to v (0 when none).
    PerNumber<int> prev_{};
};

// One word per set: the number of rows in the key that cover it (high half) and the xor of
// their row numbers (low half), so that a set left with one coverer names it. Each row keeps
// the count of sets only it covers: a row can go exactly when that count is 0, and only a
// removal walks the row's sets.
class SoleTable final : public Engine {
  public:
    SoleTable(const KeyRows& rows, int e, int q, std::uint64_t total)
        : rows_(rows), e_(e), q_(q), total_(total) {}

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
            RowSets(rows_, r, e_, q_).forEach(add);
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

    std::optional<bool> canDelete(int row, Ticker&) override { return sole_[row] == 0; }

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
        RowSets(rows_, row, e_, q_).forEach(drop);
    }

  private:
    const KeyRows& rows_;
    const int e_;
    const int q_;
    const std::uint64_t total_;
    Slots<std::uint32_t> words_;
    Slots<std::uint32_t> sole_;
};

}  // namespace

bool soleTableFits(const KeyRows& rows, std::uint64_t total) {
    return total <= tableLimit && rows.rows() < 0x10000;
}

std::unique_ptr<Engine> makeSoleTable(const KeyRows& rows, int e, int q, std::uint64_t total) {
    return std::make_unique<SoleTable>(rows, e, q, total);
}

}  // namespace tomvik
