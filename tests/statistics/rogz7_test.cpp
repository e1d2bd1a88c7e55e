/*
 * Drives the rogz7 window through loading, typing, row operations, import and saving, and compares
 * the grid, the messages and the files on disk with what is expected. A generated archive is
 * written to the test's own folder, open() loads it into the grid without showing it, and key
 * events or direct calls to the click handlers then change it. The last tests go through the main
 * window's menu and act on the editor from inside the onShowModal callback. Saving and leaving
 * unload the window, so its reference must not be used after either succeeds.
 */
#include "statistics/main/rogz7.h"
#include "orbex_fixture.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/keyboard.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>

#include <unistd.h>

namespace orbextest {
namespace {

using orbex::rogz7;
using testsupport::archiveLine;
using testsupport::ScriptedDesktop;

// Week k of a generated archive: its machine half starts at k % 20 + 1.
QString week(int serial) {
    // The start runs from 1 to 20, so the highest number is 20 + 12 = 32 and both halves rise.
    // Week 3 gives 4 to 10 for the first half and 4, 6, ... 16 for the second. Neighbouring weeks
    // differ, which makes a row that slipped by one visible; weeks 20 apart hold the same numbers.
    const int b = serial % 20 + 1;
    return archiveLine(serial, {b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6},
                       {b, b + 2, b + 4, b + 6, b + 8, b + 10, b + 12});
}

// Serials run from 1 without a gap, so week k belongs in grid row k. Zero weeks give an empty
// list, which the tests use for an archive that exists but holds nothing.
QStringList archiveOf(int weeks) {
    QStringList lines;
    for (int k = 1; k <= weeks; ++k) {
        lines << week(k);
    }
    return lines;
}

// The flag is the one writeArchive passes too, so a saved file can be compared byte for byte with
// a written one.
QByteArray bytes(const QStringList& lines) {
    return testsupport::linesBytes(lines, true);
}

class Rogz7 : public OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        // The import file lives in the system's temporary folder: give this test its own.
        previousTmp = qgetenv("TMPDIR");
        // Opening a file for writing does not create its folder, so the folder has to exist before
        // a test puts tele888.txt there.
        QDir().mkpath(temp.path("tmp"));
        qputenv("TMPDIR", temp.path("tmp").toLocal8Bit());
    }
    void TearDown() override {
        // An unset variable and an empty one both read as empty, and both end up unset here.
        if (previousTmp.isEmpty()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", previousTmp);
        }
    }

    void writeArchive(const QStringList& lines) { temp.writeLines("orbex.arh", lines, true); }

    // Form_Load is called directly, so the window is loaded but not shown. A test that opens a
    // second one first leaves this one through Command3D5_Click or a successful Command3D4_Click.
    rogz7& open() {
        rogz7& window = app->form<orbex::rogz7>();
        window.Form_Load();
        return window;
    }

    // A key as the user types it into a widget: press, then release.
    static void typeKey(QWidget& target, int key, const QString& text = QString(),
                        QWidget* releasedOn = nullptr) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        // Handling the press can move the focus, and the release then arrives at another widget.
        // Passing releasedOn reproduces that split; without it both halves go to the same widget.
        QCoreApplication::sendEvent(releasedOn != nullptr ? releasedOn : &target, &release);
    }
    static void typeDigits(rogz7& w, const QString& digits) {
        for (const QChar d : digits) {
            // The digit keys have consecutive codes, so '7' becomes Qt::Key_0 + 7, which is
            // Qt::Key_7. Any character other than 0 to 9 would give a wrong key code.
            typeKey(w.Text2, Qt::Key_0 + (d.unicode() - u'0'), QString(d));
        }
    }
    // Enter in the cell editor; it comes up on the grid, which then has the focus.
    static void enter(rogz7& w) { typeKey(w.Text2, Qt::Key_Return, "\r", &w.Grid1); }

    // Columns 1 to 14 hold the numbers. Column 0 is left out because it shows the row's serial.
    static QStringList row(rogz7& w, int r) {
        QStringList cells;
        for (int c = 1; c <= 14; ++c) {
            cells << w.Grid1.cellText(r, c);
        }
        return cells;
    }
    // Writes to the grid directly, past the editor and its key filter. A list shorter than 14
    // empties the remaining cells, because value() yields an empty string beyond the end.
    static void setRow(rogz7& w, int r, const QStringList& cells) {
        for (int c = 1; c <= 14; ++c) {
            w.Grid1.setCellText(r, c, cells.value(c - 1));
        }
    }
    static QStringList rowOfWeek(int serial) {
        const QString line = week(serial);
        QStringList cells;
        for (int j = 0; j < 14; ++j) {
            // A line is a four-digit serial and a blank, then two-digit numbers three characters
            // apart: number 0 stands at 5, number 13 at 44. Going through toInt drops the leading
            // zero, so "07" becomes "7", the form a loaded cell has; a cell committed in the
            // editor reads "07" instead.
            cells << QString::number(line.mid(5 + 3 * j, 2).toInt());
        }
        return cells;
    }
    // Selects all fourteen number columns of one row, which insert, delete and sort require before
    // they act.
    static void selectRow(rogz7& w, int r) { w.Grid1.setSelection(r, 1, r, 14); }

    QStringList messageTexts() const { return desktop.messageTexts(); }

    QByteArray previousTmp;
};

