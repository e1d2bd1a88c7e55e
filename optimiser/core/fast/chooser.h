#pragma once

#include "optimiser/core/fast/engine.h"
#include "optimiser/core/run.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace tomvik {

// The first line's question, whether the whole key covers every set, and the engine for the
// checks that follow when it does; way tells how it was decided. nullopt when stopped.
std::optional<bool> decideCoverage(const KeyRows& rows, int e, int q, int t, Strategy strategy,
                                   std::size_t rankCache, std::unique_ptr<Engine>& engine, Way& way,
                                   Ticker& ticker);

}  // namespace tomvik
