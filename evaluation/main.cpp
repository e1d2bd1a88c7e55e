#include "evaluation/druvan.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installQtTranslations(app);
    platform::QtDesktop desktop;
    druvan::Druvan program(platform::ProgramFolder::ofRunningProgram(), desktop,
                           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    if (!program.start()) {
        return 0;
    }
    program.fokep()->show();
    return app.exec();
}
