#include "platform/core/clock.h"

namespace platform {

int weekdaySundayFirst(const QDate& date) {
    // Qt counts Monday 1 to Sunday 7.
    return date.dayOfWeek() % 7 + 1;
}

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Random::reseedFromTime(const Clock& clock) {
    // Milliseconds since midnight, as the Windows runtime seeds from its timer.
    engine_.seed(static_cast<std::uint32_t>(clock.time().msecsSinceStartOfDay()));
}

double Random::next() {
    // 32 random bits scaled to [0, 1): the same sequence for a seed on every system.
    return static_cast<double>(engine_()) / 4294967296.0;
}

}  // namespace platform
