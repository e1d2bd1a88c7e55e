// Each program's main path as a user walks it: the built program in a program folder of its
// own, on a display of its own, clicked and typed at, and ended with its own exit button.

#include "tests/e2e/harness.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/tempprogramfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace e2e {
namespace {

using testsupport::archiveLine;
using testsupport::keyLine;
using testsupport::linesBytes;

// The part of a control inside its frame, where its text is drawn.
QRect inside(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height)).adjusted(5, 5, -5, -5);
}

const QStringList kWeeks = {
    archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {5, 10, 15, 20, 25, 30, 35}),
    archiveLine(2, {1, 11, 21, 31, 32, 33, 34}, {2, 4, 6, 8, 10, 12, 14}),
};

// Orbex's controls count from below its menu bar, whose height comes from the desktop's font:
// found from the top of the first yellow header, placed 120 twips below the bar.
std::optional<int> orbexMenuHeight(const VirtualDisplay& display, const Window& window) {
    const QImage column = display.grab(window, QRect(px(60) + 6, 0, 1, 120));
    for (int y = 0; y < column.height(); ++y) {
        if (column.pixel(0, y) == qRgb(255, 255, 0)) {
            return y - px(120);
        }
    }
    return std::nullopt;
}

// Ends Orbex with "VÉGE" and waits for its process to end.
void endOrbex(const VirtualDisplay& display, const Window& window) {
    const std::optional<int> menu = orbexMenuHeight(display, window);
    ASSERT_TRUE(menu) << "Orbex's headers were not drawn";
    ASSERT_TRUE(display.click(window, centreOf(7965, 5355, 1395, 540) + QPoint(0, *menu)));
    EXPECT_TRUE(display.waitForClosed(window)) << "VÉGE did not close Orbex";
}

TEST(EndToEnd, ZendraStartsOrbexFromItsTile) {
    TestBed bed;
    ASSERT_TRUE(bed.isValid()) << bed.display().error().toStdString();
    ASSERT_TRUE(bed.installPrograms({"zendra", "orbex"}));
    const VirtualDisplay& display = bed.display();

    Running zendra;
    ASSERT_TRUE(bed.launch(bed.path("zendra"), zendra));
    const Window& tiles = zendra.window;

    // The picture of the first tile, "7-s LOTTO főprogram".
    ASSERT_TRUE(display.doubleClick(tiles, centreOf(690, 180, 540, 540)));
    const std::optional<Window> orbex = display.waitForWindow(
        [&](const Window& w) { return w.title == "ORBEX" && w.pid != zendra.pid(); });
    ASSERT_TRUE(orbex) << "the Orbex tile started no Orbex window";
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(orbex->pid)).canonicalFilePath(),
              QFileInfo(bed.path("orbex")).canonicalFilePath())
        << "the tile did not start the program of its own folder";
    ASSERT_TRUE(display.waitForPainted(*orbex));
    ASSERT_TRUE(rests(orbex->pid, "at start"));
    ASSERT_NO_FATAL_FAILURE(endOrbex(display, *orbex));
    EXPECT_TRUE(waitUntil([&] { return processEnded(orbex->pid); })) << "Orbex did not end";

    // "Kilépés"
    ASSERT_TRUE(display.click(tiles, centreOf(6510, 5040, 2340, 495)));
    EXPECT_EQ(zendra.process->waitForExit(), 0) << "Kilépés did not end Zendra";
}

