#include "platform/core/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

SafeSave::SafeSave(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {
    // Never write into the target itself: a failure must leave it as it was.
    file_->setDirectWriteFallback(false);
    failed_ = !file_->open(QIODevice::WriteOnly);
}

SafeSave::~SafeSave() {
    discard();
}

bool SafeSave::isOpen() const {
    return !done_ && file_->isOpen();
}

bool SafeSave::write(const QByteArray& bytes) {
    if (failed_ || done_) {
        return false;
    }
    if (!bytes.isEmpty() && file_->write(bytes) != bytes.size()) {
        failed_ = true;
    }
    return !failed_;
}

bool SafeSave::flush() {
    if (failed_ || done_) {
        return false;
    }
    failed_ = !file_->flush() || file_->error() != QFileDevice::NoError;
    return !failed_;
}

bool SafeSave::commit() {
    if (done_) {
        return !failed_;
    }
    if (!failed_) {
        failed_ = !file_->flush() || file_->error() != QFileDevice::NoError || !syncedToDisk();
    }
    if (failed_) {
        discard();
        return false;
    }
    done_ = true;
    failed_ = !file_->commit();
    if (!failed_) {
        syncFolder();
    }
    return !failed_;
}

// The rename that put the new file in place lives in the folder: until the folder is on the
// disk, a power cut can bring the old file back. The file is saved by then, so a folder that
// cannot be synced changes nothing of the result.
void SafeSave::syncFolder() {
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(file_->fileName()).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// Some file systems report a full disk only when the data is written out: commit() syncs too,
// but passes over a failure there.
bool SafeSave::syncedToDisk() {
#ifdef Q_OS_UNIX
    const int fd = file_->handle();
    if (fd >= 0 && ::fsync(fd) != 0) {
        return errno == EINVAL || errno == EROFS;  // a file that cannot be synced at all
    }
#endif
    return true;
}

void SafeSave::discard() {
    if (done_) {
        return;
    }
    done_ = true;
    failed_ = true;
    if (file_->isOpen()) {
        file_->cancelWriting();
        file_->commit();  // with writing cancelled, this only removes the temporary file
    }
}

}  // namespace platform
