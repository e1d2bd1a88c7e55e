/*
 * Creates large sparse files and measures peak memory from the figures Linux keeps under
 * /proc/self.
 */
#include "tests/support/hugefile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace testsupport {
namespace {

// A line reading 204800 kB gives 200; without a matching line the result is 0.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;  // in kB
        }
    }
    return 0;
}

// Writing 5 to clear_refs resets the peak to what the process holds now.
void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

}  // namespace

bool makeHugeFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

double peakMegabytesDuring(const std::function<void()>& body) {
    const QString lockPath = QDir::temp().filePath(QStringLiteral("lottosuite-memory-tests.lock"));
    const int lock = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0666);
    // The lock file is shared by all processes using this temp folder, and the exclusive lock
    // makes them wait. If it cannot be opened, the body runs without a turn.
    if (lock >= 0) {
        ::flock(lock, LOCK_EX);
    }
    // Resetting only after the wait keeps the measurement to the body itself.
    resetPeak();
    body();
    const double peak = peakMegabytes();
    if (lock >= 0) {
        ::close(lock);  // releases the turn
    }
    return peak;
}

}  // namespace testsupport
