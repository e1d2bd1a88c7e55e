// Every window of the four programs, shown in a running event loop in its start state and
// after its main action: a short timer must fire on time and the idle window must leave the
// thread's CPU almost unused. Each window's picture is saved for anyone to look at.

#include "common/nyeroszam.h"
#include "evaluation/druvan.h"
#include "evaluation/fokep.h"
#include "launcher/form1.h"
#include "optimiser/gyari.h"
#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "statistics/app/orbex.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/diagramm.h"
#include "statistics/main/info.h"
#include "statistics/main/kenosta.h"
#include "statistics/main/rogz7.h"
#include "statistics/main/tetszol.h"
#include "statistics/triplets/notriad.h"
#include "statistics/triplets/triad.h"
#include "statistics/triplets/valaszt.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "statistics/views/kihagy.h"
#include "statistics/views/leggyak.h"
#include "statistics/views/parok.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/tapad.h"
#include "statistics/views/tapadas.h"
#include "statistics/views/terkep.h"
#include "tests/captions/captioncheck.h"
#include "tests/captions/windowheadings.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/eventloop.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::MsgResult;
using testsupport::IdleRun;
using testsupport::keyLine;

// An idle window's loop wakes for little more than the timers; a busy loop uses all 500 ms.
constexpr double kIdleCpuLimitMs = 150;
// The probe timer is set for 100 ms.
constexpr double kProbeLateLimitMs = 300;

// Everything one case builds: its program folder, its desktop and the programs over them, and
// what the case saw of the window it showed.
class Scene {
  public:
    // The name ends up as the stem of the picture file. The body can already write into temp
    // because members are built before it runs, and the programs, which need this folder filled,
    // are made later by the case functions.
    explicit Scene(std::string name) : name_(std::move(name)) {
        // The programs' single-copy locks live in the folder, away from a copy the user runs.
        QDir().mkpath(temp.path(QStringLiteral("lock")));
        // The listing takes plain files directly in the assets folder and does not descend into
        // subfolders, so each copy lands beside the archives that the cases write afterwards.
        const QDir assets(QStringLiteral(SUITE_ASSETS_DIR));
        for (const QString& file : assets.entryList(QDir::Files)) {
            QFile::copy(assets.filePath(file), temp.path(file));
        }
    }
    // Members are destroyed in reverse order of declaration, after this body has run, so temp and
    // desktop are still alive while the programs shut down here.
    ~Scene() {
        // The programs go first: their windows read the desktop while they close.
        programs.clear();
    }
    // Copying is ruled out because the programs hold a reference to this scene's desktop, and the
    // modal handler captures this. A copy would still point into the original.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Takes over a program of any type and hands back a plain reference, valid until the scene is
    // destroyed. A later keep may move the stored pointers within the vector, but never the
    // program itself.
    template <class T>
    T& keep(std::unique_ptr<T> program) {
        // The reference is taken first, since the unique_ptr is null once it has been moved from.
        // The shared_ptr<T> remembers how to delete a T, so the right destructor still runs after
        // it is stored as shared_ptr<void>.
        T& kept = *program;
        programs.push_back(std::shared_ptr<T>(std::move(program)));
        return kept;
    }