TEST_F(Rogz7, LoadsTheArchiveAndStartsAfterItsLastWeek) {
    writeArchive(archiveOf(3));
    rogz7& w = open();
    EXPECT_EQ(w.caption(), "Első hét szám a gépi, a második hét szám a kézi húzás !");
    EXPECT_EQ(w.Grid1.cellText(0, 0), "Ssz.");
    EXPECT_EQ(w.Grid1.cellText(0, 1), "01");
    EXPECT_EQ(w.Grid1.cellText(0, 14), "14");
    EXPECT_EQ(w.Grid1.colWidth(14), 395);
    EXPECT_EQ(w.Grid1.cellText(1, 0), "1");
    EXPECT_EQ(w.Grid1.cellText(5000, 0), "5000");
    EXPECT_EQ(row(w, 1), rowOfWeek(1));
    EXPECT_EQ(row(w, 3), rowOfWeek(3));
    // A null string equals an empty one in Qt, so this list matches fourteen blank cells.
    EXPECT_EQ(row(w, 4), QStringList(14, QString()));
    EXPECT_EQ(w.Grid1.row(), 4);
    EXPECT_EQ(w.Grid1.col(), 1);
    EXPECT_EQ(w.elozosor, 4);
    EXPECT_EQ(w.elozooszlop, 1);
    EXPECT_EQ(w.Text2.text(), "");
    // The view starts one row above the start cell, which keeps the last loaded week in sight over
    // the row to be typed.
    EXPECT_EQ(w.Grid1.topRow(), 3);
    EXPECT_EQ(w.Grid1.selStartRow(), 4);
    EXPECT_EQ(w.Grid1.selEndCol(), 1);
    EXPECT_EQ(w.Label1.caption(), "Utolsó:   ");
    EXPECT_TRUE(w.List1.isVisibleTo(&w));
    EXPECT_FALSE(w.List2.isVisibleTo(&w));
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(Rogz7, UtolsoLineAndStartCellFollowTheArchiveSize) {
    struct Case {
        int weeks;
        const char* label;
        int startRow;
    };
    // The start row is the first free one, 601 + 1 = 602, but it stops at 5000, the last row an
    // archive can fill. A null label means that the caption is not checked for that case.
    for (const Case c : {Case{601, "Utolsó:   2011.04.13.  Sze", 602}, Case{0, "Utolsó:   ", 1},
                         Case{5000, nullptr, 5000}}) {
        writeArchive(archiveOf(c.weeks));
        rogz7& w = open();
        if (c.label != nullptr) {
            EXPECT_EQ(w.Label1.caption(), QString::fromUtf8(c.label)) << c.weeks;
        }
        EXPECT_EQ(w.Grid1.row(), c.startRow) << c.weeks;
        EXPECT_EQ(w.elozosor, c.startRow) << c.weeks;
        // Unloads the window, so that the next pass loads the new archive into a fresh one.
        w.Command3D5_Click();
        EXPECT_EQ(app->loaded<orbex::rogz7>(), nullptr);
    }

    // A missing archive differs from an empty one: the caption stays blank altogether instead of
    // showing the label without a date. Neither case brings a message.
    temp.remove("orbex.arh");
    rogz7& w = open();
    EXPECT_EQ(w.Label1.caption(), "");
    EXPECT_EQ(w.Grid1.row(), 1);
    EXPECT_EQ(w.Grid1.cellText(1, 1), "");
    EXPECT_TRUE(desktop.messages().empty());
}

// Empty lines at the end of the file are no weeks; "Rögzít" then saves the weeks unchanged.
TEST_F(Rogz7, EmptyLinesAtTheEndAreNoWeeks) {
    writeSelection({"old"});
    // The second tail adds a line of blanks and a bare line feed to the plain empty line. Counting
    // any of them as a week would move the start row past 4 or change the saved bytes.
    for (const QByteArray& tail : {QByteArray("\r\n"), QByteArray("\r\n  \r\n\n")}) {
        temp.writeFile("orbex.arh", bytes(archiveOf(3)) + tail);
        rogz7& w = open();
        EXPECT_EQ(row(w, 4), QStringList(14, QString()));
        EXPECT_EQ(w.Grid1.row(), 4);
        w.Command3D4_Click();
        EXPECT_TRUE(desktop.messages().empty()) << desktop.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(temp.readFile("orbex.arh"), bytes(archiveOf(3)));
        EXPECT_EQ(app->loaded<orbex::rogz7>(), nullptr);
    }
}

// A line without its closing quote keeps its row; the rows after it keep theirs, and the editor
// names the line once.
TEST_F(Rogz7, ADamagedLineKeepsItsRowAndIsNamedOnce) {
    temp.writeFile("orbex.arh", testsupport::archiveWithUnclosedLine(archiveOf(40), 20));
    rogz7& w = open();
    for (int r = 1; r <= 40; ++r) {
        EXPECT_EQ(row(w, r), rowOfWeek(r)) << r;
    }
    EXPECT_EQ(row(w, 41), QStringList(14, QString()));
    EXPECT_EQ(w.Grid1.row(), 41);
    expectDamagedLineNamed(desktop, temp.path("orbex.arh"), 20);
}

TEST_F(Rogz7, KeyFilterTakesTwoDigitsAndBackspace) {
    rogz7& w = open();
    typeDigits(w, "123");
    EXPECT_EQ(w.Text2.text(), "12");
    // The third digit is refused with a beep, and the two already in the editor stay.
    EXPECT_EQ(desktop.beepCount(), 1);
    EXPECT_EQ(w.Grid1.cellText(1, 1), "12");  // the mirror
    typeKey(w.Text2, Qt::Key_Backspace, "\b");
    EXPECT_EQ(w.Text2.text(), "1");
    typeKey(w.Text2, Qt::Key_A, "a");
    typeKey(w.Text2, Qt::Key_Minus, "-");
    EXPECT_EQ(w.Text2.text(), "1");
    // One beep for the third digit, one for the letter and one for the minus sign.
    EXPECT_EQ(desktop.beepCount(), 3);

    // A paste passes the same filter, or is refused as a whole.
    QGuiApplication::clipboard()->setText("45");
    // With "1" in the editor, pasting "45" would make three characters. The paste is dropped as a
    // whole, with one beep, rather than cut to "14".
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(&w.Text2, &paste);
    EXPECT_EQ(w.Text2.text(), "1");
    EXPECT_EQ(desktop.beepCount(), 4);
    typeKey(w.Text2, Qt::Key_Backspace, "\b");
    QGuiApplication::clipboard()->setText("7");
    // Shift+Insert is the other paste key. The editor was emptied just before, so one digit fits
    // and the beep count stays at 4.
    QKeyEvent paste2(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&w.Text2, &paste2);
    EXPECT_EQ(w.Text2.text(), "7");
    EXPECT_EQ(desktop.beepCount(), 4);
}

TEST_F(Rogz7, EnterCommitsAndFourteenEntersFillARow) {
    writeArchive(archiveOf(2));
    rogz7& w = open();
    typeDigits(w, "7");
    enter(w);
    // Two weeks are loaded, so typing starts in row 3. The commit pads the number to two digits,
    // while the mirror shows it as typed until then.
    EXPECT_EQ(w.Grid1.cellText(3, 1), "07");
    EXPECT_EQ(w.Grid1.col(), 2);
    EXPECT_EQ(w.elozooszlop, 2);
    typeDigits(w, "0");
    enter(w);
    // A zero is committed as an empty cell, and the editor still moves on to the next column.
    EXPECT_EQ(w.Grid1.cellText(3, 2), "");
    EXPECT_EQ(w.Grid1.col(), 3);

    // Types 13 to 24 into columns 3 to 14. Together with the two entries above that makes fourteen
    // Enters, one for each cell of the row.
    for (int c = 3; c <= 14; ++c) {
        typeDigits(w, QString::number(c + 10));
        enter(w);
    }
    EXPECT_EQ(w.Grid1.cellText(3, 14), "24");
    // The fourteenth Enter comes up on the grid and moves to the next row.
    EXPECT_EQ(w.sorvege, 1);
    EXPECT_EQ(w.Grid1.row(), 4);
    EXPECT_EQ(w.Grid1.col(), 1);
    EXPECT_EQ(w.elozosor, 4);
    EXPECT_EQ(w.Grid1.selStartRow(), 4);
    // Enter again on the grid: one more row down, once per key.
    typeKey(w.Grid1, Qt::Key_Return, "\r");
    EXPECT_EQ(w.Grid1.row(), 5);
    // A digit typed on the grid starts a new entry in the editor, once.
    typeKey(w.Grid1, Qt::Key_5, "5", &w.Text2);
    EXPECT_EQ(w.Text2.text(), "5");
    EXPECT_EQ(w.Grid1.cellText(5, 1), "5");
    // A press on the grid replaces what the editor held: the 8 gives "8", not "58". The keypad
    // modifier must not keep the key from counting as a digit.
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier, "8");
    QCoreApplication::sendEvent(&w.Grid1, &keypad);
    EXPECT_EQ(w.Text2.text(), "8");
    EXPECT_EQ(desktop.beepCount(), 0);

    // The Enter jump on row 5000 stays on row 5000.
    w.Grid1.setCurrentCell(5000, 14);
    // The editor commits into the cell named by elozosor and elozooszlop, not into the grid's
    // current cell. Moving the current cell alone would leave them behind, and the 35 would land
    // in the cell edited before.
    w.elozosor = 5000;
    w.elozooszlop = 14;
    w.Text2.setText("35");
    enter(w);
    EXPECT_EQ(w.Grid1.cellText(5000, 14), "35");
    EXPECT_EQ(w.Grid1.row(), 5000);
    EXPECT_EQ(w.Grid1.col(), 1);
}

