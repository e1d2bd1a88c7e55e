#include "common/programicons.h"
#include "launcher/form1.h"
#include "platform/core/files.h"
#include "platform/core/userfolder.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installQtTranslations(app);
    common::identifyProgram(QStringLiteral("zendra"));
    platform::QtDesktop desktop;
    const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // The tiles start the programs installed beside Zendra; the programs keep the user's files
    // in the user's folder themselves.
    // One Zendra per user's folder, as for the programs it starts.
    const QString userDir = platform::userFolderPath();
    const QString lockDir = !userDir.isEmpty() && QDir().mkpath(userDir) ? userDir : QString();
    zendra::Form1 window(desktop, QCoreApplication::applicationDirPath(), exeName, lockDir);
    if (desktop.endRequested()) {
        return 0;
    }
    window.show();
    return app.exec();
}
