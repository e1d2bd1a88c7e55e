/*
 * Holds the program's shared state and builds the main window on first request, then hands out the
 * same one.
 */
#include "optimiser/tomvikapp.h"

#include "optimiser/hibasak.h"
#include "platform/core/clock.h"

namespace tomvik {

Tomvik::Tomvik(platform::UserFolder folder, platform::Desktop& desktop)
    : monotonic(&platform::monotonicSeconds),
      makePacer([] { return std::make_unique<IntervalPacer>(); }),
      folder_(std::move(folder)),
      desktop_(desktop) {}

// Defined here, where hibasak is complete, as unique_ptr's deleter needs.
Tomvik::~Tomvik() = default;

hibasak& Tomvik::main() {
    if (!main_) {
        main_ = std::make_unique<hibasak>(*this);
    }
    return *main_;
}

}  // namespace tomvik