TEST(EndToEnd, OrbexStartsOpensAViewAndKeepsTheNote) {
    TestBed bed;
    ASSERT_TRUE(bed.isValid()) << bed.display().error().toStdString();
    ASSERT_TRUE(bed.installPrograms({"orbex"}));
    bed.writeFile("orbex.arh", linesBytes(kWeeks, true));
    bed.writeFile("orbex.old", linesBytes(kWeeks, true));
    bed.writeFile("elozo7.txt", linesBytes({"05 12 33", "második sor"}));
    const VirtualDisplay& display = bed.display();

    Running orbex;
    ASSERT_TRUE(bed.launch(bed.path("orbex"), orbex));
    const Window& main = orbex.window;
    const std::optional<int> menu = orbexMenuHeight(display, main);
    ASSERT_TRUE(menu) << "Orbex's headers were not drawn";

    // "Start", the first item of the menu bar, fills the list of draws.
    const QRect draws = inside(60, 3840, 2730, 2010).translated(0, *menu);
    ASSERT_TRUE(display.clickShows(main, QPoint(20, *menu / 2), draws)) << "Start";
    ASSERT_TRUE(rests(orbex.pid(), "after Start"));

    // "Interval" opens its window; its "Kilép" closes it.
    ASSERT_TRUE(display.key(main, "alt+i"));
    const std::optional<Window> view = display.waitForWindow(ofProcess(orbex.pid(), {main.id}));
    ASSERT_TRUE(view) << "the interval window did not open";
    ASSERT_TRUE(display.waitForPainted(*view));
    ASSERT_TRUE(rests(orbex.pid(), "with the interval window open"));
    ASSERT_TRUE(display.click(*view, centreOf(6090, 4050, 1470, 405)));
    ASSERT_TRUE(display.waitForClosed(*view)) << "Kilép did not close the interval window";

    // Start restored the note; "VÉGE" writes it back as its one line.
    bed.writeFile("elozo7.txt", QByteArray());
    ASSERT_NO_FATAL_FAILURE(endOrbex(display, main));
    EXPECT_EQ(orbex.process->waitForExit(), 0) << "VÉGE did not end Orbex";
    EXPECT_EQ(bed.readFile("elozo7.txt"), QByteArray("05 12 33\r\n"));
}

// The StartupWMClass of the program's menu entry.
QString menuWindowClass(const QString& program) {
    QFile entry(QStringLiteral(E2E_MENU_DIR "/lottosuite-%1.desktop.in").arg(program));
    if (!entry.open(QIODevice::ReadOnly)) {
        return QString();
    }
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass=")) {
            return QString::fromUtf8(line.mid(15).trimmed());
        }
    }
    return QString();
}

// A task bar shows each program's windows with its icon, under the program's menu entry.
TEST(EndToEnd, EveryProgramsWindowCarriesItsIconAndTheClassOfItsMenuEntry) {
    for (const QString program : {"orbex", "druvan", "tomvik", "zendra"}) {
        SCOPED_TRACE(program.toStdString());
        TestBed bed;
        ASSERT_TRUE(bed.isValid()) << bed.display().error().toStdString();
        ASSERT_TRUE(bed.installPrograms({program}));
        bed.writeFile("orbex.arh", linesBytes(kWeeks, true));
        Running running;
        ASSERT_TRUE(bed.launch(bed.path(program), running));
        EXPECT_TRUE(bed.display().hasIcon(running.window));
        const QStringList windowClass = bed.display().windowClass(running.window);
        ASSERT_EQ(windowClass.size(), 2);
        EXPECT_EQ(windowClass.at(1), menuWindowClass(program));
    }
}

TEST(EndToEnd, DruvanEvaluatesTheChosenKey) {
    TestBed bed;
    ASSERT_TRUE(bed.isValid()) << bed.display().error().toStdString();
    ASSERT_TRUE(bed.installPrograms({"druvan"}));
    bed.writeFile("orbex.arh", linesBytes(kWeeks, true));
    bed.writeFile("kulcs.txt", linesBytes({keyLine({1, 2, 3, 4, 5, 6, 7}),
                                           keyLine({5, 10, 15, 20, 25, 30, 35})}));
    const VirtualDisplay& display = bed.display();

    Running druvan;
    ASSERT_TRUE(bed.launch(bed.path("druvan"), druvan));
    const Window& main = druvan.window;

    // The key file's row in the list of key files shows its path below.
    const QRect keyPath = inside(120, 6420, 8640, 300);
    ASSERT_TRUE(display.clickShows(main, QPoint(px(120) + 40, px(600) + 8), keyPath))
        << "choosing the key file";
    ASSERT_TRUE(rests(druvan.pid(), "after the key file was chosen"));

    // "Kezdés" fills the tally of hits.
    const QRect tally = inside(6660, 4140, 2100, 2160);
    ASSERT_TRUE(display.clickShows(main, centreOf(9000, 5460, 2200, 600), tally)) << "Kezdés";
    ASSERT_TRUE(rests(druvan.pid(), "after Kezdés"));

    // "Vége"
    ASSERT_TRUE(display.click(main, centreOf(11360, 5460, 2200, 600)));
    EXPECT_EQ(druvan.process->waitForExit(), 0) << "Vége did not end Druvan";
}

