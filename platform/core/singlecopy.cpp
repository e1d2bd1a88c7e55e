#include "platform/core/singlecopy.h"

#include <QDir>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {
namespace {

QString userSuffix() {
#ifdef Q_OS_UNIX
    return QStringLiteral("-") + QString::number(::getuid());
#else
    return QString();
#endif
}

}  // namespace

SingleCopy::SingleCopy(const QString& programName, const QString& lockDir)
    : path_(lockDir.isEmpty() ? QDir(QDir::tempPath())
                                    .filePath(programName + userSuffix() + QStringLiteral(".lock"))
                              : QDir(lockDir).filePath(programName + QStringLiteral(".lock"))),
      lock_(std::make_unique<QLockFile>(path_)) {
    // Only a lock whose process is gone is stale: a copy may run for days.
    lock_->setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

bool SingleCopy::acquire() {
    if (lock_->isLocked() || lock_->tryLock(0)) {
        return true;
    }
    // Only a lock that another copy holds refuses. One that cannot be written (a full disk)
    // says nothing about other copies, and must not keep the program from starting.
    return lock_->error() != QLockFile::LockFailedError;
}

}  // namespace platform
