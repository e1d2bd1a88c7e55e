#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// The single-copy test: a lock file named after the program in the system's temporary folder.
// A lock left by a crashed copy is stale and is taken over.
class SingleCopy {
  public:
    explicit SingleCopy(const QString& programName, const QString& lockDir = QString());
    ~SingleCopy();

    // True when no other copy holds the lock; this copy then holds it until destroyed.
    bool acquire();

  private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
