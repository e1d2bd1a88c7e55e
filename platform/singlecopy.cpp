#include "platform/singlecopy.h"

#include <QDir>
#include <QLockFile>

namespace platform {

SingleCopy::SingleCopy(const QString& programName, const QString& lockDir) {
    const QDir dir(lockDir.isEmpty() ? QDir::tempPath() : lockDir);
    lock_ = std::make_unique<QLockFile>(dir.filePath(programName + QStringLiteral(".lock")));
    // Only a lock whose process is gone is stale: a copy may run for days.
    lock_->setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

bool SingleCopy::acquire() {
    return lock_->isLocked() || lock_->tryLock(0);
}

}  // namespace platform
