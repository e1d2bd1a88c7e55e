// Every writer of Orbex on a full disk: the files stay byte for byte as they were, and the user
// is told exactly as when the file cannot be written at all.
#include "tests/support/core/fulldisk.h"
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "statistics/main/core/narrowing.h"
#include "statistics/main/rogz7.h"
#include "statistics/main/tetszol.h"
#include "tests/support/core/drawfiles.h"

#include <QDir>
#include <QDirIterator>

#include <functional>
#include <map>

namespace orbextest {
namespace {

// WriterCase names this class in its function types, while the class itself is parameterised by
// WriterCase; a declaration is enough for the references.
class FullDisk;

struct WriterCase {
    const char* name;
    int archiveWeeks;
    // Handed to runWithFileSizeLimit for the act step alone; prepare writes without it.
    long limitBytes;
    std::function<void(FullDisk&)> prepare;  // before the disk fills up
    std::function<QString(FullDisk&)> act;   // on the full disk; returns what the user sees
    QStringList messages;                    // expected texts; {dir} is the program folder
    QString state;                           // expected result of act
};

// GoogleTest finds this through the namespace of WriterCase, so it has to stay in the same one.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases are lambdas and free functions outside the class, so the fixture members they use are
// made public here.
class FullDisk : public OrbexRun, public testing::WithParamInterface<WriterCase> {
  public:
    using OrbexRun::app;
    using OrbexRun::desktop;
    using OrbexRun::main;
    using OrbexRun::start;
    using OrbexRun::temp;
    using OrbexRun::writeSelection;

    // Every file of the program folder with its bytes (the lock folder aside).
    std::map<QString, QByteArray> snapshot() const {
        // Keyed by relative path, so two snapshots differ if a file has appeared, vanished or
        // changed a byte. Hidden files and subfolders are included, which also catches leftovers
        // of a broken-off write.
        std::map<QString, QByteArray> files;
        QDirIterator it(temp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.startsWith(temp.path("lock"))) {
                files[QDir(temp.path()).relativeFilePath(path)] =
                    temp.readFile(QDir(temp.path()).relativeFilePath(path));
            }
        }
        return files;
    }

    orbex::rogz7& openEditor() {
        orbex::rogz7& window = app->form<orbex::rogz7>();
        window.Form_Load();
        return window;
    }
};

TEST_P(FullDisk, FilesStayAndTheFailureIsShown) {
    const WriterCase& c = GetParam();
    temp.writeLines("orbex.arh", testsupport::steppedArchive(c.archiveWeeks), true);
    writeSelection({"old selection"});
    temp.writeLines("elozo7.txt", {"01 02 03"});
    if (c.prepare) {
        c.prepare(*this);
    }
    // Forgets what prepare brought up, so that only messages from the full disk are compared. The
    // snapshot likewise comes after prepare, whose files belong to the starting state.
    desktop.clearCalls();
    const auto before = snapshot();

    // The act runs apart from this process, so its findings come back as one text: the messages
    // joined by line breaks, a bar, then the state. A failed "Rögzít" reports kArchiveFailed
    // followed by "|open".
    const testsupport::ChildRun run = testsupport::runWithFileSizeLimit(
        [&] {
            const QString state = c.act(*this);
            return (desktop.messageTexts().join(u'\n') + u'|' + state).toStdString();
        },
        c.limitBytes);
    // Stops here if the run broke off, as its report would then mean nothing.
    ASSERT_TRUE(run.finished) << run.failure;
    // The cases are written down without knowing the test's folder, so its path is put in for
    // {dir} only now.
    const QString expected =
        c.messages.join(u'\n').replace("{dir}/", QDir::toNativeSeparators(temp.path() + u'/'));
    EXPECT_EQ(QString::fromStdString(run.report), expected + u'|' + c.state);
    EXPECT_EQ(snapshot(), before);
}

const QString kArchiveFailed = QStringLiteral("Hiba a orbex.arh mentésekor - sikertelen mentés !");
const QString kSelectionFailed = QStringLiteral("Az orbex.old nem írható !");

// "Rögzít" on the archive as loaded; whether the editor stayed open.
QString rogzit(FullDisk& t) {
    orbex::rogz7& w = t.openEditor();
    w.Command3D4_Click();
    // Compares addresses only, so w itself is not touched if the click has closed it.
    return QString(&w == t.app->loaded<orbex::rogz7>() ? "open" : "closed");
}

INSTANTIATE_TEST_SUITE_P(
    Orbex, FullDisk,
    testing::Values(
        WriterCase{"RogzitSmallArchive", 100, 0, nullptr, rogzit, {kArchiveFailed}, "open"},
        // A full archive: only the last block, flushed at the end, misses the disk.
        WriterCase{"RogzitFullArchive", 5000, 249980, nullptr, rogzit, {kArchiveFailed}, "open"},
        WriterCase{"Teljes",
                   100,
                   0,
                   nullptr,
                   [](FullDisk& t) {
                       orbex::narrowTeljes(t.temp.folder(), t.desktop);
                       return QString();
                   },
                   {kSelectionFailed},
                   ""},
        WriterCase{"Elso",
                   10,
                   0,
                   nullptr,
                   [](FullDisk& t) {
                       // The answer has to be waiting before narrowElso asks for it.
                       t.desktop.answerInput("3");
                       orbex::narrowElso(t.temp.folder(), t.desktop);
                       return QString();
                   },
                   {kSelectionFailed},
                   ""},
        WriterCase{"Elfogad",
                   10,
                   0,
                   nullptr,
                   [](FullDisk& t) {
                       QString state;
                       // tetszov_Click below shows the window modally and runs this meanwhile. The
                       // state is read after the failed save but before the last click, so "open"
                       // tells that the failure itself did not close the window.
                       t.desktop.onShowModal = [&](QWidget& window) {
                           auto& w = dynamic_cast<orbex::tetszol&>(window);
                           w.grab();  // a paint counts the archive
                           w.Text1.setText("3");
                           w.Command3D1_Click();
                           w.Command3D3_Click();
                           state = t.app->loaded<orbex::tetszol>() == &w ? "open" : "closed";
                           w.Command3D2_Click();
                       };
                       t.main().tetszov_Click();
                       return state;
                   },
                   {kSelectionFailed},
                   "open"},
        WriterCase{"ListSave",
                   10,
                   0,
                   nullptr,
                   [](FullDisk& t) {
                       // Gives the list one line, so that the key has something to save.
                       t.main().List3.addItems({"x"});
                       t.main().List3_KeyPress(QLatin1Char('L'));
                       return QString();
                   },
                   {"A mentés nem sikerült: {dir}/lista001.txt !"},
                   ""},
        WriterCase{"Start",
                   10,
                   0,
                   nullptr,
                   [](FullDisk& t) {
                       t.main().statstart_Click();
                       return QString();
                   },
                   {"Az orbex.txt nem írható !"},
                   ""},
        // The note's failure is silent: the program ends anyway, the old note kept.
        WriterCase{"Vege",
                   10,
                   0,
                   [](FullDisk& t) {
                       // Replaces the "old selection" line with three real weeks, which start
                       // needs. Both happen while files can still be written.
                       t.writeSelection(testsupport::steppedArchive(3));
                       t.start(0);
                   },
                   [](FullDisk& t) {
                       t.app->form<common::nyeroszam>().Text1.setText("10 11");
                       t.main().Command3D2_Click();
                       // With no message expected, the whole report is "|ended".
                       return QString(t.desktop.endCalled() ? "ended" : "running");
                   },
                   {},
                   "ended"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbextest
