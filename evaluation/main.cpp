/*
 * Opens the user folder, builds the program on it and enters the event loop once start() succeeds.
 * Without a folder the exit code is 1; when start() returns false it is 0.
 */
#include "common/programicons.h"
#include "evaluation/druvan.h"
#include "platform/core/userfolder.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QFileInfo>

#include <optional>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installQtTranslations(app);
    common::identifyProgram(QStringLiteral("druvan"));
    platform::QtDesktop desktop;
    const std::optional<platform::UserFolder> folder = platform::openUserFolder(desktop);
    if (!folder) {
        return 1;
    }
    // applicationFilePath() needs the QApplication created above.
    druvan::Druvan program(*folder, desktop,
                           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    if (!program.start()) {
        return 0;
    }
    program.fokep()->show();
    return app.exec();
}
