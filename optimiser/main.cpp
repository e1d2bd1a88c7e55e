#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "platform/files.h"
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::installQtTranslations(application);
    platform::QtDesktop desktop;
    tomvik::Tomvik tomvik(platform::ProgramFolder::ofRunningProgram(), desktop);
    tomvik.main().show();
    return QApplication::exec();
}
