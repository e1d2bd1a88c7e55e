#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

namespace platform {

// The one way the suite rewrites a file: the bytes go to a temporary file in the target's
// folder, which replaces the target only when every byte has reached it.
//
// QSaveFile::commit() alone is not enough: it does not report a failure of its final flush (a
// full disk), and then replaces the target with an empty or cut file. commit() here flushes,
// checks the result and the device's error, syncs the file to the disk and checks that too, and
// only then lets the temporary file replace the target. Any failure leaves the target as it was and
// no temporary file behind.
class SafeSave {
  public:
    explicit SafeSave(const QString& path);
    ~SafeSave();  // discards the temporary file unless committed
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    bool isOpen() const;
    bool failed() const { return failed_; }

    // False once any write failed; later writes are then dropped.
    bool write(const QByteArray& bytes);
    // Writes out what is still buffered and checks it, so that a later commit() only has to
    // replace the target: two files can then both be written before either is replaced.
    bool flush();
    // Replaces the target; false (and the target untouched) when anything failed.
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();

  private:
    bool syncedToDisk();
    void syncFolder();

    std::unique_ptr<QSaveFile> file_;
    bool failed_ = false;
    bool done_ = false;
};

}  // namespace platform