    // Shows the window, lets it settle, saves its picture, then watches it idle.
    void check(QWidget& window) {
        // Findings are gathered here and judged later by the test body, so one bad result does not
        // keep the rest from being recorded or the picture from being saved.
        Seen seen;
        seen.title = window.windowTitle().toStdString();
        // Many cases reach this point through a handler or helper that may have shown the window
        // already. Others hand over a window that still has to be shown.
        if (!window.isVisible()) {
            window.show();
        }
        // This shorter run lets the first layout and painting finish, so their cost does not count
        // against the CPU limit of the measured run below. The test looks only at whether its
        // timer fired.
        seen.settle = testsupport::runIdle(200ms, 50ms);
        QDir().mkpath(QStringLiteral(WINDOW_PICTURES_DIR));
        // grab renders the widget itself, so other windows lying over it do not spoil the picture.
        // save returns false when the file cannot be written, which is why the folder is made
        // first and the result kept.
        seen.saved = window.grab().save(
            QStringLiteral(WINDOW_PICTURES_DIR "/%1.png").arg(QString::fromStdString(name_)));
        // The run that is measured against the CPU and probe limits. It starts after the picture
        // is taken, so rendering and PNG writing are not charged to the idle window.
        seen.idle = testsupport::runIdle();
        // Read after the idle run, so a window that closes or hides itself while nobody touches it
        // is noticed.
        seen.stillShown = window.isVisible();
        // The caption checks come last because they look at the window as it stands on screen,
        // after layout has given the controls their sizes.
        seen.cutCaptions = captiontest::cutCaptions(window);
        seen.unreadable = captiontest::unreadableTexts(window);
        seen.misaligned = captiontest::misalignedColumns(window, captiontest::headingsOf(window));
        seen_.push_back(seen);
    }
    // A modal window opened by the next handler is checked while it is shown.
    void checkModal(std::function<void(QWidget&)> before = {}) {
        // Must be called before the click that opens the window, because the check happens inside
        // that click's handler. If no modal window opens, nothing is recorded and the test fails
        // on the count of seen windows.
        modalArmed_ = true;
        desktop.onShowModal = [this, before](QWidget& window) {
            // Only the first modal window: the ones it opens are not this case's.
            if (!modalArmed_) {
                return;
            }
            // Cleared before the callback and the check, since both can cause this handler to be
            // entered again. A nested modal window then returns at once and is not recorded as a
            // second one.
            modalArmed_ = false;
            if (before) {
                before(window);
            }
            check(window);
        };
    }

    // One record per checked window. The flags start as false, so a step that was not reached
    // reads as a failure.
    struct Seen {
        std::string title;
        IdleRun settle;
        IdleRun idle;
        bool saved = false;
        bool stillShown = false;
        QStringList cutCaptions;
        QStringList unreadable;
        QStringList misaligned;
    };
    const std::vector<Seen>& seen() const { return seen_; }

    // The folder and the desktop are declared ahead of the programs that use them. Keep that
    // order, as it also decides which are destroyed last.
    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;

  private:
    std::string name_;
    std::vector<Seen> seen_;
    bool modalArmed_ = false;
    // The pointers are typed as void because the four programs share no base class here. Each one
    // still deletes its own type.
    std::vector<std::shared_ptr<void>> programs;
};

// --- Orbex ----------------------------------------------------------------------------------

// Forty weeks whose numbers vary from week to week.
QStringList archiveWeeks() {
    // The offsets rise strictly, so no draw repeats a number, and a and b stay within 1 to 22,
    // which keeps the largest numbers at 35 and 34. Week 1 gives a = 2 and b = 6, so its draws are
    // 2 4 6 8 10 12 15 and 6 7 9 12 13 15 18. Both patterns repeat after 22 weeks, so week 23 has
    // the numbers of week 1.
    QStringList weeks;
    for (int k = 1; k <= 40; ++k) {
        const int a = k % 22 + 1;
        const int b = (k * 5) % 22 + 1;
        weeks << testsupport::archiveLine(k, {a, a + 2, a + 4, a + 6, a + 8, a + 10, a + 13},
                                          {b, b + 1, b + 3, b + 6, b + 7, b + 9, b + 12});
    }
    return weeks;
}

// Both archive files are written before the program is built and started, so it finds them at its
// start. The lock folder is the one the Scene constructor made.
orbex::Orbex& orbexProgram(Scene& s) {
    s.temp.writeLines(QStringLiteral("orbex.arh"), archiveWeeks(), true);
    s.temp.writeLines(QStringLiteral("orbex.old"), archiveWeeks(), true);
    orbex::Orbex::Options options;
    options.lockDir = s.temp.path(QStringLiteral("lock"));
    auto& app =
        s.keep(std::make_unique<orbex::Orbex>(s.temp.folder(), s.desktop, std::move(options)));
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(app.start());
    return app;
}

// Orbex after Start over both draws of every week.
orbex::Orbex& orbexStarted(Scene& s) {
    orbex::Orbex& app = orbexProgram(s);
    // The option is set before the click so that the count runs over the wanted draws. The windows
    // opened from the main one in later cases rest on this count.
    app.form<orbex::kenosta>().Option1[0].setValue(true);
    app.form<orbex::kenosta>().statstart_Click();
    return app;
}

// Keeps a value the window has filled in by itself and supplies one only where the box is blank. A
// box holding nothing but spaces counts as blank.
void setIfEmpty(controls::TextBox& box, const QString& text) {
    if (box.text().trimmed().isEmpty()) {
        box.setText(text);
    }
}

