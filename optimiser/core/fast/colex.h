#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace tomvik {

// The binomial coefficients C(v, k) for v and k below 128, saturating at the largest 64-bit
// value, with C(v, k) = 0 for k > v. The engines number a set {a1 < ... < aE} by its colex rank
// C(a1 - 1, 1) + C(a2 - 1, 2) + ... + C(aE - 1, E), which runs from 0 to C(S, E) - 1.
class Binomials {
  public:
    static constexpr int size = 128;

    constexpr Binomials() {
        constexpr std::uint64_t top = ~std::uint64_t{0};
        for (int v = 0; v < size; ++v) {
            c_[at(v, 0)] = 1;
            for (int k = 1; k <= v; ++k) {
                const std::uint64_t a = c_[at(v - 1, k - 1)];
                const std::uint64_t b = c_[at(v - 1, k)];
                c_[at(v, k)] = a > top - b ? top : a + b;
            }
        }
    }

    // The engines read it for every set they walk: the range is checked in debug builds.
    std::uint64_t operator()(int v, int k) const {
        assert(v >= 0 && v < size && k >= 0 && k < size);
        return c_[at(v, k)];
    }

  private:
    static constexpr std::size_t at(int v, int k) {
        return static_cast<std::size_t>(v) * size + static_cast<std::size_t>(k);
    }

    std::array<std::uint64_t, static_cast<std::size_t>(size) * size> c_{};
};

// The one table every engine reads.
inline constexpr Binomials choose{};

// C(n, k) for any n and k: 0 outside 0 <= k <= n < 128.
inline std::uint64_t binomial(int n, int k) {
    return n < 0 || k < 0 || k > n || n >= Binomials::size ? 0 : choose(n, k);
}

}  // namespace tomvik