TEST_F(Rogz7, ADigitPressedWhileAnArrowIsDownGoesToTheCellInView) {
    rogz7& w = open();
    // No release follows, so the arrow is still held when the digit arrives. The grid already
    // stands on row 2, and the digit has to go there, not to row 1, where editing began.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&w.Grid1, &down);
    typeKey(w.Grid1, Qt::Key_7, "7", &w.Text2);
    enter(w);
    EXPECT_EQ(w.Grid1.cellText(1, 1), "");
    EXPECT_EQ(w.Grid1.cellText(2, 1), "07");
    EXPECT_EQ(w.Grid1.row(), 2);
    EXPECT_EQ(w.Grid1.col(), 2);
}

TEST_F(Rogz7, ArrowsInTheEditorCommitAndStayWithinTheRow) {
    rogz7& w = open();
    w.Grid1.setCurrentCell(1, 14);
    w.elozooszlop = 14;
    typeDigits(w, "9");
    // Right in the last column still commits, "9" becoming "09", but goes neither to column 15 nor
    // to the next row. Left in column 1 stops in the same way further down.
    typeKey(w.Text2, Qt::Key_Right);
    EXPECT_EQ(w.Grid1.cellText(1, 14), "09");
    EXPECT_EQ(w.Grid1.col(), 14);
    EXPECT_EQ(w.irany, 0);

    w.Grid1.setCurrentCell(1, 1);
    w.elozooszlop = 1;
    w.Text2.setText("3");
    typeKey(w.Text2, Qt::Key_Left);
    EXPECT_EQ(w.Grid1.cellText(1, 1), "03");
    EXPECT_EQ(w.Grid1.col(), 1);
    typeKey(w.Text2, Qt::Key_Right);
    EXPECT_EQ(w.Grid1.col(), 2);
    EXPECT_EQ(w.Grid1.selStartCol(), 2);
    EXPECT_EQ(w.Grid1.selEndCol(), 2);

    // Arrows on the grid move without committing; the editor follows.
    w.Text2.setText("4");
    typeKey(w.Grid1, Qt::Key_Down);
    EXPECT_EQ(w.Grid1.row(), 2);
    EXPECT_EQ(w.elozosor, 2);
    EXPECT_EQ(w.Grid1.cellText(1, 2), "4");  // mirrored, not formatted
}

