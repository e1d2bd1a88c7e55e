#include "optimiser/core/keyrows.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tomvik {

namespace {

struct BinomialTable {
    static constexpr int size = 128;
    std::array<std::array<std::uint64_t, size>, size> c{};
    BinomialTable() {
        constexpr auto top = std::numeric_limits<std::uint64_t>::max();
        for (int n = 0; n < size; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k) {
                const std::uint64_t a = c[n - 1][k - 1];
                const std::uint64_t b = c[n - 1][k];
                c[n][k] = a > top - b ? top : a + b;
            }
        }
    }
};

const BinomialTable& binomials() {
    static const BinomialTable table;
    return table;
}

}  // namespace

std::uint64_t binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n || n >= BinomialTable::size) {
        return 0;
    }
    return binomials().c[n][k];
}

KeyRows::KeyRows(const std::vector<int>& cells, int n, int szamdb)
    : rows_(n > 0 ? static_cast<int>(cells.size() / static_cast<std::size_t>(n)) : 0),
      s_(szamdb),
      stride_(static_cast<std::size_t>(szamdb) + 2) {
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