// A key as the user types it into the archive editor's cell editor.
void typeKey(QWidget& target, int key, const QString& text, QWidget& releasedOn) {
    // sendEvent delivers at once and does not take ownership, so events on the stack are fine
    // here. With postEvent they would have to be allocated on the heap.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    // The release has its own target because a press can move the focus. The key then comes up
    // over a different widget from the one it went down on.
    QCoreApplication::sendEvent(&releasedOn, &release);
}

// Fills the 14 cells of one week, two draws of seven, with 21 to 34. For c = 1 the text is "21",
// sent as Key_2 and Key_1, and then Return finishes the cell. That Return is released on the grid,
// as the cell editor has given up the focus by then.
void typeWeek(orbex::rogz7& w) {
    for (int c = 1; c <= 14; ++c) {
        const QString digits = QString::number(c + 20);
        for (const QChar d : digits) {
            typeKey(w.Text2, Qt::Key_0 + (d.unicode() - u'0'), QString(d), w.Text2);
        }
        typeKey(w.Text2, Qt::Key_Return, QStringLiteral("\r"), w.Grid1);
    }
}

// The triplet store regenerated and filled through the triplet window.
void fillStore(Scene& s, orbex::triad& w) {
    // Each answer is scripted before its click, since the handler asks its question before it
    // returns. The two clicks use one answer each, so an extra or missing message would shift the
    // answers.
    w.Check1.setValue(1);
    s.desktop.answerMessage(MsgResult::Ok);
    w.Command3D2_Click();
    s.desktop.answerMessage(MsgResult::Ok);
    w.Command3D3_Click();
}

