#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// The CPU time the calling thread has used, in milliseconds.
double threadCpuMs();

// What a real event loop did in one idle run.
struct IdleRun {
    bool fired = false;   // the run ended by its own timer, not by the watchdog
    double probeMs = -1;  // when the short probe timer fired (-1: never)
    double cpuMs = 0;     // the thread's CPU time over the run
};

// Runs a real event loop for length, with a probe timer set for probe. A starved loop runs
// neither timer: a watchdog thread then ends it after limit with a queued quit, and when the
// loop is stuck inside one dispatch and never sees the quit, ends the test program with the
// test's name, so a stalled window fails in seconds.
IdleRun runIdle(std::chrono::milliseconds length = std::chrono::milliseconds(500),
                std::chrono::milliseconds probe = std::chrono::milliseconds(100),
                std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// Ends the test program with a message naming what hung when it is not disarmed (destroyed)
// within its limit: a hang outside an event loop then fails at once under its own name instead
// of running into a CI time limit.
class Watchdog {
  public:
    Watchdog(std::string what, std::chrono::seconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool disarmed_ = false;
    std::thread thread_;
};

}  // namespace testsupport
