#pragma once

#include "optimiser/core/run.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"

#include <functional>
#include <memory>

namespace tomvik {

class hibasak;

// The program: its folder, its desktop, the program-wide values of the optimiser and the main
// window.
class Tomvik {
  public:
    Tomvik(platform::UserFolder folder, platform::Desktop& desktop);
    ~Tomvik();
    Tomvik(const Tomvik&) = delete;
    Tomvik& operator=(const Tomvik&) = delete;

    const platform::UserFolder& folder() const { return folder_; }
    platform::Desktop& desktop() { return desktop_; }

    // The main window, created on first use.
    hibasak& main();

    // The count of distinct numbers 1 to 90 of the loaded key; 0 before any.
    int szamdb = 0;
    // The stop flag: 0 while a run tests a line, 1 otherwise or once a stop was asked for.
    int leallit = 1;
    // The lines at the start of the current run, for the progress bar.
    double osszsor = 0.0;
    // Seconds of a monotonic clock, for the duration of a run; tests set their own.
    std::function<double()> monotonic;
    // When a run lets pending events in: every 20 ms; tests set their own.
    std::function<std::unique_ptr<Pacer>()> makePacer;

  private:
    platform::UserFolder folder_;
    platform::Desktop& desktop_;
    std::unique_ptr<hibasak> main_;
};

}  // namespace tomvik
