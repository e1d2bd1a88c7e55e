#pragma once

#include "optimiser/core/fast/engine.h"

#include <cstdint>
#include <memory>

namespace tomvik {

// Each set's last covering line, lifted level by level from the lines' subsets; only the lines
// that stay walk their sets. nullptr when its tables would not fit in memory and time, or when a
// stop was asked for while they were sized (stopped is then set); else work, when given, gets
// an estimate of its steps.
std::unique_ptr<Engine> makeLastCoverers(const KeyRows& rows, int e, int q, std::uint64_t total,
                                         Ticker& ticker, bool& stopped,
                                         std::uint64_t* work = nullptr);

}  // namespace tomvik
