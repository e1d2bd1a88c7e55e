#include "platform/core/userfolder.h"

#include "platform/core/desktop.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString userFolderPath() {
    const QString chosen = qEnvironmentVariable(kUserFolderVariable);
    if (!chosen.trimmed().isEmpty()) {
        return QDir::cleanPath(QDir(chosen).absolutePath());
    }
    // Without a home folder the desktop's data folder would lie at the root of the file system.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) {
        return QDir::cleanPath(dataHome) + QStringLiteral("/lottosuite");
    }
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QDir::rootPath()) {
        return QString();
    }
    return QDir::cleanPath(home) + QStringLiteral("/.local/share/lottosuite");
}

QString noUserFolderMessage() {
    return QStringLiteral("Nincs saját mappája (a HOME nincs megadva) ! Adja meg a ") +
           QString::fromLatin1(kUserFolderVariable) +
           QStringLiteral(" változóban, melyik mappában legyenek az állományok !");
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
    if (path.isEmpty()) {
        desktop.messageBox(noUserFolderMessage(), MsgIcon::Critical, MsgButtons::Ok,
                           QStringLiteral("Kesmar-Soft/2010"));
        return std::nullopt;
    }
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
