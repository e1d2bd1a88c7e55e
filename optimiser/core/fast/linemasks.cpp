#include "optimiser/core/fast/linemasks.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/slots.h"

#include <algorithm>
#include <bit>

namespace tomvik {

namespace {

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
            valid_[r / 64] |= std::uint64_t{1} << (r % 64);
        }
        // Misses before any number is left out: the row's columns off the numbers 1 to S.
        start_.assign(static_cast<std::size_t>(levels_) * w, 0);
        lines_.assign(static_cast<std::size_t>(s_ + 1) * static_cast<std::size_t>(levels_) * w, 0);
        for (int r = 0; r < rows_; ++r) {
            const std::uint64_t bit = std::uint64_t{1} << (r % 64);
            const int word = r / 64;
            const int off = q + t - rows.suffix(r, 1);
            for (int k = 1; k <= std::min(off, levels_); ++k) {
                start_[(k - 1) * words_ + word] |= bit;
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
            const int word = r / 64;
            if (rows.maxWeight(r) > 1) {
                heavy_[word] |= bit;
            }
            for (int v = 1; v <= s_; ++v) {
                const int weight = rows.weight(r, v);
                top_[v] = std::max(top_[v], std::min(weight, levels_));
                for (int k = 1; k <= std::min(rows.suffix(r, v), levels_); ++k) {
                    reach_[lineIndex(v, k) + word] |= bit;
                }
            }
        }
        numbers_.assign(static_cast<std::size_t>(rows_), 0);
        for (int r = 0; r < rows_; ++r) {
            for (int v = 1; v <= s_; ++v) {
                if (rows.weight(r, v) > 0) {
                    numbers_[r] |= std::uint64_t{1} << (v - 1);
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
        for (const std::uint64_t part : found_[bit]) {
            if ((part & ~self & kept_[block]) == 0) {
                kept_[block] |= self;
                return false;
            }
        }
        return true;
    }

    void remove(int) override {}

  private:
    // The words of the lines holding v that many times (or reaching k from v on, in reach_).
    int lineIndex(int v, int weight) const { return (v * levels_ + weight - 1) * words_; }
    // The words of the lines with at least k misses at a depth of the walk.
    const std::uint64_t* levelAt(int depth, int k) const {
        return state_.data() + (depth * levels_ + k - 1) * words_;
    }
    std::uint64_t* level(int depth, int k) {
        return state_.data() + (depth * levels_ + k - 1) * words_;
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
            const int u = i;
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
            for (int weight = 1; weight <= top_[v]; ++weight) {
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
        const int b = block_;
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
                for (int weight = 1; weight <= top_[v]; ++weight) {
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
            const int u = i;
            for (std::uint64_t tight = must_[u] & have[u] & ~more[u] & ~heavy_[u]; tight != 0;
                 tight &= tight - 1) {
                allowed &= numbers_[i * 64 + std::countr_zero(tight)];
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
            const std::uint64_t cover = ~top[i] & valid_[i];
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
            if ((~top[i] & must_[i]) != 0) {
                return;
            }
        }
        const std::uint64_t part = ~top[block_] & valid_[block_];
        auto& parts = found_[63 - std::countl_zero(part)];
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
    Slots<std::uint64_t> valid_;
    // Per level k (from 1 to t + 1): the lines with at least k misses, for no number left out.
    Slots<std::uint64_t> start_;
    // Per number and weight: the lines holding the number that many times.
    Slots<std::uint64_t> lines_;
    // Per depth and level: the lines with at least that many misses.
    Slots<std::uint64_t> state_;
    Slots<std::uint64_t> reach_;
    // The lines that hold a number more than once, and per number the most times a line does.
    Slots<std::uint64_t> heavy_;
    Slots<int> top_;
    // Per line, its numbers as bits.
    Slots<std::uint64_t> numbers_;
    Slots<std::uint64_t> kept_;
    Slots<std::uint64_t> must_;
    Slots<std::uint64_t> cover_;
    FixedSlots<Slots<std::uint64_t>, 64> found_{};
    std::size_t compactAt_ = 1 << 20;
    int block_ = -1;
    bool uncovered_ = false;
    bool stopped_ = false;
    bool finished_ = false;
    unsigned leaves_ = 0;
    Ticker* ticker_ = nullptr;
};

}  // namespace

std::unique_ptr<Engine> makeLineMasks(const KeyRows& rows, int e, int q, int t,
                                      std::uint64_t* work) {
    if (!LineMasks::applies(rows, e)) {
        return nullptr;
    }
    if (work != nullptr) {
        // A walk per block of 64 lines over the sets of numbers left out, a few words a step.
        const std::uint64_t blocks = (static_cast<std::uint64_t>(rows.rows()) + 63) / 64;
        *work = mulCounts(mulCounts(binomial(rows.s(), rows.s() - e), blocks),
                          static_cast<std::uint64_t>(t + 1) * blocks);
    }
    return std::make_unique<LineMasks>(rows, e, q, t);
}

}  // namespace tomvik
