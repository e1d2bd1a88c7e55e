/*
 * Drives the main window and the windows opened from it: the menu, the info box, printing, and the
 * winning numbers window. Most tests use the fixture's started run and call handlers directly,
 * while ScriptedDesktop records messages, modal shows, prints and opened documents instead of
 * performing them. Its onShowModal and onPrint hooks run in the middle of the call, which is how a
 * test sees states that are gone once the handler returns. app->loaded only looks for a window,
 * whereas app->form creates it if needed, so checks for absence must come first.
 */
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "platform/core/singlecopy.h"
#include "statistics/main/info.h"
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>

namespace orbextest {
namespace {

using testsupport::ScriptedDesktop;

// The first SingleCopy takes the lock under the name "orbex" in the same folder, and keeps it
// while it is in scope. start() must then return false after one message and ask the desktop to
// end.
TEST(SingleCopy, ASecondOrbexIsRefusedBeforeItShowsAWindow) {
    testsupport::TempProgramFolder temp;
    QDir().mkpath(temp.path("lock"));
    platform::SingleCopy first(QStringLiteral("orbex"), temp.path("lock"));
    ASSERT_TRUE(first.acquire());

    ScriptedDesktop desktop;
    orbex::Orbex::Options options;
    options.lockDir = temp.path("lock");
    orbex::Orbex second(temp.folder(), desktop, options);
    EXPECT_FALSE(second.start());
    ASSERT_EQ(desktop.messages().size(), 1u);
    const auto message = desktop.messages()[0];
    EXPECT_EQ(message.text, " A orbex márt fut ! ");
    EXPECT_EQ(message.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(message.buttons, platform::MsgButtons::Ok);
    EXPECT_FALSE(message.title.has_value());
    EXPECT_TRUE(desktop.endCalled());
    EXPECT_FALSE(second.form<orbex::kenosta>().isVisible());
}

TEST_F(OrbexRun, MenuHasItsItemsInOrder) {
    QStringList bar;
    for (QAction* action : main().menu.actions()) {
        bar.append(action->text());
    }
    EXPECT_EQ(bar, QStringList({"&Start", "&Rögzít", "&Szűkít", "&Triádok", "&Párok",
                                "L&eggyakoribb", "&Interval", "Tapadás", "&Lefedettség",
                                "&Kihagyás", "&Vissza", "I&nfo", "L&eírás"}));
    QStringList narrowing;
    for (QAction* action : main().szuk.submenu()->actions()) {
        narrowing.append(action->text());
    }
    EXPECT_EQ(narrowing, QStringList({"Teljes", "Első", "Utolsó", "Tól-ig", "Tetszőleges"}));
    // Compares addresses: looking an item up by name must give the very member object, not an
    // equal one.
    EXPECT_EQ(&main().menu["parokmenu"], &main().parokmenu);
}

// In a run where Start has not been pressed parokmenu is disabled, and choose() must respect that.
// The second half shows that choose() does reach the handler of an enabled item.
TEST_F(OrbexRun, DisabledMenuItemDoesNothing) {
    main().parokmenu.choose();
    EXPECT_TRUE(desktop.calls().empty());
    main().infoo.choose();
    EXPECT_EQ(desktop.modalShows(), 1);
}

// OK is pressed from inside the modal show. Once infoo_Click returns the window must be unloaded,
// not merely hidden, so loaded() gives null and the next call builds a new one.
TEST_F(OrbexRun, InfoShowsModallyAndOkUnloadsIt) {
    QString caption;
    desktop.onShowModal = [&](QWidget& window) {
        caption = window.windowTitle();
        app->form<orbex::INFO>().Command1_Click();
    };
    main().infoo_Click();
    EXPECT_EQ(caption, "INFORMÁCIÓ");
    EXPECT_EQ(desktop.modalShows(), 1);
    EXPECT_EQ(app->loaded<orbex::INFO>(), nullptr);

    desktop.onShowModal = [&](QWidget& window) {
        auto& info = static_cast<orbex::INFO&>(window);
        EXPECT_EQ(info.Label5.caption(), "Kesmar-Soft/2010");
        EXPECT_FALSE(info.Image1.picture().isNull());
    };
    main().infoo_Click();
    EXPECT_EQ(desktop.modalShows(), 2);
}

// The key goes to the focused control, as real typing would, and to the window itself if nothing
// has focus. isUnloading is read inside the hook, before the modal show returns.
TEST_F(OrbexRun, InfoClosesWithEnterAndEscape) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        desktop.onShowModal = [&](QWidget& window) {
            ASSERT_TRUE(testsupport::showActive(window));
            QWidget* focused = window.focusWidget();
            testsupport::pressKey(focused != nullptr ? *focused : window, key);
            EXPECT_TRUE(static_cast<orbex::INFO&>(window).isUnloading()) << "key " << key;
        };
        main().infoo_Click();
    }
}

TEST_F(OrbexRun, DocumentationOpensWithItsPath) {
    main().doku_Click();
    ASSERT_EQ(desktop.openedDocuments().size(), 1u);
    EXPECT_EQ(desktop.openedDocuments()[0], temp.folder().programFile("orbex.doc"));
    // A missing viewer is silent.
    desktop.setOpenDocumentResult(false);
    main().doku_Click();
    EXPECT_TRUE(desktop.messages().empty());
}

// The hook reads the background while the print is under way; afterwards the old colour must be
// back. The second round repeats this with a failing print, which must restore the colour too,
// report the error and not end the program.
TEST_F(OrbexRun, PrintScreenPrintsOnWhiteAndRestoresTheColour) {
    const QColor before = main().backColor();
    QColor during;
    desktop.onPrint = [&](QWidget&) { during = main().backColor(); };
    main().Command3D3_Click();
    EXPECT_EQ(during, QColor(255, 255, 255));
    EXPECT_EQ(desktop.printCount(), 1);
    EXPECT_EQ(main().backColor(), before);
    EXPECT_TRUE(desktop.messages().empty());

    desktop.setPrintResult(false);
    main().Command3D3_Click();
    EXPECT_EQ(main().backColor(), before);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Nyomtatási hiba !");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, std::optional<QString>("Kesmar-Soft/2010"));
    EXPECT_FALSE(desktop.endCalled());
}

// A double click on the list only hides the window. The next one on the background shows the same
// object again, so whatever the window holds survives.
TEST_F(OrbexRun, BackgroundDoubleClickShowsTheWinningNumbersWindow) {
    EXPECT_EQ(app->loaded<common::nyeroszam>(), nullptr);
    main().Form_DblClick();
    common::nyeroszam& winning = app->form<common::nyeroszam>();
    EXPECT_TRUE(winning.isVisible());
    EXPECT_EQ(winning.caption(), "Nyerőszámok");
    EXPECT_EQ(winning.List5.count(), 0);
    EXPECT_FALSE(winning.hasCloseBox());
    winning.List5_DblClick();
    EXPECT_FALSE(winning.isVisible());
    main().Form_DblClick();
    EXPECT_EQ(&app->form<common::nyeroszam>(), &winning);
}

// Sends the event sequence Qt delivers for a double click: press, release, double click in place
// of the second press, release. sendEvent is synchronous, so the handlers have run when this
// returns.
void doubleClick(QWidget& widget, const QPoint& at) {
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    QApplication::sendEvent(&widget, &twice);
    QApplication::sendEvent(&widget, &release);
}

// A double click on a label must not pass through to the form. The null check runs first because
// loaded() would not be null after the background click.
TEST_F(OrbexRun, OnlyTheBareBackgroundsDoubleClickShowsTheWinningNumbers) {
    doubleClick(main().Label1[0], QPoint(3, 3));
    doubleClick(main().Label3[1], QPoint(3, 3));
    EXPECT_EQ(app->loaded<common::nyeroszam>(), nullptr);
    // Between the option buttons and the life path box nothing stands.
    const QPoint empty = main().Option1[2].geometry().bottomLeft() + QPoint(0, 5);
    // Guards the test itself: if a later layout puts a control at this point, it fails here and
    // not with a misleading result below.
    ASSERT_EQ(main().childAt(empty), nullptr);
    doubleClick(main(), empty);
    ASSERT_NE(app->loaded<common::nyeroszam>(), nullptr);
    EXPECT_TRUE(app->form<common::nyeroszam>().isVisible());
}

// The small square beside the list of draws is a decoration: on it is still the background.
TEST_F(OrbexRun, DoubleClickOnTheDecorationShowsTheWinningNumbers) {
    main().show();
    const QPoint onShape = main().Shape1.geometry().center();
    doubleClick(main(), onShape);
    ASSERT_NE(app->loaded<common::nyeroszam>(), nullptr);
    EXPECT_TRUE(app->form<common::nyeroszam>().isVisible());
}

// grafsor accepts indexes 0 to 10000. Outside a table's range set and add return false and store
// nothing, and reading gives 0 or an empty string, so callers need no check of their own.
TEST_F(OrbexRun, ProgramTablesAreBoundsChecked) {
    EXPECT_TRUE(app->grafsor.set(10000, 7));
    EXPECT_EQ(app->grafsor[10000], 7);
    EXPECT_FALSE(app->grafsor.set(10001, 7));
    EXPECT_FALSE(app->grafsor.set(-1, 7));
    EXPECT_EQ(app->grafsor[-1], 0);
    EXPECT_FALSE(app->pardb.add(9001, 1));
    EXPECT_EQ(app->pardb[9001], 0);
    EXPECT_EQ(app->parutolso[9001], "");
}

// A window's show and hide events, in order.
class ShowHideRecorder : public QObject {
  public:
    QStringList events;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            events.append("show");
        } else if (event->type() == QEvent::Hide) {
            events.append("hide");
        }
        // False lets the event go on to the window; the recorder only watches.
        return false;
    }
};

