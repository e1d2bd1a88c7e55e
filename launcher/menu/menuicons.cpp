// Writes the desktop menu's icons of the four programs, the pictures of their windows, into the
// folder given as the only argument: lottosuite-<program>-<size>.png.
#include "common/programicons.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: suite_menu_icons <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : {48, 128}) {
        for (const char* program : {"orbex", "druvan", "tomvik", "zendra"}) {
            const QPixmap picture = common::programPicture(QLatin1String(program), size);
            const QString name =
                QStringLiteral("lottosuite-%1-%2.png").arg(QLatin1String(program)).arg(size);
            if (!picture.save(out.filePath(name), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
                return 1;
            }
        }
    }
    return 0;
}
