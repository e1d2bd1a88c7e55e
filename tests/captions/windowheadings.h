#pragma once

#include "tests/captions/columncheck.h"

namespace captiontest {

// The headings of a window that stand over columns of its lists or labels, each digit with
// what it heads; none for a window without such headings.
std::vector<HeadingOver> headingsOf(const QWidget& window);

}  // namespace captiontest
