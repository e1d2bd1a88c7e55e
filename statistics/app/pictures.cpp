/*
 * Finds a picture by file name, first in the program folder, then among the resources built into
 * the program.
 */
#include "statistics/app/pictures.h"

#include <QDir>
#include <QFileInfo>

namespace orbex {

namespace {

const QString kBuiltIn = QStringLiteral(":/pictures");

QString builtInPicture(const QString& name) {
    const QDir pictures(kBuiltIn);
    // Qt resource paths are case-sensitive, so the entries are compared one by one: xx.bmp finds
    // XX.BMP.
    for (const QString& entry : pictures.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return pictures.filePath(entry);
        }
    }
    return QString();
}

}  // namespace

QPixmap programPicture(const platform::UserFolder& folder, const QString& name) {
    const QString path = folder.programFile(name);
    if (QFileInfo::exists(path)) {
        const QPixmap shipped(path);
        // A file that exists but cannot be decoded falls through to the built-in copy.
        if (!shipped.isNull()) {
            return shipped;
        }
    }
    const QString builtIn = builtInPicture(name);
    return builtIn.isEmpty() ? QPixmap() : QPixmap(builtIn);
}

}  // namespace orbex
