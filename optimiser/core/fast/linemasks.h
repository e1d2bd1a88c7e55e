#pragma once

#include "optimiser/core/fast/engine.h"

#include <memory>

namespace tomvik {

// A bit per line, walking the numbers each set leaves out, for keys of at most 512 lines over
// at most 64 numbers whose sets hold most of the numbers. nullptr for other keys; else work,
// when given, gets an estimate of its steps.
std::unique_ptr<Engine> makeLineMasks(const KeyRows& rows, int e, int q, int t,
                                      std::uint64_t* work = nullptr);

}  // namespace tomvik
