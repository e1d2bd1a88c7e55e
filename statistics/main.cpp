/*
 * Starts the Qt application, obtains the user folder and hands it to the program object, whose
 * start decides whether the event loop runs.
 */
#include "common/programicons.h"
#include "platform/core/files.h"
#include "platform/core/userfolder.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"
#include "statistics/app/orbex.h"

#include <QApplication>
#include <QFileInfo>

#include <optional>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::installQtTranslations(application);
    common::identifyProgram(QStringLiteral("orbex"));
    platform::QtDesktop desktop;
    orbex::Orbex::Options options;
    // Needs the QApplication built above. completeBaseName cuts only the last suffix: a.b.exe
    // gives a.b.
    options.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const std::optional<platform::UserFolder> folder = platform::openUserFolder(desktop);
    if (!folder) {
        return 1;
    }
    orbex::Orbex orbex(*folder, desktop, options);
    if (!orbex.start()) {
        return 0;
    }
    return application.exec();
}
