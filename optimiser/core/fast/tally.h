#pragma once

#include "optimiser/core/keyrows.h"

#include <cstdint>

namespace tomvik {

// The sets the rows cover, each counted once per row, up to bound (the sum stops there). When
// it is below the number of sets, some set has no coverer and no line can go.
std::uint64_t coveredTotal(const KeyRows& rows, int e, int q, std::uint64_t bound);

}  // namespace tomvik