void orbexMainStart(Scene& s) {
    s.check(orbexProgram(s).form<orbex::kenosta>());
}
void orbexMainAfterStart(Scene& s) {
    s.check(orbexStarted(s).form<orbex::kenosta>());
}
void orbexWinningNumbers(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().Form_DblClick();
    s.check(app.form<common::nyeroszam>());
}
void orbexInfo(Scene& s) {
    orbex::Orbex& app = orbexProgram(s);
    // Armed before the click, because the window is opened, checked and closed again while
    // infoo_Click is still running. The other modal cases follow the same order.
    s.checkModal();
    app.form<orbex::kenosta>().infoo_Click();
}
void orbexEditorStart(Scene& s) {
    orbex::Orbex& app = orbexProgram(s);
    s.checkModal();
    app.form<orbex::kenosta>().rogzites_Click();
}
void orbexEditorTyped(Scene& s) {
    orbex::Orbex& app = orbexProgram(s);
    // The cast is not checked at run time. It relies on the first modal window opened by
    // rogzites_Click being the archive editor.
    s.checkModal([](QWidget& w) { typeWeek(static_cast<orbex::rogz7&>(w)); });
    app.form<orbex::kenosta>().rogzites_Click();
}
void orbexSelectionStart(Scene& s) {
    orbex::Orbex& app = orbexProgram(s);
    s.checkModal();
    app.form<orbex::kenosta>().tetszov_Click();
}
void orbexSelectionAdded(Scene& s) {
    orbex::Orbex& app = orbexProgram(s);
    s.checkModal([](QWidget& window) {
        auto& w = static_cast<orbex::tetszol&>(window);
        // The same box serves for both numbers, so each one has to be added before the next text
        // replaces it.
        w.Text1.setText(QStringLiteral("5"));
        w.Command3D1_Click();
        w.Text1.setText(QStringLiteral("12"));
        w.Command3D1_Click();
    });
    app.form<orbex::kenosta>().tetszov_Click();
}
void orbexLifePathChart(Scene& s) {
    orbex::kenosta& main = orbexStarted(s).form<orbex::kenosta>();
    main.Text1.setText(QStringLiteral("7"));
    main.Command3D4_Click();
    // Armed only now, after the number has been entered and processed, so that the window checked
    // is the one opened by the click below.
    s.checkModal();
    main.Command3D8_Click();
}
void orbexPairsStart(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().parokmenu_Click();
    s.check(app.form<orbex::parok>());
}
void orbexPairsOfNumber(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    // The menu click opens the window the way a user would. Only then is the form fetched and
    // worked on.
    app.form<orbex::kenosta>().parokmenu_Click();
    orbex::parok& w = app.form<orbex::parok>();
    w.Text1.setText(QStringLiteral("7"));
    w.Command3D2_Click();
    w.Command3D7_Click();
    s.check(w);
}
void orbexLookBackStart(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().leggyak1_Click();
    s.check(app.form<orbex::leggyak>());
}
void orbexLookBackCounted(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().leggyak1_Click();
    orbex::leggyak& w = app.form<orbex::leggyak>();
    // The count needs a number in the box, so 10 is supplied if the window has not set one itself.
    setIfEmpty(w.Text1, QStringLiteral("10"));
    w.Command1_Click();
    s.check(w);
}
void orbexNeighbours(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().tapadd_Click();
    s.check(app.form<orbex::tapad>());
}
void orbexSkipsStart(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().kihagy0_Click();
    s.check(app.form<orbex::kihagy>());
}
void orbexSkipsCounted(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    app.form<orbex::kenosta>().kihagy0_Click();
    app.form<orbex::kihagy>().Command3D1_Click();
    s.check(app.form<orbex::kihagy>());
}
// Its callers pass a program that has already been through Start, so the window opens over counted
// draws. It is also the way to the endings, rows and columns, and distances windows.
orbex::interval& openInterval(orbex::Orbex& app) {
    app.form<orbex::kenosta>().intervalstart_Click();
    return app.form<orbex::interval>();
}
void orbexIntervalStart(Scene& s) {
    s.check(openInterval(orbexStarted(s)));
}
void orbexIntervalCounted(Scene& s) {
    orbex::interval& w = openInterval(orbexStarted(s));
    w.Command3D4_Click();
    w.Command1_Click();
    w.Command3D2_Click();
    s.check(w);
}
void orbexEndingsStart(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    openInterval(app).Command3D6_Click();
    s.check(app.form<orbex::szamveg>());
}
void orbexEndingsCounted(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    openInterval(app).Command3D6_Click();
    orbex::szamveg& w = app.form<orbex::szamveg>();
    // The boxes are filled before either click, and values the window has already set are left as
    // they are.
    setIfEmpty(w.Text1, QStringLiteral("1"));
    setIfEmpty(w.Text2, QStringLiteral("2"));
    w.Command1_Click();
    w.Kezdés_Click();
    // A failure leaves this function without a check. The test body then also reports that the
    // case showed no window.
    ASSERT_GT(w.List1.count(), 0);
    s.check(w);
}
void orbexRowsColumnsStart(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    orbex::interval& w = openInterval(app);
    s.checkModal();
    w.Command3D5_Click();
}
void orbexRowsColumnsChosen(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    orbex::interval& w = openInterval(app);
    // The inner w is the modal window and hides the interval window of the same name outside. The
    // callback runs before the picture is taken, so the picture shows the chosen rows.
    s.checkModal([](QWidget& window) {
        auto& w = static_cast<orbex::intot&>(window);
        // The rows of 3 and of 12, then those of 20 and 35.
        w.Text1.setText(QStringLiteral("3"));
        w.Text2.setText(QStringLiteral("12"));
        w.Text3.setText(QStringLiteral("20"));
        w.Text4.setText(QStringLiteral("35"));
        w.Command3D2_Click();
        // EXPECT lets the check that follows go ahead, so a picture is saved even when the list
        // stays empty.
        EXPECT_GT(w.List2.count(), 0);
    });
    w.Command3D5_Click();
}
void orbexDistances(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    openInterval(app).Command3D7_Click();
    s.check(app.form<orbex::tapadas>());
}
orbex::KENO& openCoverage(orbex::Orbex& app) {
    app.form<orbex::kenosta>().lefedstart_Click();
    return app.form<orbex::KENO>();
}
void orbexCoverageStart(Scene& s) {
    s.check(openCoverage(orbexStarted(s)));
}
void orbexCoverageShown(Scene& s) {
    orbex::KENO& w = openCoverage(orbexStarted(s));
    w.Command3D1_Click();
    s.check(w);
}
void orbexCoverageHowMany(Scene& s) {
    orbex::KENO& w = openCoverage(orbexStarted(s));
    w.Command3D6_Click();
    s.check(w);
}
// Key lines of seven numbers for the key-file viewers.
const QStringList kViewerKey = {keyLine({1, 5, 9, 13, 17, 21, 25}),
                                keyLine({2, 6, 10, 14, 18, 22, 26}),
                                keyLine({3, 7, 11, 15, 19, 23, 27})};