TEST_F(Rogz7, ClickCommitsIntoTheEditedCellAndDoubleClickEmpties) {
    writeArchive(archiveOf(3));
    rogz7& w = open();
    typeDigits(w, "5");
    // Moves the current cell as a mouse click would, while elozosor and elozooszlop still point at
    // (4, 1), where the 5 was typed.
    w.Grid1.setCurrentCell(2, 3);  // what the click on (2, 3) did
    w.Grid1_Click();
    EXPECT_EQ(w.Grid1.cellText(4, 1), "05");
    // Cell (2, 3) already holds "5", the same number that was typed. A commit into the clicked
    // cell would have turned it into "05", so the comparison tells the two apart.
    EXPECT_EQ(w.Grid1.cellText(2, 3), rowOfWeek(2)[2]);
    EXPECT_EQ(w.Text2.text(), rowOfWeek(2)[2]);
    EXPECT_EQ(w.elozosor, 2);
    EXPECT_EQ(w.elozooszlop, 3);
    w.Grid1_DblClick();
    EXPECT_EQ(w.Grid1.cellText(2, 3), "");
}

TEST_F(Rogz7, InsertDeleteAndSortWorkOnASelectedRow) {
    writeArchive(archiveOf(3));
    rogz7& w = open();
    // The commit after selecting a row leaves the selection as it was.
    selectRow(w, 2);
    w.Grid1.setCurrentCell(2, 1);
    w.Grid1_Click();
    // Inserting empties row 2 and moves weeks 2 and 3 down to rows 3 and 4. It needs the selection
    // to have survived the click above, since without a whole row selected it would refuse.
    w.Command3D2_Click();
    EXPECT_EQ(row(w, 2), QStringList(14, QString()));
    EXPECT_EQ(row(w, 3), rowOfWeek(2));
    EXPECT_EQ(row(w, 4), rowOfWeek(3));
    EXPECT_EQ(w.Grid1.row(), 2);
    EXPECT_EQ(w.Text2.text(), "");

    w.Command3D1_Click();  // row 2 again
    EXPECT_EQ(row(w, 2), rowOfWeek(2));
    EXPECT_EQ(row(w, 3), rowOfWeek(3));
    EXPECT_EQ(row(w, 4), QStringList(14, QString()));
    // The first delete removed the blank row and restored the old order. This one removes week 2
    // itself, week 3 moves up into its place, and the editor takes over that row's first number.
    w.Command3D1_Click();
    EXPECT_EQ(row(w, 2), rowOfWeek(3));
    EXPECT_EQ(row(w, 3), QStringList(14, QString()));
    EXPECT_EQ(w.Text2.text(), rowOfWeek(3)[0]);

    // Below the last filled row: delete changes nothing, insert empties only that row.
    selectRow(w, 6);
    w.Command3D1_Click();
    w.Command3D2_Click();
    EXPECT_EQ(row(w, 6), QStringList(14, QString()));
    EXPECT_EQ(row(w, 2), rowOfWeek(3));
    EXPECT_EQ(row(w, 3), QStringList(14, QString()));

    // Sort each half on its own.
    setRow(w, 7, {"12", "3", "", "7", "30", "25", "9", "35", "1", "01", "20", "", "5", "4"});
    selectRow(w, 7);
    w.Grid1.setCurrentCell(7, 4);
    w.Command1_Click();
    // Blanks come first, duplicates stay, and numbers are ordered by value and padded: 12, 3,
    // blank, 7, 30, 25, 9 becomes blank, 03, 07, 09, 12, 25, 30. No number crosses from one half
    // to the other.
    EXPECT_EQ(row(w, 7), QStringList({"", "03", "07", "09", "12", "25", "30", "", "01", "01", "04",
                                      "05", "20", "35"}));
    EXPECT_EQ(w.Grid1.col(), 1);
    EXPECT_EQ(w.elozooszlop, 1);
    EXPECT_TRUE(desktop.messages().empty());

    // One cell selected: every row operation refuses and changes nothing.
    w.Grid1.setSelection(2, 1, 2, 1);
    w.Command3D2_Click();
    w.Command3D1_Click();
    w.Command1_Click();
    EXPECT_EQ(messageTexts(), QStringList(3, "Nincs sor kíválasztva !"));
    EXPECT_EQ(desktop.messages()[0].title, "ORBEX");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(row(w, 2), rowOfWeek(3));
}

// Any filled cell makes a row a week, as for "Rögzít": a week whose first cell was cleared to
// retype it is moved by insert and delete, never overwritten or left behind.
TEST_F(Rogz7, RowOperationsMoveAWeekWhoseFirstCellIsEmpty) {
    writeArchive(archiveOf(3));
    rogz7& w = open();
    // Week 3 keeps thirteen numbers. Taking the first column as the sign of a filled row would end
    // the weeks at row 2, and the insert below would write week 2 over this one.
    w.Grid1.setCellText(3, 1, "");
    QStringList third = rowOfWeek(3);
    third[0] = "";
    selectRow(w, 2);
    w.Command3D2_Click();
    EXPECT_EQ(row(w, 3), rowOfWeek(2));
    EXPECT_EQ(row(w, 4), third);

    w.Command3D1_Click();
    EXPECT_EQ(row(w, 2), rowOfWeek(2));
    EXPECT_EQ(row(w, 3), third);
    EXPECT_EQ(row(w, 4), QStringList(14, QString()));

    // A lone number far below the weeks is a row of its own too.
    w.Grid1.setCellText(6, 5, "12");
    selectRow(w, 4);
    w.Command3D1_Click();
    // Row 4 is blank and so is row 5, yet deleting row 4 moves the number up from row 6. The shift
    // has to reach the lowest filled cell and not stop at the first gap.
    EXPECT_EQ(w.Grid1.cellText(5, 5), "12");
    EXPECT_EQ(w.Grid1.cellText(6, 5), "");
    EXPECT_TRUE(desktop.messages().empty());
}

