#pragma once

#include "optimiser/core/fast/engine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tomvik {

// Tables of one count per set (indexed by its colex rank) up to this size.
constexpr std::uint64_t denseLimit = 50'000'000;

// A count of covering lines per set; each line's covered sets are walked for its check, or read
// back from up to rankCache ranks remembered by the first count.
std::unique_ptr<Engine> makeDense(const KeyRows& rows, int e, int q, std::uint64_t total,
                                  std::size_t rankCache);

}  // namespace tomvik
