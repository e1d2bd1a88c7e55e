/*
 * Finds and handles the user's files on a system whose file names may be case-sensitive. Lookups
 * by name go through findCaseInsensitive(), which walks the path part by part and falls back to
 * the name as given, so a returned path need not exist. UserFolder, rememberedFile() and
 * resolveProgramFile() build on it; copying leaves the replacing of the target to SafeSave.
 */
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/savefile.h"

#include <algorithm>

namespace platform {
namespace {

QString withoutTrailingSeparator(QString dir) {
    dir = QDir::fromNativeSeparators(dir);
    // The size test keeps the root folder "/" from becoming an empty path.
    while (dir.size() > 1 && dir.endsWith(u'/')) {
        dir.chop(1);
    }
    return dir;
}

// The entry of dir named like name whatever its case; the name as given when there is none.
QString matchEntry(const QString& dir, const QString& name) {
    // An exact match wins over one that differs in case, and spares listing the folder.
    if (name.isEmpty() || name == u"." || name == u".." || QFileInfo::exists(dir + u'/' + name)) {
        return name;
    }
    // Sorted, so that among several names differing only in case the choice does not depend on the
    // order the disk lists them.
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return name;
}

}  // namespace

UserFolder::UserFolder(QString dir) : dir_(withoutTrailingSeparator(std::move(dir))) {}

QString UserFolder::programFile(const QString& name) const {
    return findCaseInsensitive(dir_, name);
}

QString UserFolder::shownName(const QString& name) const {
    return QFileInfo(programFile(name)).fileName();
}

DialogStart rememberedFile(const UserFolder& folder, const QString& remembered) {
    // Either separator: a path from Windows uses backslashes.
    const qsizetype cut = std::max(remembered.lastIndexOf(u'\\'), remembered.lastIndexOf(u'/'));
    // For "C:\LOTTO\KULCS1.TXT" cut is 8 and the name "KULCS1.TXT"; for a bare name cut is -1, so
    // mid(0) takes it whole.
    DialogStart start{folder.path(), remembered.mid(cut + 1)};
    const QString dir = remembered.left(cut + 1);
    if (cut >= 0 && QDir::isAbsolutePath(dir) && QFileInfo(dir).isDir()) {
        start.dir = dir;
    }
    if (!start.fileName.isEmpty()) {
        start.fileName = QFileInfo(findCaseInsensitive(start.dir, start.fileName)).fileName();
    }
    return start;
}

QString findCaseInsensitive(const QString& dir, const QString& name) {
    // Names in the programs' tables may use Windows backslashes ("\orbex.arh", "kulcs\x.txt").
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    QString path = withoutTrailingSeparator(dir);
    if (parts.isEmpty()) {
        return path;
    }
    bool found = true;
    for (const QString& part : parts) {
        // Below a part that does not exist there is nothing to list, so the remaining parts are
        // joined as given.
        const QString entry = found ? matchEntry(path, part) : part;
        found = QFileInfo::exists(path + u'/' + entry);
        path += u'/' + entry;
    }
    return path;
}

bool fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool copyFileOverwrite(const QString& src, const QString& dst) {
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Created only once the source is open, so an unreadable source never starts a save.
    SafeSave out(dst);
    constexpr qint64 kChunk = 1 << 16;
    while (!in.atEnd() && !out.failed()) {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError) {
            return false;  // out discards its temporary file
        }
        out.write(chunk);
    }
    return out.commit();
}

bool removeFile(const QString& path) {
    return fileExists(path) && QFile::remove(path);
}

bool setNormalAttributes(const QString& path) {
    if (!fileExists(path)) {
        return false;
    }
    const QFileDevice::Permissions now = QFile::permissions(path);
    // Only adds the owner's bits; the permissions of group and others stay as they are.
    const QFileDevice::Permissions wanted = now | QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return now == wanted || QFile::setPermissions(path, wanted);
}

QDateTime fileDateTime(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

QString tempFile(const QString& name) {
    return QDir(QDir::tempPath()).filePath(QString(name).replace(u'\\', u'/'));
}

QString resolveProgramFile(const QString& path) {
    const QFileInfo info(QDir::fromNativeSeparators(path));
    const QString dir = info.path();
    const QString exact = findCaseInsensitive(dir, info.fileName());
    if (fileExists(exact)) {
        return exact;
    }
    const QString name = info.fileName();
    // The length test excludes a file named just ".exe": its empty remainder would make the lookup
    // return the folder itself.
    if (name.endsWith(u".exe", Qt::CaseInsensitive) && name.size() > 4) {
        const QString bare = findCaseInsensitive(dir, name.left(name.size() - 4));
        if (fileExists(bare)) {
            return bare;
        }
    }
    return path;
}

}  // namespace platform
