/*
 * Drives the statistics windows through their event handlers and key presses, then compares list
 * lines, captions, box contents and window lifetimes with expected text. The usual path is that
 * writeDraws puts the working draw file in the temporary folder, openInterval loads the decade
 * window, whose first list is filled on loading, and that window's buttons lead on to the
 * row-column, number endings and distances windows. The draws therefore have to be written before
 * the window is opened. The app, the temporary folder and the desktop that records messages,
 * printing and modal display come from the shared fixture. Expected lines are worked out by hand
 * from the draws written, so changing a draw changes them too.
 */
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "statistics/views/core/interval.h"
#include "statistics/views/core/intot.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/tapadas.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>

namespace orbextest {
namespace {

using testsupport::drawLine;

// Lets the expected lines show their spaces: a middle dot in the literal becomes a blank, so
// column widths can be counted by eye.
QString dots(const char* text) {
    return QString::fromUtf8(text).replace(QChar(0x00B7), QLatin1Char(' '));
}

// A list scrolled to show its end: its top item is count - linesInView, or, when more lines fit
// in our font than in the Windows system font, as far down as the list scrolls.
void expectEndInView(const controls::ListBox& list, int linesInView) {
    // With 20 draws and 14 lines in view the wanted top item is 6. The list must hold more lines
    // than fit, or there is no end to scroll to.
    const int wanted = list.count() - linesInView;
    if (list.topIndex() != wanted) {
        EXPECT_LT(list.topIndex(), wanted);
        // A top item of 0 would mean that the list was never scrolled, so the looser branch still
        // rules that out.
        EXPECT_GT(list.topIndex(), 0);
        EXPECT_EQ(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
    }
}

// The working draw file: `count` draws whose last one is the record of the descriptions'
// examples, 0002 01 05 08 21 24 27 29 renumbered to the last serial.
class ViewsRun : public OrbexRun {
  protected:
    void writeDraws(int count, const std::initializer_list<int>& last = {1, 5, 8, 21, 24, 27, 29}) {
        QStringList lines;
        for (int serial = 1; serial < count; ++serial) {
            // Gives seven consecutive numbers: serial 1 has base 5 and draws 06 to 12, serial 2
            // has base 10 and draws 11 to 17. The remainder keeps base at 27 or less, so the
            // highest number is 34. The distances test relies on the neighbours being 1 apart.
            const int base = (serial * 5) % 28;
            lines.append(drawLine(
                serial, {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7}));
        }
        lines.append(drawLine(count, last));
        temp.writeLines(QStringLiteral("orbex.txt"), lines, true);
    }
    orbex::interval& openInterval() {
        app->showModeless<orbex::interval>();
        orbex::interval* window = app->loaded<orbex::interval>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(ViewsRun, IntervalLoadsTheDecadeCountsAndScrollsToTheEnd) {
    writeDraws(20);
    orbex::interval& window = openInterval();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.caption(), "Intervallum statisztikák");
    ASSERT_EQ(window.List1.count(), 20);
    // The draw 01 05 08 21 24 27 29 has three numbers below 10, none in the tens, four in the
    // twenties and none from 30 up.
    EXPECT_EQ(window.List1.item(19), dots("0020···3·0·4·0"));
    expectEndInView(window.List1, 14);
    EXPECT_EQ(window.Label1.caption(), "0000   0 1 2 3 ");
    EXPECT_EQ(window.Text5.text(), "1");
    // The two-group list stays empty until its own button is pressed; loading fills only the first
    // list here.
    EXPECT_EQ(window.List2.count(), 0);

    // A second "&Interval" shows the same window as it was left.
    window.Text3.setText(QStringLiteral("2"));
    app->showModeless<orbex::interval>();
    EXPECT_EQ(app->loaded<orbex::interval>(), &window);
    EXPECT_EQ(window.Text3.text(), "2");
}

TEST_F(ViewsRun, IntervalMinimumAndSpinArrows) {
    writeDraws(5);
    orbex::interval& window = openInterval();
    EXPECT_EQ(window.List1.topIndex(), 0);

    // An empty minimum is no number: nothing happens.
    window.Command3D4_Click();
    EXPECT_EQ(window.List1.item(4), dots("0005···3·0·4·0"));

    // Stepping down from an empty box gives 0 and applies it at once. Even at minimum 0 a count of
    // zero is shown as an underscore.
    window.Spin1_SpinDown();
    EXPECT_EQ(window.Text4.text(), "0");
    EXPECT_EQ(window.List1.item(4), dots("0005···3·_·4·_"));

    window.Text4.setText(QStringLiteral("3"));
    window.Spin1_SpinUp();
    EXPECT_EQ(window.Text4.text(), "4");
    // A count equal to the minimum stays: at 4 the four numbers in the twenties remain, while the
    // three below 10 are blanked.
    EXPECT_EQ(window.List1.item(4), dots("0005···_·_·4·_"));

    // 7 is the upper stop, as a draw has seven numbers. The step leaves the box at 7 but still
    // applies it, so even the 4 is blanked and the lines themselves remain.
    window.Text4.setText(QStringLiteral("7"));
    window.Spin1_SpinUp();
    EXPECT_EQ(window.Text4.text(), "7");
    EXPECT_EQ(window.List1.item(4), dots("0005···_·_·_·_"));
    EXPECT_EQ(window.List1.count(), 5);
}

TEST_F(ViewsRun, IntervalSpinButtonIsLastInTheTabChainAndStepsFromTheKeyboard) {
    writeDraws(5);
    orbex::interval& window = openInterval();
    // Qt gives keyboard focus only to widgets of the active window, so hasFocus could not hold
    // without this.
    ASSERT_TRUE(testsupport::showActive(window));
    window.Command3D7.setFocus();
    testsupport::pressKey(window.Command3D7, Qt::Key_Tab);
    ASSERT_TRUE(window.Spin1.hasFocus());
    window.Text4.setText(QStringLiteral("3"));
    testsupport::pressKey(window.Spin1, Qt::Key_Up);
    EXPECT_EQ(window.Text4.text(), "4");
    // The arrow button is last in the chain, so the next Tab wraps round to the first list.
    testsupport::pressKey(window.Spin1, Qt::Key_Tab);
    EXPECT_TRUE(window.List1.hasFocus());
}

TEST_F(ViewsRun, IntervalTwoGroupsAndOneGroup) {
    writeDraws(3);
    orbex::interval& window = openInterval();

    window.Text2.setText(QStringLiteral("2"));
    window.Command3D2_Click();
    // An empty first box counts as group 0 and is filled in. The line then gives group 0, group 2
    // and their sum: 3, 4 and 7.
    EXPECT_EQ(window.Text1.text(), "0");
    ASSERT_EQ(window.List2.count(), 3);
    EXPECT_EQ(window.List2.item(2), dots("0003··3··4·····7"));

    // Refused pairs leave the list as it was.
    const char* refused[][2] = {{"2", "2"}, {"4", "1"}, {"", "0"}, {"1", "-1"}};
    for (const auto& pair : refused) {
        window.Text1.setText(QString::fromUtf8(pair[0]));
        window.Text2.setText(QString::fromUtf8(pair[1]));
        window.Command3D2_Click();
        EXPECT_EQ(window.List2.item(2), dots("0003··3··4·····7")) << pair[0] << pair[1];
    }
    // A refused pair must not leave the wait cursor behind.
    EXPECT_TRUE(window.cursor().shape() != Qt::WaitCursor);

    window.Text3.setText(QStringLiteral("2"));
    window.Command1_Click();
    // Lists the numbers of one decade themselves, with how many there are after the star. Group 4
    // below does not exist, so the earlier list stays.
    EXPECT_EQ(window.List3.item(2), dots("0003·21·24·27·29··*4"));
    window.Text3.setText(QStringLiteral("4"));
    window.Command1_Click();
    EXPECT_EQ(window.List3.item(2), dots("0003·21·24·27·29··*4"));
    window.Text3_DblClick();
    window.Command1_Click();
    // After the double click the button lists group 0.
    EXPECT_EQ(window.List3.item(2), dots("0003·01·05·08··*3"));
}

TEST_F(ViewsRun, IntervalKeepsTheRowColumnMinimumNumeric) {
    writeDraws(2);
    orbex::interval& window = openInterval();
    // Text that is no number becomes 1 and values above 5, the number of columns, come down to 5.
    // There is no lower limit: 0 and -2 stay as typed.
    const char* cases[][2] = {{"abc", "1"}, {"9", "5"}, {"5", "5"}, {"0", "0"}, {"-2", "-2"}};
    for (const auto& c : cases) {
        window.Text5.setText(QString::fromUtf8(c[0]));
        window.Text5_LostFocus();
        EXPECT_EQ(window.Text5.text(), QString::fromUtf8(c[1]));
    }
    window.Text5_DblClick();
    EXPECT_EQ(window.Text5.text(), "");
    window.Text5_LostFocus();
    EXPECT_EQ(window.Text5.text(), "1");
}

TEST_F(ViewsRun, IntervalUnloadsOnKilepAndLoadsAnew) {
    writeDraws(3);
    orbex::interval& window = openInterval();
    window.Text2.setText(QStringLiteral("1"));
    window.Command3D2_Click();
    window.Text5.setText(QStringLiteral("3"));
    window.Command3D1_Click();
    EXPECT_EQ(app->loaded<orbex::interval>(), nullptr);
    // No event loop runs in the test, so the pending deletion is carried out here. The old window
    // reference must not be used afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    orbex::interval& again = openInterval();
    EXPECT_EQ(again.List1.count(), 3);
    EXPECT_EQ(again.List2.count(), 0);
    EXPECT_EQ(again.Text5.text(), "1");
    EXPECT_EQ(again.Text1.text(), "");
}

TEST_F(ViewsRun, IntervalWithoutTheWorkingDrawFileShowsEmptyLists) {
    orbex::interval& window = openInterval();
    EXPECT_EQ(window.List1.count(), 0);
    window.Text2.setText(QStringLiteral("1"));
    window.Command3D2_Click();
    EXPECT_EQ(window.List2.count(), 0);
    // A missing draw file is not reported to the user; the lists just stay empty.
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(ViewsRun, IntervalSavesItsListsPrintsAndShowsTheWinningNumbers) {
    writeDraws(2);
    orbex::interval& window = openInterval();
    window.List1_KeyPress(QLatin1Char('x'));
    EXPECT_FALSE(temp.exists("lista001.txt"));
    window.List1_KeyPress(QLatin1Char('l'));
    EXPECT_EQ(temp.readFile("lista001.txt"), testsupport::linesBytes(window.List1.items()));
    EXPECT_EQ(window.List1.count(), 2);

    const QColor before = window.backColor();
    QColor during;
    // The background is white only while printing, so its colour has to be caught inside the print
    // call and compared again afterwards.
    desktop.onPrint = [&](QWidget&) { during = window.backColor(); };
    window.Command3D3_Click();
    EXPECT_EQ(during, QColor(255, 255, 255));
    EXPECT_EQ(window.backColor(), before);
    desktop.clearCalls();
    desktop.setPrintResult(false);
    window.Command3D3_Click();
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Nyomtatási hiba !");

    window.Form_DblClick();
    ASSERT_NE(app->loaded<common::nyeroszam>(), nullptr);
    EXPECT_TRUE(app->loaded<common::nyeroszam>()->isVisible());
}

TEST_F(ViewsRun, RowColumnWindowIsModalAndReadsTheMinimumOfTheIntervalWindow) {
    writeDraws(20, {1, 7, 13, 19, 25, 26, 32});
    orbex::interval& window = openInterval();
    window.Text5.setText(QStringLiteral("2"));
    bool checked = false;
    // The checks run while the modal window is shown. A failed ASSERT inside the lambda leaves
    // only the lambda, so the checked flag, set near its end, shows that the steps before it were
    // reached.
    desktop.onShowModal = [&](QWidget& shown) {
        auto* rows = qobject_cast<orbex::intot*>(&shown);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->List1.count(), 20);
        // The minimum 2 blanks the single numbers of the last draw.
        EXPECT_EQ(rows->List1.item(19), dots("0020···_·_·_·_·_·_·_"));
        // With five numbers to a row, 1 and 26 share column 1, 7 and 32 share column 2, and 13, 19
        // and 25 stand alone in columns 3 to 5. Each of the seven rows holds one number, hence the
        // blanks above.
        EXPECT_EQ(rows->List3.item(19), dots("0020···2·2·_·_·_"));
        expectEndInView(rows->List1, 15);
        EXPECT_EQ(rows->Label1[0].caption(), " 0000  5 1 1 2 2 3 3");
        EXPECT_EQ(rows->Label2[0].caption(), "             0 5 0 5 0 5");
        // Grid headings and the occupancy of the last draw (7 rows, 5 columns).
        EXPECT_EQ(rows->Grid1.cellText(0, 3), " 3");
        EXPECT_EQ(rows->Grid1.cellText(7, 0), " 7");
        // 35 belongs to row 7, column 5 and is not in the last draw, yet its cell has text; 1
        // belongs to row 1, column 1, is drawn, and its cell is empty.
        EXPECT_FALSE(rows->Grid1.cellText(7, 5).isEmpty());
        EXPECT_EQ(rows->Grid1.cellText(1, 1), "");
        // The whole table is in view, without scrolling.
        EXPECT_EQ(rows->Grid1.verticalScrollBar()->maximum(), 0);
        EXPECT_LE(rows->Command3D1.geometry().bottom(), rows->height());
        // Runs as their own font measures them.
        const orbex::RowColumnDistribution expected =
            orbex::rowColumnDistribution(orbex::workingDrawRecords(app->folder()), 2);
        // The widths measured with the font of Label3 also serve for the caption of Label5, so
        // both labels have to measure alike.
        const QFontMetrics metrics(rows->Label3.font());
        const orbex::TextWidth width = [&](const QString& t) {
            return metrics.horizontalAdvance(t);
        };
        EXPECT_EQ(rows->Label3.caption(), orbex::rowRunsCaption(expected.sorkihagy, width));
        EXPECT_EQ(rows->Label5.caption(), orbex::columnRunsCaption(expected.oszlopkihagy, width));

        rows->Text1.setText(QStringLiteral("1"));
        rows->Text2.setText(QStringLiteral("6"));
        rows->Command3D2_Click();
        EXPECT_EQ(rows->List2.count(), 20);
        EXPECT_EQ(rows->List2.item(19), dots("0020···1··1····"));
        expectEndInView(rows->List2, 10);
        rows->Text2.setText(QStringLiteral("3"));
        rows->Command3D2_Click();
        // Unlike a refused pair in the decade window, which leaves the old lines, this pair
        // empties the list.
        EXPECT_EQ(rows->List2.count(), 0);
        checked = true;
        rows->Command3D1_Click();
    };
    window.Command3D5_Click();
    EXPECT_TRUE(checked);
    EXPECT_EQ(app->loaded<orbex::intot>(), nullptr);
    // The window is no longer loaded at this point, yet form still hands one out, so its caption
    // can be read.
    EXPECT_EQ(app->form<orbex::intot>().caption(),
              "  Sor - oszlop statisztikák" + QString(56, ' ') + "Kesmar-Soft/2010");
}

TEST_F(ViewsRun, NumberEndingsWindowHidesOnKilepAndKeepsItsLists) {
    writeDraws(20, {3, 12, 15, 19, 22, 30, 33});
    orbex::interval& window = openInterval();
    window.Command3D6_Click();
    orbex::szamveg* endings = app->loaded<orbex::szamveg>();
    ASSERT_NE(endings, nullptr);
    EXPECT_TRUE(endings->isVisible());
    EXPECT_EQ(endings->Text3.text(), "0");
    EXPECT_EQ(endings->List1.count(), 0);

    endings->Command1_Click();
    ASSERT_EQ(endings->List1.count(), 20);
    // The columns are the last digits 0 to 9: 30 ends in 0, 12 and 22 in 2, 03 and 33 in 3, 15 in
    // 5 and 19 in 9.
    EXPECT_EQ(endings->List1.item(19), dots("0020···1·_·2·2·_·1·_·_·_·1"));
    expectEndInView(endings->List1, 15);
    endings->Spin1_SpinUp();
    endings->Spin1_SpinUp();
    EXPECT_EQ(endings->Text3.text(), "2");
    EXPECT_EQ(endings->List1.item(19), dots("0020···_·_·2·2·_·_·_·_·_·_"));

    endings->Text3.setText(QStringLiteral("-1"));
    endings->Command1_Click();
    // A negative minimum is emptied from the box and the list keeps the lines of the last accepted
    // one, here 2.
    EXPECT_EQ(endings->Text3.text(), "");
    EXPECT_EQ(endings->List1.item(19), dots("0020···_·_·2·2·_·_·_·_·_·_"));

    endings->Text1.setText(QStringLiteral("2"));
    endings->Text2.setText(QStringLiteral("3"));
    endings->Kezdés_Click();
    EXPECT_EQ(endings->List2.item(19), dots("0020····2····2····4"));
    // "3" and "3": the second box is emptied and the list stays.
    endings->Text1.setText(QStringLiteral("3"));
    endings->Text2.setText(QStringLiteral("3"));
    endings->Kezdés_Click();
    EXPECT_EQ(endings->Text2.text(), "");
    EXPECT_EQ(endings->List2.item(19), dots("0020····2····2····4"));
    endings->Text2.setText(QStringLiteral("03"));
    endings->Kezdés_Click();
    // Ending 3 also occurs twice in this draw, so the line reads the same for endings 2 and 3 as
    // for 3 and 03.
    EXPECT_EQ(endings->List2.item(19), dots("0020····2····2····4"));
    // An ending is a single digit, so 12 is refused just like a negative number or a letter.
    for (const char* bad : {"12", "-1", "x"}) {
        endings->Text1.setText(QString::fromUtf8(bad));
        endings->Kezdés_Click();
        EXPECT_EQ(endings->Text1.text(), "") << bad;
    }

    // Kilép hides; the decade window's button shows the same window again, even after the
    // decade window has gone.
    endings->Command3D1_Click();
    EXPECT_FALSE(endings->isVisible());
    window.Command3D1_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hiding keeps the window loaded, so the pointer taken at the start stays valid after the
    // decade window is deleted, and the 20 lines are still there.
    ASSERT_EQ(app->loaded<orbex::szamveg>(), endings);
    openInterval().Command3D6_Click();
    EXPECT_TRUE(endings->isVisible());
    EXPECT_EQ(endings->List1.count(), 20);
}

TEST_F(ViewsRun, DistancesWindowListsDrawsAndTheirSmallestDistances) {
    writeDraws(2, {3, 7, 12, 20, 21, 30, 33});
    orbex::interval& window = openInterval();
    window.Command3D7_Click();
    orbex::tapadas* distances = app->loaded<orbex::tapadas>();
    ASSERT_NE(distances, nullptr);
    EXPECT_TRUE(distances->isVisible());
    EXPECT_EQ(distances->caption(), "A húzott számok közötti távolságok");
    // Draw 1 is 06 to 12, six distances of 1.
    EXPECT_EQ(distances->List1.items(),
              QStringList({dots("0001····1···1···1···1···1···1······1"),
                           dots("0002····4···5···8···1···9···3······1"), " ",
                           "A minimális távolságok eloszlása", " ", dots("·1····2")}));
    EXPECT_EQ(distances->List1.topIndex(), 0);

    window.Command3D7_Click();
    EXPECT_EQ(app->loaded<orbex::tapadas>(), distances);
    // This button unloads the window, whereas the one in the number endings window only hides it.
    distances->Command3D1_Click();
    EXPECT_EQ(app->loaded<orbex::tapadas>(), nullptr);
}

}  // namespace
}  // namespace orbextest
