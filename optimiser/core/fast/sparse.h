#pragma once

#include "optimiser/core/fast/engine.h"

#include <memory>

namespace tomvik {

// No table at all: each check is a depth-first walk over the numbers, keeping the lines that
// may still cover the sets below. Applies to every key.
std::unique_ptr<Engine> makeSparse(const KeyRows& rows, int e, int q);

}  // namespace tomvik