// The key-file viewer of ykulcs.txt.
void orbexCoverageKeyViewer(Scene& s) {
    orbex::KENO& w = openCoverage(orbexStarted(s));
    // The file has to be in place before the click that lists it, and the name must match the one
    // the viewer opens.
    s.temp.writeLines(QStringLiteral("ykulcs.txt"), kViewerKey);
    w.Command3D17_Click();
    // Each of the three key lines must give exactly one row, with no extra blank or heading row.
    EXPECT_EQ(w.List2.count(), kViewerKey.size());
    s.check(w);
}
void orbexMap(Scene& s) {
    orbex::KENO& w = openCoverage(orbexStarted(s));
    s.checkModal();
    w.Command3D7_Click();
}
orbex::kiertekel& openTicket(orbex::Orbex& app) {
    app.form<orbex::kenosta>().vissza_Click();
    return app.form<orbex::kiertekel>();
}
void orbexTicketStart(Scene& s) {
    s.check(openTicket(orbexStarted(s)));
}
void orbexTicketGenerated(Scene& s) {
    orbex::kiertekel& w = openTicket(orbexStarted(s));
    w.Command3D12_Click();
    s.check(w);
}
void orbexTicketChart(Scene& s) {
    orbex::kiertekel& w = openTicket(orbexStarted(s));
    // Five numbers are clicked one by one before the evaluation, so the chart opened from the
    // picture below has a ticket to show.
    for (int number : {3, 8, 15, 22, 30}) {
        w.Command3D2_Click(number);
    }
    w.Command3D4_Click();
    s.checkModal();
    w.Picture1_Click();
}
// A saved list that holds nothing, loaded back.
void orbexTicketEmptyList(Scene& s) {
    orbex::kiertekel& w = openTicket(orbexStarted(s));
    // The file exists but has zero bytes, so the load meets its end at once. The dialog's answer
    // is queued first, because the click asks for a file name straight away.
    s.temp.writeFile(QStringLiteral("lista001.txt"), QByteArray());
    s.desktop.answerOpen(s.temp.path(QStringLiteral("lista001.txt")));
    w.Command3D18_Click();
    s.check(w);
}
void orbexTicketKeyViewer(Scene& s) {
    orbex::kiertekel& w = openTicket(orbexStarted(s));
    s.temp.writeLines(QStringLiteral("xkulcs.txt"), kViewerKey);
    w.Command3D17_Click();
    EXPECT_EQ(w.List4.count(), kViewerKey.size());
    s.check(w);
}
orbex::triad& openTriad(orbex::Orbex& app) {
    app.form<orbex::kenosta>().triadstart_Click();
    return app.form<orbex::triad>();
}
void orbexTripletsStart(Scene& s) {
    s.check(openTriad(orbexStarted(s)));
}
void orbexTripletsFilled(Scene& s) {
    orbex::triad& w = openTriad(orbexStarted(s));
    // The store has to be filled before the two clicks that follow, so that they work on fresh
    // data.
    fillStore(s, w);
    w.Command3D5_Click();
    w.Command3D7_Click();
    s.check(w);
}
void orbexPickerStart(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    openTriad(app).Command1_Click();
    s.check(app.form<orbex::valaszt>());
}
void orbexPickerRandom(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    openTriad(app).Command1_Click();
    app.form<orbex::valaszt>().Command3D3_Click();
    s.check(app.form<orbex::valaszt>());
}
void orbexNeverDrawnTriplets(Scene& s) {
    orbex::Orbex& app = orbexStarted(s);
    orbex::triad& w = openTriad(app);
    fillStore(s, w);
    w.Command3D7_Click();
    // The double-click comes after the list has been built by the click above, and it opens the
    // window that is checked.
    w.List3_DblClick();
    s.check(app.form<orbex::notriad>());
}

// --- Druvan ---------------------------------------------------------------------------------