// Types a path into a file dialog the program opened, and accepts it.
void chooseInDialog(const VirtualDisplay& display, pid_t pid, const Window& main,
                    const QString& path) {
    const std::optional<Window> dialog = display.waitForWindow(ofProcess(pid, {main.id}));
    ASSERT_TRUE(dialog) << "no file dialog opened";
    ASSERT_TRUE(display.waitForPainted(*dialog));
    // The name box has the focus and may hold the name chosen last.
    ASSERT_TRUE(display.key(*dialog, "ctrl+a"));
    ASSERT_TRUE(display.type(*dialog, path));
    ASSERT_TRUE(display.key(*dialog, "Return"));
    ASSERT_TRUE(display.waitForClosed(*dialog)) << "the file dialog did not take the path";
}

TEST(EndToEnd, TomvikLoadsRunsAndSavesAKey) {
    TestBed bed;
    ASSERT_TRUE(bed.isValid()) << bed.display().error().toStdString();
    ASSERT_TRUE(bed.installPrograms({"tomvik"}));
    // Four triples of four numbers: "1 hiba" on "3" keeps one of them.
    bed.writeFile("negy.txt", linesBytes({keyLine({1, 2, 3}), keyLine({1, 2, 4}),
                                          keyLine({1, 3, 4}), keyLine({2, 3, 4})}));
    const VirtualDisplay& display = bed.display();

    Running tomvik;
    ASSERT_TRUE(bed.launch(bed.path("tomvik"), tomvik));
    const Window& main = tomvik.window;

    // "Kulcs betöltése" through the open dialog; the count of lines shows beside it.
    const QRect lines = inside(6120, 4050, 1200, 255);
    ASSERT_FALSE(display.hasInk(main, lines));
    ASSERT_TRUE(display.click(main, centreOf(3840, 3960, 2160, 435)));
    ASSERT_NO_FATAL_FAILURE(chooseInDialog(display, tomvik.pid(), main, bed.path("negy.txt")));
    ASSERT_TRUE(display.waitForInk(main, lines)) << "the key was not loaded";
    ASSERT_TRUE(rests(tomvik.pid(), "with a key loaded"));

    // "1 hiba", then "3": the count of deleted lines shows when the run is over.
    ASSERT_TRUE(display.click(main, QPoint(px(3840 + 120 + 1100) + 10, px(2580 + 300 + 127))));
    const QRect deleted = inside(6060, 3380, 1200, 315);
    ASSERT_TRUE(display.clickShows(main, centreOf(3840, 1440, 600, 495), deleted))
        << "the run on 3";
    ASSERT_TRUE(rests(tomvik.pid(), "after the run"));

    // "Állományba ment" through the save dialog.
    ASSERT_TRUE(display.click(main, centreOf(3840, 5640, 1800, 495)));
    ASSERT_NO_FATAL_FAILURE(chooseInDialog(display, tomvik.pid(), main, bed.path("ment.txt")));
    EXPECT_TRUE(bed.waitForFile(bed.path("ment.txt"), linesBytes({keyLine({2, 3, 4})})))
        << "the saved key: " << bed.readFile("ment.txt").toStdString();
    ASSERT_TRUE(rests(tomvik.pid(), "after saving"));

    // "Vége"
    ASSERT_TRUE(display.click(main, centreOf(8220, 5640, 1260, 495)));
    EXPECT_EQ(tomvik.process->waitForExit(), 0) << "Vége did not end Tomvik";
}

