#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/core/files.h"
#include "tests/support/core/qtprint.h"

namespace testsupport {

// A program folder of its own for one test, removed with everything in it afterwards.
class TempProgramFolder {
  public:
    TempProgramFolder();

    bool isValid() const { return dir_.isValid(); }
    const platform::UserFolder& folder() const { return folder_; }
    // The folder itself, or the path of a file in it (no case lookup: the name as given).
    QString path() const { return folder_.path(); }
    QString path(const QString& name) const;

    // Writes the bytes exactly as given; folders on the way are created.
    void writeFile(const QString& name, const QByteArray& bytes) const;
    // Each line in CP1250 followed by CR LF; quoted lines get their double quotes.
    void writeLines(const QString& name, const QStringList& lines, bool quoted = false) const;
    // The file's bytes; empty when it is missing.
    QByteArray readFile(const QString& name) const;
    bool exists(const QString& name) const;
    void remove(const QString& name) const;

  private:
    QTemporaryDir dir_;
    platform::UserFolder folder_;
};

// The bytes a list of lines makes on disk: CP1250, CR LF after each, optionally quoted.
QByteArray linesBytes(const QStringList& lines, bool quoted = false);

}  // namespace testsupport
