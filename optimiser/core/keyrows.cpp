/*
 * Turns the flat cells into per-row tables of weights, suffix sums and the largest weight, so that
 * the engines' bounds are plain lookups.
 */
#include "optimiser/core/keyrows.h"

#include <algorithm>

namespace tomvik {

KeyRows::KeyRows(const std::vector<int>& cells, int n, int szamdb)
    : rows_(n > 0 ? static_cast<int>(cells.size() / static_cast<std::size_t>(n)) : 0),
      s_(szamdb),
      stride_(static_cast<std::size_t>(szamdb) + 2) {
    // The stride leaves places 0 and S + 1 at zero, so suffix(row, S + 1) reads 0 when a walk has
    // passed the last number.
    weight_.assign(static_cast<std::size_t>(rows_) * stride_, 0);
    suffix_.assign(static_cast<std::size_t>(rows_) * stride_, 0);
    maxWeight_.assign(static_cast<std::size_t>(rows_), 0);
    for (int r = 0; r < rows_; ++r) {
        for (int j = 0; j < n; ++j) {
            const int v = cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(n) +
                                static_cast<std::size_t>(j)];
            if (v >= 1 && v <= s_) {
                ++weight_[index(r, v)];
            }
        }
        int sum = 0;
        int top = 0;
        // Downwards, so each sum covers v to S. With S = 5, a row 2, 2, 5 gets suffix 3 at 1 and
        // 2, 1 at 3 to 5, and maxWeight 2.
        for (int v = s_; v >= 1; --v) {
            const int w = weight_[index(r, v)];
            sum += w;
            top = std::max(top, w);
            suffix_[index(r, v)] = static_cast<std::uint32_t>(sum);
        }
        maxWeight_[static_cast<std::size_t>(r)] = static_cast<std::uint32_t>(top);
    }
}

std::vector<int> KeyRows::weights(int row) const {
    std::vector<int> result;
    for (int v = 1; v <= s_; ++v) {
        if (weight(row, v) > 0) {
            result.push_back(weight(row, v));
        }
    }
    return result;
}

}  // namespace tomvik