// Only a selection of exactly one whole row is a row to act on; select-all and taller
// selections are refused, so no row out of view is touched.
TEST_F(Rogz7, RowOperationsNeedExactlyOneWholeRow) {
    writeArchive(archiveOf(3));
    rogz7& w = open();
    w.show();
    w.Grid1.setFocus();
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "\x01");
    QCoreApplication::sendEvent(&w.Grid1, &selectAll);
    // Ctrl+A must leave a single cell selected. The text behind the check is what shows if it
    // fails.
    EXPECT_EQ(w.Grid1.selStartRow(), w.Grid1.selEndRow()) << "the keyboard selected every row";
    EXPECT_EQ(w.Grid1.selStartCol(), w.Grid1.selEndCol());

    // One selection is a row too tall and the other covers the whole grid. Three operations
    // refused for each give the six messages expected below.
    for (const int last : {2, 5000}) {
        w.Grid1.setSelection(1, 1, last, 14);
        w.Command3D1_Click();
        w.Command3D2_Click();
        w.Command1_Click();
    }
    EXPECT_EQ(messageTexts(), QStringList(6, "Nincs sor kíválasztva !"));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(row(w, r), rowOfWeek(r)) << r;
    }
    w.Command3D5_Click();
}

TEST_F(Rogz7, InsertRefusesWhenRow5000HoldsAWeek) {
    writeArchive(archiveOf(5000));
    rogz7& w = open();
    selectRow(w, 10);
    // Inserting at row 10 would push week 5000 out of the grid. It beeps and moves nothing, so
    // both the selected row and the last one keep their weeks.
    w.Command3D2_Click();
    EXPECT_EQ(desktop.beepCount(), 1);
    EXPECT_EQ(row(w, 10), rowOfWeek(10));
    EXPECT_EQ(row(w, 5000), rowOfWeek(5000));
}

TEST_F(Rogz7, RogzitWritesTheArchiveAndItsCopyByteForByte) {
    writeArchive(archiveOf(3));
    writeSelection({"old"});
    rogz7& w = open();
    // Row 4 typed: the last number without Enter is in its cell through the mirror only.
    for (int c = 1; c <= 13; ++c) {
        typeDigits(w, QString::number(c));
        enter(w);
    }
    // No Enter follows, so saving has to pick the 14 up from the cell that mirrors the editor.
    typeDigits(w, "14");
    w.Command3D4_Click();
    QStringList expected = archiveOf(3);
    expected << "0004 01 02 03 04 05 06 07 08 09 10 11 12 13 14";
    EXPECT_EQ(temp.readFile("orbex.arh"), bytes(expected));
    EXPECT_EQ(temp.readFile("orbex.old"), bytes(expected));
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_EQ(app->loaded<orbex::rogz7>(), nullptr);

    // An empty grid writes an empty archive and copies it.
    temp.remove("orbex.arh");
    rogz7& empty = open();
    // With no archive loaded and nothing typed, saving still creates the file with zero bytes, and
    // the copy from the save above is overwritten to match.
    empty.Command3D4_Click();
    EXPECT_TRUE(temp.exists("orbex.arh"));
    EXPECT_EQ(temp.readFile("orbex.arh"), QByteArray());
    EXPECT_EQ(temp.readFile("orbex.old"), QByteArray());
}

TEST_F(Rogz7, RogzitRefusesWrongRowsAndWritesNothing) {
    struct Case {
        const char* what;
        int row, column;
        const char* text;
        const char* message;
    };
    // Each case spoils one cell of a valid three-week grid. In the first, row 2 begins 3, 4, 5 and
    // its second number becomes 1, so the pair 3, 1 falls. A number in row 5 makes the blank row 4
    // the wrong one, and the message names the gap rather than the row after it.
    const Case cases[] = {
        {"falling pair", 2, 2, "01", "Hiba a  2 sorban !"},
        {"36", 3, 9, "36", "Hiba a  3 sorban !"},
        {"empty cell", 1, 14, "", "Hiba a  1 sorban !"},
        {"row after a gap", 5, 1, "1", "Hiba a  4 sorban !"},
        {"fraction", 2, 4, "4.5", "Hiba a  2 sorban !"},
    };
    writeArchive(archiveOf(3));
    writeSelection({"old"});
    const QByteArray archive = temp.readFile("orbex.arh");
    for (const Case& c : cases) {
        desktop.clearCalls();
        rogz7& w = open();
        w.Grid1.setCellText(c.row, c.column, QString::fromLatin1(c.text));
        // Taken after the wrong value is in place, so the later comparison shows that a refused
        // save leaves the typed text as it was.
        const QStringList before = row(w, c.row);
        w.Command3D4_Click();
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(temp.readFile("orbex.arh"), archive) << c.what;
        EXPECT_EQ(temp.readFile("orbex.old"), bytes({"old"})) << c.what;
        // Must stop the test on failure, because the lines after it use the window again.
        ASSERT_EQ(app->loaded<orbex::rogz7>(), &w) << c.what;
        EXPECT_EQ(row(w, c.row), before) << c.what;
        EXPECT_FALSE(desktop.isBusy());
        w.Command3D5_Click();
    }
    EXPECT_EQ(desktop.messages().back().title, "ORBEX");
    EXPECT_EQ(desktop.messages().back().icon, platform::MsgIcon::Critical);
}

