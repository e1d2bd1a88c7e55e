#pragma once

#include "optimiser/core/keyrows.h"

#include <cstdint>
#include <limits>
#include <optional>

// Which lines a run deletes follows from counts of covering lines. With q = n - t, a set A is
// covered by a row still in the key when the row's weight in A (its columns holding a member
// of A) is at least q. Taking a line out can only uncover sets that the line itself covers,
// so: when the whole key leaves some set uncovered, no line is ever deleted; otherwise a line
// is deleted exactly when each set it covers has a second coverer still in the key.
namespace tomvik {

// One way of deciding coverage for the lines of a run, in the run's order.
class Engine {
  public:
    virtual ~Engine() = default;
    // Whether every set is covered by the whole key; nullopt when stopped.
    virtual std::optional<bool> everySetCovered(Ticker& ticker) = 0;
    // Whether every set the row covers has another coverer in the key; nullopt when stopped.
    virtual std::optional<bool> canDelete(int row, Ticker& ticker) = 0;
    // The row leaves the key for good.
    virtual void remove(int row) = 0;
};

// What a walk over sets does next.
enum class Visit { Continue, Found, Stop };

// The answer of a walk that looks for a set in the way: none found is yes, a stop nullopt.
inline std::optional<bool> noneFound(Visit end) {
    if (end == Visit::Stop) {
        return std::nullopt;
    }
    return end != Visit::Found;
}

// The bits set in a word, inline: without a processor flag for it, std::popcount is a call.
inline int countBits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Counts of sets can pass 64 bits (sets of 20 from 90): they saturate, so that a sum at the top
// never passes for a small one. The pigeonhole test then only concludes from exact sums.
constexpr std::uint64_t countTop = std::numeric_limits<std::uint64_t>::max();
inline std::uint64_t addCounts(std::uint64_t a, std::uint64_t b) {
    return a > countTop - b ? countTop : a + b;
}
inline std::uint64_t mulCounts(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > countTop / b ? countTop : a * b;
}

}  // namespace tomvik
