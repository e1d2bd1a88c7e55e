#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// The single-copy test: a lock file named after the program in the user's folder, so that copies
// working on two folders (LOTTOSUITE_DIR) run side by side while a second copy on one folder is
// refused. A lock left by a crashed copy is stale and is taken over. Without a folder the lock
// lies in the system's temporary folder, its name carrying the user, so that two users of one
// machine do not block each other.
class SingleCopy {
  public:
    explicit SingleCopy(const QString& programName, const QString& lockDir = QString());
    ~SingleCopy();

    // True when no other copy holds the lock; this copy then holds it until destroyed. A lock
    // that cannot be written at all (a full disk) gives true without holding it.
    bool acquire();

    QString lockFilePath() const { return path_; }

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
