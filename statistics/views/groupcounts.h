#pragma once

namespace controls {
class Label;
class ListBox;
}  // namespace controls

namespace orbex {

// A list of group counts per draw between two headings "0000   0 1 2 ...": the serial under
// "0000", and group k's count, the line's character 7 + 2k, under the digit k at the same place
// of the caption, in the list's font of one width.
void lineUpGroupCounts(controls::ListBox& list, controls::Label& above, controls::Label& below,
                       int groups);

}  // namespace orbex
