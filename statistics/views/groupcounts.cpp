#include "statistics/views/groupcounts.h"

#include "controls/columns.h"
#include "controls/label.h"
#include "controls/listbox.h"

#include <algorithm>
#include <vector>

namespace orbex {

void lineUpGroupCounts(controls::ListBox& list, controls::Label& above, controls::Label& below,
                       int groups) {
    std::vector<controls::HeadingColumn> columns;
    for (int i = 0; i < 4; ++i) {
        columns.push_back({i, i + 0.5});
    }
    for (int k = 0; k < groups; ++k) {
        columns.push_back({7 + 2 * k, 7.5 + 2 * k});
    }
    // The headings span the rows, whose characters are wider than the caption's blanks.
    for (controls::Label* heading : {&above, &below}) {
        heading->resize(std::max(heading->width(), list.width()), heading->height());
    }
    // The serial, two blanks, and a blank and a digit for each group.
    controls::lineUpUnder(list, above, columns, 6 + 2 * groups);
    controls::placeHeading(below, list, columns);
}

}  // namespace orbex
