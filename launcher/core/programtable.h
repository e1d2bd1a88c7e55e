#pragma once

#include <QString>

#include <array>
#include <functional>

namespace zendra {

// One entry of the launcher's program table: program A while the first option of the tile's
// pair is selected (or always, without a pair), program B while the second one is.
struct ProgramEntry {
    int entry;
    const char* programA;
    const char* programB;  // nullptr without a pair
    int firstOption;       // Option1 element of the pair's first option; -1 without a pair
};

inline constexpr int kProgramtablaSize = 25;

// Entries 1 to 22 in entry order; tile i starts entry i + 1 (entry 11 has no tile).
const std::array<ProgramEntry, 22>& programTable();

// programtabla as the double-click fills it: entries 1 to 22 a backslash and the file name
// chosen by the option state, entries 0, 23 and 24 empty.
std::array<QString, kProgramtablaSize> fillProgramtabla(
    const std::function<bool(int option)>& optionSelected);

}  // namespace zendra
