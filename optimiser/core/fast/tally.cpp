#include "optimiser/core/fast/tally.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/engine.h"
#include "optimiser/core/fast/slots.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tomvik {

namespace {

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
    Slots<std::uint64_t> cnt(static_cast<std::size_t>((e + 1) * (q + 1)), 0);
    auto at = [&](int b, int w) -> std::uint64_t& { return cnt[b * (q + 1) + w]; };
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

}  // namespace

// The sets the rows cover, each counted once per row, up to bound (the sum stops there).
std::uint64_t coveredTotal(const KeyRows& rows, int e, int q, std::uint64_t bound) {
    std::uint64_t sum = 0;
    // Rows without repeated numbers cover a count that depends on their size alone.
    Slots<std::uint64_t> plain(static_cast<std::size_t>(rows.s()) + 1, 0);
    Slots<char> known(plain.size(), 0);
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
            if (!known[d]) {
                known[d] = 1;
                plain[d] = coveredCount(rows, r, e, q);
            }
            count = plain[d];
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

}  // namespace tomvik
