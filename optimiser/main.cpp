/*
 * Starts the program: opens the user folder, builds the program object on it and runs Qt's event
 * loop.
 */
#include "common/programicons.h"
#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "platform/core/files.h"
#include "platform/core/userfolder.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::installQtTranslations(application);
    common::identifyProgram(QStringLiteral("tomvik"));
    platform::QtDesktop desktop;
    const std::optional<platform::UserFolder> folder = platform::openUserFolder(desktop);
    if (!folder) {
        return 1;
    }
    // Declared after desktop, to which it keeps a reference, so it is destroyed first.
    tomvik::Tomvik tomvik(*folder, desktop);
    tomvik.main().show();
    return QApplication::exec();
}
