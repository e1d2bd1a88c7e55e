// Writes the desktop menu's icons of the four programs, drawn like Zendra's tiles, into the
// folder given as the only argument: lottosuite-<program>-<size>.png.
#include "launcher/tileicons.h"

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
    // The programs' own tiles on Zendra's window.
    const struct {
        const char* program;
        int tile;
    } programs[] = {{"orbex", 0}, {"druvan", 5}, {"tomvik", 16}, {"zendra", -1}};
    for (const int size : {48, 128}) {
        for (const auto& p : programs) {
            const QPixmap picture =
                p.tile < 0 ? zendra::launcherPicture(size) : zendra::tileIcon(p.tile, size);
            const QString name =
                QStringLiteral("lottosuite-%1-%2.png").arg(QLatin1String(p.program)).arg(size);
            if (!picture.save(out.filePath(name), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
                return 1;
            }
        }
    }
    return 0;
}
