#pragma once

#include <QString>

#include <functional>

namespace testsupport {

// A file of size bytes (1 GB by default) that costs no disk: a sparse file of zero bytes. Only
// a reader that reads it whole pays for it.
bool makeHugeFile(const QString& path, qint64 size = qint64{1} << 30);

// The peak memory of this process, in megabytes, while body runs: the peak is reset before it
// (where the kernel allows it). The runs of all test programs take turns, so that a reader that
// does read a huge file whole fails its own test without starving the tests beside it.
double peakMegabytesDuring(const std::function<void()>& body);

// What the readers may take for a refused huge file: far less than reading it would.
inline constexpr double kHugeFileMegabytes = 300;

}  // namespace testsupport
