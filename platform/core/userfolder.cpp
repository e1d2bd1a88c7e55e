#include "platform/core/userfolder.h"

#include "platform/core/desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

QString userFolderPath() {
    const QString chosen = qEnvironmentVariable(kUserFolderVariable);
    if (!chosen.trimmed().isEmpty()) {
        return QDir::cleanPath(QDir(chosen).absolutePath());
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/lottosuite");
}

QStringList shippedFiles() {
    // The build names the files of the assets folder.
    return QString::fromUtf8(SUITE_SHIPPED_FILES).split(u',', Qt::SkipEmptyParts);
}

std::optional<UserFolder> prepareUserFolder(const QString& userDir, const QString& installDir) {
    if (!QDir().mkpath(userDir)) {
        return std::nullopt;
    }
    UserFolder folder(userDir);
    for (const QString& name : shippedFiles()) {
        const QString source = findCaseInsensitive(installDir, name);
        const QString target = folder.programFile(name);
        // A file that cannot be copied is only missing: a picture the programs carry in
        // themselves, or a document not shown.
        if (fileExists(source) && !fileExists(target)) {
            copyFileOverwrite(source, target);
        }
    }
    return folder;
}

std::optional<UserFolder> openUserFolder(Desktop& desktop) {
    const QString path = userFolderPath();
    std::optional<UserFolder> folder =
        prepareUserFolder(path, QCoreApplication::applicationDirPath());
    if (!folder) {
        desktop.messageBox(QStringLiteral("Nem tudom létrehozni a ") +
                               QDir::toNativeSeparators(path) + QStringLiteral(" mappát !"),
                           MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Kesmar-Soft/2010"));
    }
    return folder;
}

}  // namespace platform
