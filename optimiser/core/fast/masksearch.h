#pragma once

#include "optimiser/core/keyrows.h"

#include <optional>

namespace tomvik {

// Whether the search applies: at most 64 numbers, lines without a repeated number, and at
// most 16 M masks, one per subset of q - 1 numbers.
bool maskSearchApplies(const KeyRows& rows, int q);

// Whether some set of E numbers is covered by no line, found by a depth-first search over bit
// masks; nullopt when stopped.
std::optional<bool> uncoveredSetExists(const KeyRows& rows, int e, int q, Ticker& ticker);

}  // namespace tomvik
