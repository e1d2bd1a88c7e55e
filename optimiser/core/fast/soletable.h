#pragma once

#include "optimiser/core/fast/engine.h"

#include <cstdint>
#include <memory>

namespace tomvik {

// Whether a table of one word per set fits: at most 160 M sets (4 bytes each), row numbers in
// 16 bits.
bool soleTableFits(const KeyRows& rows, std::uint64_t total);

// One word per set: how many lines cover it and which one when it is one. Only for keys where
// soleTableFits.
std::unique_ptr<Engine> makeSoleTable(const KeyRows& rows, int e, int q, std::uint64_t total);

}  // namespace tomvik
