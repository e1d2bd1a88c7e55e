/*
 * Names the ways a fast run can decide and paces its event handling, each IntervalPacer keeping
 * its own next due time.
 */
#include "optimiser/core/run.h"

namespace tomvik {

const char* wayName(Way way) {
    switch (way) {
        case Way::Direct:
            return "direct";
        case Way::Tally:
            return "tally";
        case Way::Search:
            return "search";
        case Way::Last:
            return "last coverers";
        case Way::Lines:
            return "line masks";
        case Way::Table:
            return "table";
        case Way::Counts:
            return "counts";
        case Way::Candidates:
            return "candidates";
        case Way::Masks:
            return "mask checks";
    }
    return "";
}

IntervalPacer::IntervalPacer(std::chrono::milliseconds interval)
    : interval_(interval), next_(std::chrono::steady_clock::now() + interval_) {}

bool IntervalPacer::due() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) {
        return false;
    }
    // Counted from now, so missed intervals do not pile up: after a 70 ms gap at 20 ms, due is
    // true once, then false for 20 ms.
    next_ = now + interval_;
    return true;
}

}  // namespace tomvik
