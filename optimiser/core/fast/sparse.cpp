#include "optimiser/core/fast/sparse.h"

#include "optimiser/core/fast/slots.h"

#include <algorithm>

namespace tomvik {

namespace {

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
    void remove(int row) override { alive_[row] = 0; }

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
            if (alive_[r] && r != mustRow) {
                start.push_back({r, 0});
            }
        }
        mustRow_ = mustRow;
        ticker_ = &ticker;
        return noneFound(step(0, 1, e_, 0));
    }

    int bound(int row, int x, int r) const {
        return std::min(rows_.suffix(row, x), r * rows_.maxWeight(row));
    }

    Visit step(int depth, int x, int r, int mustHits) {
        auto& cands = levels_[depth];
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
        auto& next = levels_[depth + 1];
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
    Slots<char> alive_;
    Slots<Slots<Cand>> levels_;
    int mustRow_ = -1;
    Ticker* ticker_ = nullptr;
};

}  // namespace

std::unique_ptr<Engine> makeSparse(const KeyRows& rows, int e, int q) {
    return std::make_unique<SparseEngine>(rows, e, q);
}

}  // namespace tomvik