druvan::FOKEP& druvanWindow(Scene& s, bool keyFiles) {
    s.temp.writeLines(QStringLiteral("orbex.arh"), archiveWeeks(), true);
    // With keyFiles the key files lie in the program folder itself. Otherwise the two lines of
    // kulcs_a go into a subfolder as sajat.txt, which a case then picks through the open dialog.
    if (keyFiles) {
        s.temp.writeLines(QStringLiteral("kulcs_a.txt"),
                          {keyLine({1, 3, 5, 7, 9, 11, 13}), keyLine({2, 4, 6, 8, 10, 12, 14})});
        s.temp.writeLines(QStringLiteral("kulcs_b.txt"), {keyLine({5, 6, 7, 8, 9, 10, 11})});
    } else {
        s.temp.writeLines(QStringLiteral("keys/sajat.txt"),
                          {keyLine({1, 3, 5, 7, 9, 11, 13}), keyLine({2, 4, 6, 8, 10, 12, 14})});
    }
    auto& program = s.keep(std::make_unique<druvan::Druvan>(
        s.temp.folder(), s.desktop, QStringLiteral("druvan"), s.temp.path(QStringLiteral("lock"))));
    // Throwing stops the case here, since fokep() must not be used after a failed start.
    // GoogleTest turns the exception into a failure of this one case, and the scene is still
    // cleaned up on the way out.
    if (!program.start()) {
        throw std::runtime_error("Druvan ended at its start");
    }
    program.fokep()->show();
    return *program.fokep();
}
void druvanKeysStart(Scene& s) {
    s.check(druvanWindow(s, true));
}
void druvanKeysKezdes(Scene& s) {
    druvan::FOKEP& w = druvanWindow(s, true);
    // The row is selected first and its click handler then called directly, so the key file is
    // chosen before the run is started.
    w.List4.setListIndex(0);
    w.List4_Click();
    w.Command3D1_Click();
    s.check(w);
}
void druvanNoKeysStart(Scene& s) {
    s.check(druvanWindow(s, false));
}
void druvanNoKeysKezdes(Scene& s) {
    druvan::FOKEP& w = druvanWindow(s, false);
    // The answer is queued before Command3D3_Click opens its dialog. The evaluation is started
    // only once that key file has been loaded.
    s.desktop.answerOpen(s.temp.path(QStringLiteral("keys/sajat.txt")));
    w.Command3D3_Click();
    w.Command3D1_Click();
    s.check(w);
}
void druvanAllKeys(Scene& s) {
    druvan::FOKEP& w = druvanWindow(s, true);
    w.Command3D6_Click();
    s.check(w);
}
void druvanWinningNumbers(Scene& s) {
    druvan::FOKEP& w = druvanWindow(s, true);
    w.Form_DblClick();
    // The window is fetched through the main one after the double-click that brings it up.
    s.check(*w.nyeroszam());
}

// --- Tomvik ---------------------------------------------------------------------------------

tomvik::hibasak& tomvikWindow(Scene& s) {
    // There is no start step that could fail here, so the main window is shown as soon as the
    // program is built and stored.
    auto& app = s.keep(std::make_unique<tomvik::Tomvik>(s.temp.folder(), s.desktop));
    app.main().show();
    return app.main();
}
// Writes the key, queues its path as the dialog's answer and then clicks, in that order, because
// the click reads both before it returns.
void loadKey(Scene& s, tomvik::hibasak& w, const QStringList& lines) {
    s.temp.writeLines(QStringLiteral("kulcs.txt"), lines);
    s.desktop.answerOpen(s.temp.path(QStringLiteral("kulcs.txt")));
    w.Command3D23_Click();
}
// Lines of seven numbers from 1 to 10: no line comes within one miss of a set of five.
const QStringList kSevens = {keyLine({1, 2, 3, 4, 5, 6, 7}), keyLine({2, 3, 4, 5, 6, 7, 8}),
                             keyLine({3, 4, 5, 6, 7, 8, 9}), keyLine({4, 5, 6, 7, 8, 9, 10})};

