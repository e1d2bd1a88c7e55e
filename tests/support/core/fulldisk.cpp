/*
 * Runs a test body in a forked child and brings its text back through a pipe. The child applies
 * its user, signal and size settings before the body starts, and its exit code tells the outcome:
 * 0 for a normal return, 2 for an exception, 3 for a failed setup. The parent reads until the pipe
 * closes, then collects the child and turns its status into a result.
 */
#include "tests/support/core/fulldisk.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

namespace testsupport {
namespace {

// A child that has not answered by then is taken for hung and killed.
constexpr int kChildTimeoutMs = 120000;

// A write may take only part of the text, so the rest is sent in further rounds; an error ends the
// report early.
void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

// The ordinary user the child becomes when asked to while the tests run as root.
constexpr uid_t kNobody = 65534;

[[noreturn]] void runChild(int fd, const std::function<std::string()>& body,
                           const ChildSetup& setup) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    if (setup.asUser && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(3);
    }
    // With the signal ignored, a write past the limit returns an error instead of killing the
    // child.
    std::signal(SIGXFSZ, setup.killAtLimit ? SIG_DFL : SIG_IGN);
    // The limit applies to files and not to pipes, so the report still gets through at a limit of
    // 0.
    if (setup.limitBytes >= 0) {
        struct rlimit limit {};
        limit.rlim_cur = static_cast<rlim_t>(setup.limitBytes);
        limit.rlim_max = static_cast<rlim_t>(setup.limitBytes);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(3);
        }
    }
    std::string report;
    try {
        report = body();
    } catch (const std::exception& e) {
        report = std::string("exception: ") + e.what();
        writeAll(fd, report);
        _exit(2);
    } catch (...) {
        _exit(2);
    }
    writeAll(fd, report);
    _exit(0);
}

}  // namespace

ChildRun runWithFileSizeLimit(const std::function<std::string()>& body, long limitBytes) {
    ChildSetup setup;
    setup.limitBytes = limitBytes;
    return runInChild(body, setup);
}

ChildRun runInChild(const std::function<std::string()>& body, const ChildSetup& setup) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) {
        run.failure = "pipe failed";
        return run;
    }
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        run.failure = "fork failed";
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        runChild(fds[1], body, setup);
    }
    ::close(fds[1]);
    bool timedOut = false;
    char buffer[4096];
    // End of file arrives once no process holds the write end, which is why the parent closed its
    // copy. Reading before waitpid keeps a child with a long report from blocking on a full pipe.
    // The timeout starts anew with each wait.
    for (;;) {
        struct pollfd p {
            fds[0], POLLIN, 0
        };
        const int ready = poll(&p, 1, kChildTimeoutMs);
        if (ready <= 0) {
            timedOut = ready == 0;
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        run.report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (timedOut) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Tested first, since a child killed for hanging would otherwise be reported as having died of
    // a signal.
    if (timedOut) {
        run.failure = "child hung and was killed";
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
        run.failure = "child died of signal " + std::to_string(run.signal);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.failure =
            "child exited with " + std::to_string(WEXITSTATUS(status)) + ": " + run.report;
    } else {
        run.finished = true;
    }
    return run;
}

}  // namespace testsupport