// Every file below a folder, as paths relative to it.
QStringList treeOf(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(dir).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

// The suite as a user installs it: Zendra from the install's bin/, Orbex from its tile, and
// every file of the user's in the default user's folder, none in the install.
TEST(EndToEnd, InstalledProgramsKeepTheUsersFilesInTheUsersFolder) {
    TestBed bed;
    ASSERT_TRUE(bed.isValid()) << bed.display().error().toStdString();
    bed.useDefaultUserFolder();
    const QString prefix = bed.home() + QStringLiteral("/prefix");
    ASSERT_TRUE(runTool({"cmake", "--install", E2E_BUILD_DIR, "--prefix", prefix},
                        QProcessEnvironment::systemEnvironment().toStringList(), Millis(60000)))
        << "cmake --install failed";
    const QStringList installed = treeOf(prefix);
    ASSERT_TRUE(installed.contains("lib/lottosuite/orbex"));
    // The user's archive, in the user's folder made before the first start.
    const QString user = bed.defaultUserFolder();
    ASSERT_TRUE(QDir().mkpath(user));
    const auto writeUserFile = [&](const QString& name, const QByteArray& bytes) {
        QFile file(user + u'/' + name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(writeUserFile("orbex.arh", linesBytes(kWeeks, true)));
    ASSERT_TRUE(writeUserFile("orbex.old", linesBytes(kWeeks, true)));
    ASSERT_TRUE(writeUserFile("elozo7.txt", linesBytes({"05 12 33"})));
    const VirtualDisplay& display = bed.display();

    Running zendra;
    ASSERT_TRUE(bed.launch(prefix + QStringLiteral("/bin/zendra"), zendra));
    ASSERT_TRUE(display.doubleClick(zendra.window, centreOf(690, 180, 540, 540)));
    const std::optional<Window> orbex = display.waitForWindow(
        [&](const Window& w) { return w.title == "ORBEX" && w.pid != zendra.pid(); });
    ASSERT_TRUE(orbex) << "the Orbex tile started no Orbex window";
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(orbex->pid)).canonicalFilePath(),
              QFileInfo(prefix + QStringLiteral("/lib/lottosuite/orbex")).canonicalFilePath())
        << "the tile did not start the installed Orbex";
    ASSERT_TRUE(display.waitForPainted(*orbex));
    ASSERT_TRUE(rests(orbex->pid, "at start"));

    // Start writes the working draw file; VÉGE writes the note back.
    const std::optional<int> menu = orbexMenuHeight(display, *orbex);
    ASSERT_TRUE(menu) << "Orbex's headers were not drawn";
    const QRect draws = inside(60, 3840, 2730, 2010).translated(0, *menu);
    ASSERT_TRUE(display.clickShows(*orbex, QPoint(20, *menu / 2), draws)) << "Start";
    ASSERT_TRUE(rests(orbex->pid, "after Start"));
    ASSERT_TRUE(writeUserFile("elozo7.txt", QByteArray()));
    ASSERT_NO_FATAL_FAILURE(endOrbex(display, *orbex));
    EXPECT_TRUE(waitUntil([&] { return processEnded(orbex->pid); })) << "Orbex did not end";
    ASSERT_TRUE(display.click(zendra.window, centreOf(6510, 5040, 2340, 495)));
    EXPECT_EQ(zendra.process->waitForExit(), 0) << "Kilépés did not end Zendra";

    const QStringList files = treeOf(user);
    for (const QString& shipped : QDir(QStringLiteral(E2E_ASSET_DIR)).entryList(QDir::Files)) {
        EXPECT_TRUE(files.contains(shipped))
            << "not copied into the user's folder: " << shipped.toStdString();
    }
    EXPECT_TRUE(files.contains("orbex.txt")) << "Start wrote no orbex.txt in the user's folder";
    QFile note(user + QStringLiteral("/elozo7.txt"));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), QByteArray("05 12 33\r\n"));
    EXPECT_EQ(treeOf(prefix), installed) << "a program wrote into the install folder";
    EXPECT_TRUE(treeOf(bed.folder()).isEmpty()) << "a program wrote into the test's program folder";
}

}  // namespace
}  // namespace e2e