TEST_F(Rogz7, AnArchiveThatCannotBeSavedWholeIsNeverOverwritten) {
    // More than 5000 weeks: the first 5000 load, "Rögzít" refuses.
    writeArchive(archiveOf(5001));
    writeSelection({"old"});
    const QByteArray big = temp.readFile("orbex.arh");
    rogz7& w = open();
    EXPECT_EQ(row(w, 5000), rowOfWeek(5000));
    EXPECT_EQ(w.Grid1.row(), 5000);
    // Only 5000 of the 5001 weeks are in the grid, so writing it back would lose the last one.
    // Both files must keep their bytes.
    w.Command3D4_Click();
    EXPECT_EQ(messageTexts(), QStringList{"Az archívum több mint 5000 hetet tartalmaz !"});
    EXPECT_EQ(temp.readFile("orbex.arh"), big);
    EXPECT_EQ(temp.readFile("orbex.old"), bytes({"old"}));
    w.Command3D5_Click();

    // An archive that exists but cannot be read: a message at loading, no save.
    desktop.clearCalls();
    // The messages name it as it stands on disk.
    temp.remove("orbex.arh");
    // A folder under the archive's name exists but cannot be read as a file. The upper-case
    // spelling shows that the name is found regardless of case and is reported as found.
    QDir(temp.path()).mkpath("ORBEX.ARH/inside");
    rogz7& unreadable = open();
    EXPECT_EQ(messageTexts(), QStringList{"Az ORBEX.ARH nem olvasható !"});
    EXPECT_EQ(unreadable.Grid1.cellText(1, 1), "");
    unreadable.Command3D4_Click();
    // The second message comes from the save attempt. An unreadable archive must not be replaced
    // by the empty grid.
    EXPECT_EQ(messageTexts(), QStringList(2, "Az ORBEX.ARH nem olvasható !"));
    EXPECT_EQ(temp.readFile("orbex.old"), bytes({"old"}));
    EXPECT_EQ(app->loaded<orbex::rogz7>(), &unreadable);
}

TEST_F(Rogz7, AFailedWriteKeepsTheFilesAndTheWindow) {
    writeArchive(archiveOf(2));
    writeSelection({"old"});
    const QByteArray archive = temp.readFile("orbex.arh");

    // orbex.arh cannot be replaced (a folder took its place after loading).
    rogz7& w = open();
    // Week 2 starts with 3, so a 2 keeps the row rising and valid. The save passes the row check
    // and fails at the write itself.
    w.Grid1.setCellText(2, 1, "2");
    temp.remove("orbex.arh");
    // The folder is not empty, so a new file cannot simply take its place.
    QDir(temp.path()).mkpath("orbex.arh/inside");
    w.Command3D4_Click();
    EXPECT_EQ(messageTexts(), QStringList{"Hiba a orbex.arh mentésekor - sikertelen mentés !"});
    // The archive is written before its copy, so when the first write fails the copy is still the
    // old one.
    EXPECT_EQ(temp.readFile("orbex.old"), bytes({"old"}));
    EXPECT_EQ(app->loaded<orbex::rogz7>(), &w);
    EXPECT_EQ(w.Grid1.cellText(2, 1), "2");
    w.Command3D5_Click();
    // The folder has to go before writeArchive can create a file of the same name.
    QDir(temp.path("orbex.arh")).removeRecursively();
    writeArchive(archiveOf(2));

    // orbex.old cannot be replaced: the archive is saved, the copy reported.
    desktop.clearCalls();
    temp.remove("orbex.old");
    QDir(temp.path()).mkpath("orbex.old/inside");
    rogz7& again = open();
    again.Command3D4_Click();
    EXPECT_EQ(messageTexts(), QStringList{"Hiba a orbex.old mentésekor - sikertelen mentés !"});
    // The first of the two writes succeeded and nothing had been edited, so the bytes equal those
    // before. The window stays open although the archive is saved.
    EXPECT_EQ(temp.readFile("orbex.arh"), archive);
    EXPECT_EQ(app->loaded<orbex::rogz7>(), &again);
    again.Command3D5_Click();
}

