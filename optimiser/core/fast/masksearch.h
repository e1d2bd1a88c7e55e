#pragma once

#include "optimiser/core/fast/engine.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tomvik {

// Whether the search applies: at most 64 numbers and at most 16 M masks, one per set of fewer
// numbers of a line than reach q.
bool maskSearchApplies(const KeyRows& rows, int q);

// Whether some set of E numbers is covered by no line, found by a depth-first search over bit
// masks; nullopt when stopped.
std::optional<bool> uncoveredSetExists(const KeyRows& rows, int e, int q, Ticker& ticker);

// Whether the checks apply too: the search applies, and each mask can name the lines it came
// from.
bool maskChecksApply(const KeyRows& rows, int q);

// The same search for the first question, and for each check a search for a set that the line
// alone covers: its own numbers first, then the others. Only where maskChecksApply.
std::unique_ptr<Engine> makeMaskChecks(const KeyRows& rows, int e, int q);

// An estimate of the mask lookups all the checks of the key take, from a few of its lines
// checked against the whole key: countTop when the sample passes its share of budget, nullopt
// when stopped. checks must come from makeMaskChecks.
std::optional<std::uint64_t> maskChecksWork(Engine& checks, int rows, int samples,
                                            std::uint64_t budget, Ticker& ticker);

}  // namespace tomvik
