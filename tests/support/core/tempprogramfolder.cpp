/*
 * Gives a test its own temporary folder and moves whole files in and out of it as bytes. Lines are
 * encoded in one place, so a test can compare a file with the same bytes the writer would produce.
 */
#include "tests/support/core/tempprogramfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "platform/core/cp1250.h"

namespace testsupport {

// The folder path comes from the temporary directory, which is declared before it and so exists
// already.
TempProgramFolder::TempProgramFolder() : folder_(dir_.path()) {
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary program folder");
    }
}

QString TempProgramFolder::path(const QString& name) const {
    return QDir(folder_.path()).filePath(name);
}

void TempProgramFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString target = path(name);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    // The flush brings out errors that buffering would hide, so a fixture that did not reach the
    // disk stops the test here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error("cannot write " + target.toStdString());
    }
}

void TempProgramFolder::writeLines(const QString& name, const QStringList& lines,
                                   bool quoted) const {
    writeFile(name, linesBytes(lines, quoted));
}

QByteArray TempProgramFolder::readFile(const QString& name) const {
    QFile file(path(name));
    // A missing file and an empty one look alike here; exists tells them apart.
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

bool TempProgramFolder::exists(const QString& name) const {
    return QFileInfo::exists(path(name));
}

void TempProgramFolder::remove(const QString& name) const {
    QFile::remove(path(name));
}

QByteArray linesBytes(const QStringList& lines, bool quoted) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const QByteArray text = platform::encodeCp1250(line);
        if (quoted) {
            bytes.append('"').append(text).append('"');
        } else {
            bytes.append(text);
        }
        bytes.append("\r\n");
    }
    return bytes;
}

}  // namespace testsupport