TEST_F(Rogz7, AReadOnlyFolderKeepsBothFiles) {
    writeArchive(archiveOf(2));
    writeSelection({"old"});
    const QByteArray archive = temp.readFile("orbex.arh");
    rogz7& w = open();
    w.Grid1.setCellText(2, 1, "2");
    QFile::setPermissions(temp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries the folder out, because some users, such as root, are not bound by permission bits.
    // For them the save would succeed, so it is not attempted and the test is skipped.
    const bool writable = QFile(temp.path("probe")).open(QIODevice::WriteOnly);
    if (!writable) {
        w.Command3D4_Click();
    }
    // Restored before the skip and before any check, so that each way out leaves a folder that can
    // be cleaned up.
    QFile::setPermissions(temp.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (writable) {
        GTEST_SKIP() << "permissions do not bind this user";
    }
    EXPECT_EQ(messageTexts(), QStringList{"Hiba a orbex.arh mentésekor - sikertelen mentés !"});
    EXPECT_EQ(temp.readFile("orbex.arh"), archive);
    EXPECT_EQ(temp.readFile("orbex.old"), bytes({"old"}));
    EXPECT_EQ(app->loaded<orbex::rogz7>(), &w);
}

TEST_F(Rogz7, ImportFillsTheRowAfterTheGridsLastWeek) {
    writeArchive(archiveOf(700));
    const QString importFile = QDir(temp.path("tmp")).filePath("tele888.txt");
    QFile file(importFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("3,7,12,18,22,30,35,1,5,9,14,27,31,33\r\n");
    file.close();

    rogz7& w = open();
    w.Command3D3_Click();
    // Imported numbers stay as the file has them, without the leading zero an Enter would add.
    EXPECT_EQ(row(w, 701), QStringList({"3", "7", "12", "18", "22", "30", "35", "1", "5", "9", "14",
                                        "27", "31", "33"}));
    EXPECT_EQ(w.Grid1.row(), 702);
    EXPECT_EQ(w.Grid1.col(), 1);
    EXPECT_EQ(w.elozosor, 702);
    EXPECT_EQ(w.aktsor, 702);
    EXPECT_EQ(w.Grid1.selStartRow(), 702);
    EXPECT_EQ(w.List1.items(), QStringList{"3,7,12,18,22,30,35,1,5,9,14,27,31,33"});
    // The line is wider than the preview: the preview scrolls sideways as far as its end.
    const int lineWidth = QFontMetrics(w.List1.font()).horizontalAdvance(w.List1.item(0));
    EXPECT_GT(lineWidth, w.List1.width());
    EXPECT_GE(w.List1.horizontalExtent(), lineWidth);
    // Imported again: the unsaved week in row 701 stays, the import goes to row 702.
    w.Command3D3_Click();
    EXPECT_EQ(row(w, 702), row(w, 701));
    EXPECT_EQ(w.Grid1.row(), 703);
    w.List1_DblClick();
    EXPECT_FALSE(w.List1.isVisibleTo(&w));
    w.Command3D5_Click();

    // A short file fills what it holds; the other cells of the row stay empty. A row with any
    // cell typed is a week of the grid: the import goes after it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The numbers stand on two lines but fill neighbouring cells of one row, while the preview
    // lists them as two lines.
    file.write("5\r\n6\r\n");
    file.close();
    // The archive must exist, even if empty, because the import does nothing without one.
    temp.writeFile("orbex.arh", "");
    rogz7& empty = open();
    empty.Grid1.setCellText(1, 9, "33");
    empty.Command3D3_Click();
    EXPECT_EQ(empty.Grid1.cellText(1, 9), "33");
    EXPECT_EQ(row(empty, 2),
              QStringList({"5", "6", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(empty.List1.items(), QStringList({"5", "6"}));
    empty.Command3D5_Click();

    // A garbled file fills one row and nothing else; "Rögzít" refuses it.
    QByteArray garbled("-3,1e999,2.5,\x01\x02\xff");
    // A run of 100000 digits follows the control bytes, and the next line starts with an empty
    // field and a quoted number. All of it has to stay within one row.
    garbled.append(QByteArray(100000, '9'));
    garbled.append("\r\n,\"7\",8\r\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(garbled);
    file.close();
    writeArchive(archiveOf(2));
    rogz7& w2 = open();
    w2.Command3D3_Click();
    EXPECT_EQ(row(w2, 2), rowOfWeek(2));
    EXPECT_EQ(w2.Grid1.cellText(3, 1), "-3");
    // 1e999 is too large for a double and leaves its cell empty, while -3 and 2.5 are taken over
    // as they stand. The save then rejects the row.
    EXPECT_EQ(w2.Grid1.cellText(3, 2), "");
    EXPECT_EQ(w2.Grid1.cellText(3, 3), "2.5");
    EXPECT_EQ(row(w2, 4), QStringList(14, QString()));
    w2.Command3D4_Click();
    EXPECT_EQ(messageTexts(), QStringList{"Hiba a  3 sorban !"});
    EXPECT_EQ(temp.readFile("orbex.arh"), bytes(archiveOf(2)));
    w2.Command3D5_Click();
}

TEST_F(Rogz7, ImportDoesNothingWithoutArchiveImportFileOrFreeRow) {
    // The import file is present here and the archive is not. The two cases below turn this round:
    // first the grid has no free row, then the import file is gone. None of them brings a message
    // or fills a cell.
    rogz7& w = open();  // no archive
    temp.writeFile("tmp/tele888.txt", "1,2,3\r\n");
    w.Command3D3_Click();
    EXPECT_EQ(w.Grid1.cellText(1, 1), "");
    EXPECT_EQ(w.List1.count(), 0);
    w.Command3D5_Click();

    writeArchive(archiveOf(5000));
    rogz7& full = open();
    full.Command3D3_Click();
    EXPECT_EQ(row(full, 5000), rowOfWeek(5000));
    EXPECT_EQ(full.List1.count(), 0);
    full.Command3D5_Click();

    writeArchive(archiveOf(1));
    temp.remove("tmp/tele888.txt");
    rogz7& noFile = open();
    noFile.Command3D3_Click();
    EXPECT_EQ(row(noFile, 2), QStringList(14, QString()));
    EXPECT_TRUE(desktop.messages().empty());
}

// Whether the grid's current cell is wholly in view.
bool currentCellInView(rogz7& w) {
    // The grid counts from 1, with row 0 and column 0 as headings, while its model counts from 0:
    // cell (1, 1) is index (0, 0). The rectangle is in viewport coordinates, so a cell that is cut
    // off at an edge fails the test below.
    const QRect cell =
        w.Grid1.visualRect(w.Grid1.model()->index(w.Grid1.row() - 1, w.Grid1.col() - 1));
    return w.Grid1.viewport()->rect().contains(cell);
}

TEST_F(Rogz7, TheCurrentCellIsInViewWhenTheEditorOpensAndWhenItMoves) {
    // 4999 weeks leave row 5000 free and 5000 weeks leave none, yet both open on row 5000, the
    // lowest the view can be asked to reach.
    for (const int weeks : {0, 30, 4999, 5000}) {
        SCOPED_TRACE(weeks);
        writeArchive(archiveOf(weeks));
        // Set before the menu click, which shows the editor and hands it to this callback. The
        // captured locals are still alive then, because the click happens within the same pass.
        desktop.onShowModal = [&](QWidget& window) {
            auto& w = dynamic_cast<rogz7&>(window);
            ASSERT_TRUE(testsupport::showActive(w));
            // Lets pending layout and scrolling finish, so that the cell is measured where it
            // finally stands.
            QCoreApplication::processEvents();
            EXPECT_EQ(w.Grid1.row(), std::min(weeks + 1, 5000));
            EXPECT_TRUE(currentCellInView(w)) << "opened on row " << w.Grid1.row();
            w.Command3D5_Click();
        };
        main().rogzites_Click();
    }

    // Scrolled to the top, the import moves the current cell below the view: it comes back.
    writeArchive(archiveOf(700));
    QFile import(QDir(temp.path("tmp")).filePath("tele888.txt"));
    ASSERT_TRUE(import.open(QIODevice::WriteOnly));
    import.write("3,7,12,18,22,30,35,1,5,9,14,27,31,33\r\n");
    import.close();
    desktop.onShowModal = [&](QWidget& window) {
        auto& w = dynamic_cast<rogz7&>(window);
        ASSERT_TRUE(testsupport::showActive(w));
        // Row 1 is on top while the current cell is 701. The import fills that row and moves on to
        // 702, far below the view, so the grid has to scroll by itself.
        w.Grid1.setTopRow(1);
        QCoreApplication::processEvents();
        w.Command3D3_Click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Grid1.row(), 702);
        EXPECT_TRUE(currentCellInView(w));
        w.Command3D5_Click();
    };
    main().rogzites_Click();
}

TEST_F(Rogz7, EscapeLeavesAsMegsemFromTheEditorAndTheGrid) {
    writeArchive(archiveOf(1));
    writeSelection({"old"});
    // The key has to work from either widget, since the focus moves between the editor and the
    // grid while typing.
    for (const bool fromGrid : {false, true}) {
        desktop.onShowModal = [&](QWidget& window) {
            auto& w = dynamic_cast<rogz7&>(window);
            ASSERT_TRUE(testsupport::showActive(w));
            QWidget& focused = fromGrid ? static_cast<QWidget&>(w.Grid1) : w.Text2;
            focused.setFocus();
            testsupport::pressKey(focused, Qt::Key_Escape);
            // The window still exists inside the callback, so the test asks whether it is on its
            // way out rather than whether it is gone.
            EXPECT_TRUE(w.isUnloading()) << (fromGrid ? "grid" : "editor");
        };
        main().rogzites_Click();
        EXPECT_TRUE(desktop.messages().empty()) << "nothing typed, nothing to ask";
        EXPECT_EQ(temp.readFile("orbex.arh"), bytes({week(1)}));
    }
}

TEST_F(Rogz7, EscapeAsksBeforeWhatWasTypedIsLost) {
    writeArchive(archiveOf(1));
    writeSelection({"old"});
    for (const platform::MsgResult answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
        const bool leaves = answer == platform::MsgResult::Yes;
        desktop.clearCalls();
        // The answer has to be in place before the key is pressed, because the question comes up
        // while the press is being handled.
        desktop.answerMessage(answer);
        desktop.onShowModal = [&](QWidget& window) {
            auto& w = dynamic_cast<rogz7&>(window);
            ASSERT_TRUE(testsupport::showActive(w));
            w.Grid1.setCellText(1, 1, "9");
            w.Grid1.setFocus();
            testsupport::pressKey(w.Grid1, Qt::Key_Escape);
            EXPECT_EQ(w.isUnloading(), leaves);
            if (!leaves) {
                EXPECT_EQ(w.Grid1.cellText(1, 1), "9");
                // After "No" the window is still open with its edit. Leaving through this button
                // drops the edit without asking, which is why one message is expected for both
                // answers.
                w.Command3D5_Click();
            }
        };
        main().rogzites_Click();
        const auto messages = desktop.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "A módosítások nincsenek rögzítve. Kilép rögzítés nélkül ?");
        EXPECT_EQ(messages[0].icon, platform::MsgIcon::Question);
        EXPECT_EQ(messages[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(temp.readFile("orbex.arh"), bytes({week(1)})) << "nothing is saved";
    }
}

TEST_F(Rogz7, TheMenuShowsTheEditorModally) {
    writeArchive(archiveOf(1));
    writeSelection({"old"});
    desktop.onShowModal = [&](QWidget& window) {
        auto& w = dynamic_cast<rogz7&>(window);
        w.Grid1.setCellText(1, 1, "1");
        w.Command3D4_Click();
    };
    main().rogzites_Click();
    EXPECT_EQ(desktop.modalShows(), 1);
    // Position 5 is where the first number stands. Week 1 starts with 2, so "02" becomes "01": the
    // grid cell holds a bare "1" and the saved line has it padded.
    const QString changed = week(1).replace(5, 2, "01");
    EXPECT_EQ(temp.readFile("orbex.arh"), bytes({changed}));
    EXPECT_EQ(temp.readFile("orbex.old"), bytes({changed}));
    EXPECT_EQ(app->loaded<orbex::rogz7>(), nullptr);

    // "Mégsem" and the close box drop the edits.
    for (const bool closeBox : {false, true}) {
        desktop.onShowModal = [&](QWidget& window) {
            auto& w = dynamic_cast<rogz7&>(window);
            // Each pass reads the saved file afresh. Seeing "1" again in the second pass shows
            // that the cell emptied in the first was dropped with its window.
            EXPECT_EQ(w.Grid1.cellText(1, 1), "1");
            w.Grid1.setCellText(1, 1, "");
            if (closeBox) {
                w.close();
            } else {
                w.Command3D5_Click();
            }
        };
        main().rogzites_Click();
        EXPECT_EQ(temp.readFile("orbex.arh"), bytes({changed}));
        EXPECT_EQ(app->loaded<orbex::rogz7>(), nullptr);
    }
}

}  // namespace
}  // namespace orbextest
