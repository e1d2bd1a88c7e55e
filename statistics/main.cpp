#include "platform/files.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"
#include "statistics/main/orbex.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::installQtTranslations(application);
    platform::QtDesktop desktop;
    orbex::Orbex::Options options;
    options.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    orbex::Orbex orbex(platform::ProgramFolder::ofRunningProgram(), desktop, options);
    if (!orbex.start()) {
        return 0;
    }
    return application.exec();
}