void tomvikEmpty(Scene& s) {
    s.check(tomvikWindow(s));
}
void tomvikLoaded(Scene& s) {
    tomvik::hibasak& w = tomvikWindow(s);
    loadKey(s, w, kSevens);
    s.check(w);
}
void tomvikEveryLineDeleted(Scene& s) {
    tomvik::hibasak& w = tomvikWindow(s);
    // Four numbers in all: no set of five to cover, so every line goes.
    loadKey(s, w, {keyLine({1, 2, 3}), keyLine({2, 3, 4}), keyLine({1, 3, 4})});
    w.Command3D3_Click();
    EXPECT_EQ(w.List1.count(), 0);
    s.check(w);
}
void tomvikNoLineDeleted(Scene& s) {
    tomvik::hibasak& w = tomvikWindow(s);
    loadKey(s, w, kSevens);
    w.Command3D3_Click();
    // The count must still equal the number of lines loaded, which shows that the deletion ran and
    // left the list whole.
    EXPECT_EQ(w.List1.count(), kSevens.size());
    s.check(w);
}
void tomvikDistribution(Scene& s) {
    tomvik::hibasak& w = tomvikWindow(s);
    loadKey(s, w, kSevens);
    w.Command3D12_Click();
    s.check(w);
}
void tomvikCatalogue(Scene& s) {
    tomvik::hibasak& w = tomvikWindow(s);
    s.checkModal();
    w.Command3D1_Click();
}
void tomvikCatalogueByCount(Scene& s) {
    tomvik::hibasak& w = tomvikWindow(s);
    s.checkModal([](QWidget& window) {
        auto& catalogue = static_cast<tomvik::gyari&>(window);
        // The option and its click handler use the same index. The listing is switched first, so
        // that row 0 belongs to the new listing when it is selected.
        catalogue.Option1[1].setValue(true);
        catalogue.Option1_Click(1);
        catalogue.List1.setListIndex(0);
        catalogue.List1_Click();
    });
    w.Command3D1_Click();
}

// --- Zendra ---------------------------------------------------------------------------------

void zendraWindow(Scene& s) {
    // Here the program and its window are one object, so the scene keeps the window itself and
    // check shows it if the constructor has not.
    auto& w = s.keep(std::make_unique<zendra::Form1>(s.desktop, s.temp.folder().path(),
                                                     QStringLiteral("zendra"),
                                                     s.temp.path(QStringLiteral("lock"))));
    s.check(w);
}

// --- the table ------------------------------------------------------------------------------

struct WindowCase {
    // The name serves as picture file, watchdog label and test name at once. It must be unique and
    // made of ASCII letters, digits and underscores, as GoogleTest rejects other parameter names,
    // and a repeated one would overwrite a picture.
    const char* name;  // program_window_state, also the picture's file name
    void (*show)(Scene&);
};

// A case runs only if it has a row here. The order does not matter, since each case builds its own
// scene with its own folder.
const WindowCase kCases[] = {
    {"orbex_kenosta_start", orbexMainStart},
    {"orbex_kenosta_afterstart", orbexMainAfterStart},
    {"orbex_nyeroszam_afterstart", orbexWinningNumbers},
    {"orbex_info_shown", orbexInfo},
    {"orbex_rogz7_start", orbexEditorStart},
    {"orbex_rogz7_typed", orbexEditorTyped},
    {"orbex_tetszol_start", orbexSelectionStart},
    {"orbex_tetszol_added", orbexSelectionAdded},
    {"orbex_diagramm_lifepath", orbexLifePathChart},
    {"orbex_parok_start", orbexPairsStart},
    {"orbex_parok_searched", orbexPairsOfNumber},
    {"orbex_leggyak_start", orbexLookBackStart},
    {"orbex_leggyak_counted", orbexLookBackCounted},
    {"orbex_tapad_shown", orbexNeighbours},
    {"orbex_kihagy_start", orbexSkipsStart},
    {"orbex_kihagy_counted", orbexSkipsCounted},
    {"orbex_interval_start", orbexIntervalStart},
    {"orbex_interval_counted", orbexIntervalCounted},
    {"orbex_szamveg_start", orbexEndingsStart},
    {"orbex_szamveg_counted", orbexEndingsCounted},
    {"orbex_intot_start", orbexRowsColumnsStart},
    {"orbex_intot_chosen", orbexRowsColumnsChosen},
    {"orbex_tapadas_shown", orbexDistances},
    {"orbex_keno_start", orbexCoverageStart},
    {"orbex_keno_coverage", orbexCoverageShown},
    {"orbex_keno_howmany", orbexCoverageHowMany},
    {"orbex_keno_keyviewer", orbexCoverageKeyViewer},
    {"orbex_terkep_shown", orbexMap},
    {"orbex_kiertekel_start", orbexTicketStart},
    {"orbex_kiertekel_generated", orbexTicketGenerated},
    {"orbex_kiertekel_emptylist", orbexTicketEmptyList},
    {"orbex_kiertekel_keyviewer", orbexTicketKeyViewer},
    {"orbex_diagramm_ticket", orbexTicketChart},
    {"orbex_triad_start", orbexTripletsStart},
    {"orbex_triad_filled", orbexTripletsFilled},
    {"orbex_valaszt_start", orbexPickerStart},
    {"orbex_valaszt_random", orbexPickerRandom},
    {"orbex_notriad_shown", orbexNeverDrawnTriplets},
    {"druvan_fokep_keys_start", druvanKeysStart},
    {"druvan_fokep_keys_kezdes", druvanKeysKezdes},
    {"druvan_fokep_nokeys_start", druvanNoKeysStart},
    {"druvan_fokep_nokeys_kezdes", druvanNoKeysKezdes},
    {"druvan_fokep_keys_osszes", druvanAllKeys},
    {"druvan_nyeroszam_shown", druvanWinningNumbers},
    {"tomvik_hibasak_empty", tomvikEmpty},
    {"tomvik_hibasak_loaded", tomvikLoaded},
    {"tomvik_hibasak_alldeleted", tomvikEveryLineDeleted},
    {"tomvik_hibasak_nonedeleted", tomvikNoLineDeleted},
    {"tomvik_hibasak_distribution", tomvikDistribution},
    {"tomvik_gyari_start", tomvikCatalogue},
    {"tomvik_gyari_bycount", tomvikCatalogueByCount},
    {"zendra_form1_shown", zendraWindow},
};

