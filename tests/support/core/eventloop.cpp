/*
 * Guards tests against hangs with a second thread that watches the first. The idle run measures a
 * live event loop and first tries to end it politely, while the scoped guard covers code that has
 * no loop to quit. In both, the watched thread signals that it is finished and then joins the
 * watcher, which uses that thread's objects until then.
 */
#include "tests/support/core/eventloop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport {

namespace {

std::string currentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info != nullptr ? std::string(info->test_suite_name()) + "." + info->name()
                           : std::string("the test program");
}

}  // namespace

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

IdleRun runIdle(std::chrono::milliseconds length, std::chrono::milliseconds probe,
                std::chrono::milliseconds limit) {
    QEventLoop loop;
    IdleRun run;
    QElapsedTimer wall;
    // Both callbacks can run only inside exec, so the clock they read has been started by then.
    QTimer::singleShot(probe, Qt::PreciseTimer, &loop,
                       [&] { run.probeMs = static_cast<double>(wall.elapsed()); });
    QTimer::singleShot(length, Qt::PreciseTimer, &loop, [&] {
        run.fired = true;
        loop.quit();
    });
    std::atomic<bool> done = false;
    std::thread watchdog([&] {
        auto waitUntil = [&](std::chrono::steady_clock::time_point until) {
            while (!done && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return done.load();
        };
        const auto start = std::chrono::steady_clock::now();
        if (waitUntil(start + limit)) {
            return;
        }
        // Queued, so the loop's own thread performs the quit once it dispatches events again;
        // fired then stays false. With the default limit this comes at 3 s and the forced exit at
        // 5 s.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        // A loop stuck inside one dispatch never returns to see the quit.
        if (!waitUntil(start + limit + std::chrono::seconds(2))) {
            std::fprintf(stderr, "%s: the event loop is stuck, ending the test program\n",
                         currentTestName().c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    });
    wall.start();
    const double start = threadCpuMs();
    loop.exec();
    run.cpuMs = threadCpuMs() - start;
    done = true;
    watchdog.join();
    return run;
}

// The thread member is declared last, so the mutex, condition and flag exist before the new thread
// touches them.
Watchdog::Watchdog(std::string what, std::chrono::seconds limit)
    : thread_([this, what = std::move(what), limit] {
          std::unique_lock lock(mutex_);
          // The predicate covers spurious wakeups and a disarm that comes before the wait begins.
          if (!wake_.wait_for(lock, limit, [this] { return disarmed_; })) {
              std::fprintf(stderr, "%s: no progress within %lld s, ending the test program\n",
                           what.c_str(), static_cast<long long>(limit.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          }
      }) {}

Watchdog::~Watchdog() {
    {
        // Setting the flag under the mutex keeps the notify from slipping between the watcher's
        // check and its sleep, which would leave the join waiting for the limit.
        std::lock_guard lock(mutex_);
        disarmed_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

}  // namespace testsupport