// Qt applies a change of modality only when a window is shown anew, so a visible window has to be
// hidden first. The recorder is installed after the modeless show, so the events are that hide,
// the modal show and the hide at its end.
TEST(WinningNumbers, ModalShowOfAModelessWindowHidesItFirst) {
    ScriptedDesktop desktop;
    common::nyeroszam window;
    window.showModeless();
    ShowHideRecorder recorder;
    window.installEventFilter(&recorder);
    bool visibleInside = false;
    desktop.onShowModal = [&](QWidget& w) { visibleInside = w.isVisible(); };
    window.showModal(desktop);
    EXPECT_TRUE(visibleInside);
    EXPECT_EQ(recorder.events, QStringList({"hide", "show", "hide"}));
    EXPECT_EQ(desktop.modalShows(), 1);
}

// setText from code must not mark the text as changed by the user, but emptying it with a double
// click must.
TEST(WinningNumbers, TextDoubleClickEmptiesAndCountsAsTheUsersChange) {
    common::nyeroszam window;
    window.Text1.setText("01 02");
    EXPECT_FALSE(window.textChangedByUser());
    window.Text1_DblClick();
    EXPECT_EQ(window.Text1.text(), "");
    EXPECT_TRUE(window.textChangedByUser());
}

// The same class serves two programs, which differ only through Options. A default window must
// stay narrower and not on top. 4740 twips, at 1440 to the inch, are 316 pixels at 96 dpi.
TEST(WinningNumbers, DruvansCopyIsWiderAndStaysOnTop) {
    common::nyeroszam::Options options;
    options.caption = QStringLiteral("  Nyerőszámok");
    options.widthTwips = 4740;
    options.topmost = true;
    common::nyeroszam druvan(options);
    common::nyeroszam orbex;
    EXPECT_EQ(druvan.caption(), "  Nyerőszámok");
    EXPECT_TRUE(druvan.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(orbex.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_GT(druvan.List5.width(), orbex.List5.width());
    EXPECT_EQ(druvan.List5.toolTip(), "Az eddig húzott kenószámok");
    // Both controls lie inside the client area.
    EXPECT_LE(orbex.Text1.geometry().bottom(), orbex.height());
}

}  // namespace
}  // namespace orbextest