// For ctest's names of the cases.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture holds no state of its own. What a case needs lives in the Scene inside the test
// body, so nothing carries over between cases.
class WindowResponds : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowResponds, InARunningEventLoop) {
    const WindowCase& c = GetParam();
    // A handler that never returns fails here, by name, long before any CI limit.
    testsupport::Watchdog watchdog(std::string("WindowResponds ") + c.name, 20s);
    // Built after the watchdog and therefore destroyed before it, so a program that hangs while
    // closing is caught by the same 20 seconds.
    Scene scene(c.name);
    c.show(scene);
    EXPECT_FALSE(scene.desktop.endRequested()) << "the program ended";
    // Fatal, because front() on an empty vector is undefined. A count of two would mean that a
    // case checked more than one window, and the second would go unjudged.
    ASSERT_EQ(scene.seen().size(), 1U) << "the case showed no window";
    const Scene::Seen& seen = scene.seen().front();
    // Adds the window's title to each failure message below it, next to the case name.
    SCOPED_TRACE(seen.title);
    EXPECT_TRUE(seen.settle.fired) << "the event loop never got to its timer after the show";
    EXPECT_TRUE(seen.idle.fired) << "the event loop never got to its timer";
    // A negative value stands for a probe that did not fire. Without this line it would pass the
    // upper limit below, as any negative number is less than 300.
    EXPECT_GE(seen.idle.probeMs, 0) << "the probe timer never fired";
    EXPECT_LT(seen.idle.probeMs, kProbeLateLimitMs) << "the probe timer fired late";
    // The limit is 150 ms of processor time in a run of 500 ms, which leaves room for timers and a
    // slow machine but not for a loop that never sleeps.
    EXPECT_LT(seen.idle.cpuMs, kIdleCpuLimitMs) << "the idle window kept the thread busy";
    EXPECT_TRUE(seen.saved) << "the picture was not saved";
    EXPECT_TRUE(seen.stillShown) << "the window went away while idle";
    // The three lists hold one text per finding, so a failure prints each offending caption, text
    // or heading on its own line.
    EXPECT_TRUE(seen.cutCaptions.isEmpty())
        << "captions cut:\n  " << seen.cutCaptions.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(seen.unreadable.isEmpty())
        << "texts below 3:1:\n  " << seen.unreadable.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(seen.misaligned.isEmpty())
        << "headings off their columns:\n  "
        << seen.misaligned.join(QStringLiteral("\n  ")).toStdString();
}

// ValuesIn copies the rows into the generator. Each row becomes a separate test, which can be run
// and reported by itself.
INSTANTIATE_TEST_SUITE_P(Windows, WindowResponds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             // Without this function the tests would be numbered 0, 1, 2 and so
                             // on, and a new row in the middle would rename those after it.
                             return std::string(info.param.name);
                         });

}  // namespace
