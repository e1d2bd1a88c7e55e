/*
 * Sends synthetic mouse and key events to a controls::Grid and calls its setters, then checks the
 * cells, selection, scrolling, drawing and signals that result. The shared fixture shows a grid
 * and connects the recorder last, so a test body starts with empty counts. Grid rows and columns
 * count the headings as 0, while the Qt model underneath holds just the ordinary cells, so grid
 * cell (r, c) is model index (r - 1, c - 1). Events go through sendEvent, which returns after they
 * are handled, so a result can be checked on the next line.
 */
#include "controls/grid.h"
#include "controls/twips.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace {

using controls::Grid;

// What the grid has signalled since watch() was called. The key lists keep the order of arrival,
// and cellAtKeyUp grows in step with keyUps, so equal positions in the two belong to the same
// release.
struct Events {
    int clicks = 0;
    int dblClicks = 0;
    std::vector<int> keyUps;
    std::vector<int> keyDowns;
    // The current cell as it was when each KeyUp arrived.
    std::vector<std::pair<int, int>> cellAtKeyUp;
};

// The lambdas hold references and have no context object to end the connections early, so both
// arguments must stay alive while the grid may still emit.
void watch(Grid& grid, Events& events) {
    QObject::connect(&grid, &Grid::Click, [&events] { ++events.clicks; });
    QObject::connect(&grid, &Grid::DblClick, [&events] { ++events.dblClicks; });
    QObject::connect(&grid, &Grid::KeyDown,
                     [&events](int code, int) { events.keyDowns.push_back(code); });
    // The cell is read inside the signal, not after it, because only this shows whether the move
    // had already happened when the release was reported.
    QObject::connect(&grid, &Grid::KeyUp, [&grid, &events](int code, int) {
        events.keyUps.push_back(code);
        events.cellAtKeyUp.emplace_back(grid.row(), grid.col());
    });
}

// A shown 5001 x 15 grid, as the archive editor has it.
class GridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.setRows(5001);
        grid.setCols(15);
        grid.resize(700, 300);
        grid.show();
        watch(grid, events);
    }

    // Sends the press and the release straight to the grid, so neither the window system nor the
    // focus decides who receives them. The repeat flag marks both events as auto-repeated.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(&grid, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(&grid, &up);
    }

    // Takes a position in the target's own coordinates. Qt's buttons() describes the state after
    // the event, so a release names the left button as its cause but holds none.
    void mouse(QWidget& target, QPoint at, QEvent::Type type) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    }

    // Gives viewport coordinates for an ordinary cell; row and col start at 1 here, since a
    // heading has no model index.
    QPoint cellCentre(int row, int col) {
        return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    }

    // An item view takes its mouse events on the viewport, which is also what visualRect()
    // measures from. The centre is worked out again for the release, so it follows the cell if the
    // press scrolled the view.
    void clickCell(int row, int col) {
        mouse(*grid.viewport(), cellCentre(row, col), QEvent::MouseButtonPress);
        mouse(*grid.viewport(), cellCentre(row, col), QEvent::MouseButtonRelease);
    }

    // Aims at the middle of the section, because a header takes a press near a section border as
    // the start of a resize.
    void clickRowHeading(int row) {
        QHeaderView& heading = *grid.verticalHeader();
        const QPoint at(heading.width() / 2, heading.sectionViewportPosition(row - 1) +
                                                 heading.sectionSize(row - 1) / 2);
        mouse(*heading.viewport(), at, QEvent::MouseButtonPress);
        mouse(*heading.viewport(), at, QEvent::MouseButtonRelease);
    }

    Grid grid;
    Events events;
};

// The 5001 rows include the heading row, so valid rows are 0 to 5000 and row 5001 is the first one
// outside. Heading text reaches the model as header data: cell (0, 3) is horizontal section 2, and
// cell (4999, 0) is vertical section 4998.
TEST_F(GridTest, CellsHoldAnyTextAndFixedCellsShowAsHeadings) {
    EXPECT_EQ(grid.rows(), 5001);
    EXPECT_EQ(grid.cols(), 15);
    EXPECT_EQ(grid.cellText(5000, 14), "");
    grid.setCellText(0, 0, "Ssz.");
    grid.setCellText(0, 3, "03");
    grid.setCellText(4999, 0, "4999");
    grid.setCellText(5000, 14, "35");
    grid.setCellText(5001, 1, "x");  // outside: nothing happens
    EXPECT_EQ(grid.cellText(0, 0), "Ssz.");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "03");
    EXPECT_EQ(grid.model()->headerData(4998, Qt::Vertical).toString(), "4999");
    EXPECT_EQ(grid.model()->index(4999, 13).data().toString(), "35");
    // Reading outside the grid gives an empty string, past the end and below zero alike.
    EXPECT_EQ(grid.cellText(5001, 1), "");
    EXPECT_EQ(grid.cellText(-1, 0), "");

    // The text of the current cell, fixed cells included.
    grid.setCurrentCell(0, 0);
    grid.setText("Szor->");
    EXPECT_EQ(grid.cellText(0, 0), "Szor->");
    grid.setCurrentCell(7, 2);
    grid.setText("12");
    EXPECT_EQ(grid.text(), "12");
    EXPECT_EQ(grid.cellText(7, 2), "12");
}

// The selection and the current cell are separate states. A heading click sets both: columns 1 to
// 14 are selected, without heading column 0, and the current cell becomes the first ordinary one
// of the row.
TEST_F(GridTest, RowHeadingSelectsTheWholeRowAndTheCurrentCellLeavesItAlone) {
    clickRowHeading(3);
    EXPECT_EQ(events.clicks, 1);
    EXPECT_EQ(grid.selStartRow(), 3);
    EXPECT_EQ(grid.selEndRow(), 3);
    EXPECT_EQ(grid.selStartCol(), 1);
    EXPECT_EQ(grid.selEndCol(), 14);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 1);

    // What the editor's commit does after the row was selected.
    grid.setCurrentCell(2, 5);
    grid.setText("07");
    grid.setCurrentCell(3, 1);
    grid.setRow(8);
    grid.setCol(14);
    // The current cell has moved to (8, 14) by now, yet the selection is still row 3.
    EXPECT_EQ(grid.selStartRow(), 3);
    EXPECT_EQ(grid.selEndRow(), 3);
    EXPECT_EQ(grid.selStartCol(), 1);
    EXPECT_EQ(grid.selEndCol(), 14);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(7, 13));

    // An explicit selection does replace the row.
    grid.setSelection(9, 1, 9, 1);
    EXPECT_EQ(grid.selStartRow(), 9);
    EXPECT_EQ(grid.selEndCol(), 1);
}

TEST_F(GridTest, ClickMakesTheCellCurrentAndDoubleClickFollowsOneClick) {
    clickCell(4, 6);
    EXPECT_EQ(events.clicks, 1);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 6);
    EXPECT_EQ(grid.selStartCol(), 6);
    EXPECT_EQ(grid.selEndCol(), 6);

    // These four events are the order in which Qt delivers a real double-click: the second press
    // arrives as MouseButtonDblClick. The count reaches 2 from clickCell() and the first press and
    // release here; the double-click and its release add no further Click.
    const QPoint at = cellCentre(5, 2);
    mouse(*grid.viewport(), at, QEvent::MouseButtonPress);
    mouse(*grid.viewport(), at, QEvent::MouseButtonRelease);
    mouse(*grid.viewport(), at, QEvent::MouseButtonDblClick);
    mouse(*grid.viewport(), at, QEvent::MouseButtonRelease);
    EXPECT_EQ(events.clicks, 2);
    EXPECT_EQ(events.dblClicks, 1);
    EXPECT_EQ(grid.row(), 5);
    EXPECT_EQ(grid.col(), 2);
}

// The cell moves on the press, so the release already sees the new place: from (10, 5) the four
// arrows give (11, 5), (11, 6), (10, 6) and (10, 5).
TEST_F(GridTest, ArrowsAndPagesMoveBeforeKeyUpOtherKeysDoNot) {
    grid.setCurrentCell(10, 5);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    // An assertion that ends the test, since the lines below index the vector.
    ASSERT_EQ(events.cellAtKeyUp.size(), 4u);
    EXPECT_EQ(events.cellAtKeyUp[0], std::make_pair(11, 5));
    EXPECT_EQ(events.cellAtKeyUp[1], std::make_pair(11, 6));
    EXPECT_EQ(events.cellAtKeyUp[2], std::make_pair(10, 6));
    EXPECT_EQ(events.cellAtKeyUp[3], std::make_pair(10, 5));
    EXPECT_EQ(events.keyUps, (std::vector<int>{40, 39, 38, 37}));

    press(Qt::Key_PageDown);
    // The length of a page depends on the row height, so the check asks only for more than the
    // single row that Down would move from row 10.
    EXPECT_GT(grid.row(), 11);
    EXPECT_EQ(events.keyUps.back(), 34);
    press(Qt::Key_PageUp);
    EXPECT_EQ(events.keyUps.back(), 33);

    // No jump by typed text, no Tab, Home or End navigation.
    grid.setCurrentCell(10, 5);
    press(Qt::Key_1);
    press(Qt::Key_Tab);
    press(Qt::Key_Home);
    press(Qt::Key_End);
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 10);
    EXPECT_EQ(grid.col(), 5);
    EXPECT_EQ(events.keyDowns.front(), 40);
}

// Qt's item views bind Ctrl+A to selecting everything; here the selected row has to survive the
// key.
TEST_F(GridTest, TheSelectAllKeySelectsNothing) {
    grid.setSelection(3, 1, 3, 14);
    grid.setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.selStartRow(), 3);
    EXPECT_EQ(grid.selEndRow(), 3);
    EXPECT_EQ(grid.selStartCol(), 1);
    EXPECT_EQ(grid.selEndCol(), 14);
}

TEST_F(GridTest, AutoRepeatedReleasesAreNotReported) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &down);
    // A held key can arrive as pairs of release and press, all flagged as repeats. Three such
    // pairs lie between the real press and the real release, and only the real release may produce
    // a KeyUp.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&grid, &repeatUp);
        QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&grid, &repeatDown);
    }
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &up);
    EXPECT_EQ(events.keyUps, (std::vector<int>{13}));
}

// The keypad modifier tells the two sets of digits apart: 7 on the keypad is 96 + 7 = 103, while a
// digit of the main block counts from 48. Shift does not change the code, so Shift+9 stays 48 + 9
// = 57. A key without a code gives 0.
TEST(GridKeyCode, TranslatesToTheWindowsCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Left, Qt::NoModifier, 37},      {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},     {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_PageUp, Qt::NoModifier, 33},    {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_0, Qt::NoModifier, 48},         {Qt::Key_9, Qt::ShiftModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},     {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_9, Qt::KeypadModifier, 105},    {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Escape, Qt::NoModifier, 27},    {Qt::Key_L, Qt::NoModifier, 76},
        {Qt::Key_F1, Qt::NoModifier, 112},       {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Adiaeresis, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Grid::keyCode(c.key, c.modifiers), c.code) << "Qt key " << c.key;
    }
    EXPECT_EQ(Grid::shiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
}

// The top row is counted like other grid rows, so top row 100 puts model row 99 at the upper edge,
// and a request for 0 ends at 1, the first row that scrolls.
TEST_F(GridTest, TopRowAndColumnWidthsInTwips) {
    grid.setTopRow(100);
    EXPECT_EQ(grid.topRow(), 100);
    EXPECT_EQ(grid.rowAt(0), 99);
    // Only the top row scrolls; the current cell does not.
    grid.setCurrentCell(2000, 3);
    EXPECT_EQ(grid.topRow(), 100);
    grid.setTopRow(0);
    EXPECT_EQ(grid.topRow(), 1);

    grid.setColWidth(3, 395);
    // The width reads back as the exact twips that were set, although the header section holds
    // whole pixels.
    EXPECT_EQ(grid.colWidth(3), 395);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), controls::twips(395));
    // Column 0 is the vertical header, so its width is that of the header widget and not of a
    // section.
    grid.setColWidth(0, 900);
    EXPECT_EQ(grid.verticalHeader()->width(), controls::twips(900));
    // A later change of shape keeps the widths that were set.
    grid.setRows(23);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), controls::twips(395));
}

// A count wider than its column is drawn in a smaller size that shows it whole.
TEST_F(GridTest, ACellWiderThanItsColumnTakesASmallerSize) {
    grid.setColWidth(1, 510);
    grid.setColWidth(2, 510);
    grid.setCellText(1, 1, " 7");
    grid.setCellText(1, 2, "26871");
    // Forty digits cannot fit this column at a legible size, so the shrinking has to stop at its
    // lower limit.
    grid.setCellText(2, 2, QString(40, QLatin1Char('8')));
    EXPECT_EQ(grid.cellFont(1, 1), grid.font());
    const QFont wide = grid.cellFont(1, 2);
    EXPECT_LT(wide.pointSizeF(), grid.font().pointSizeF());
    EXPECT_LE(QFontMetricsF(wide).horizontalAdvance("26871"), grid.cellTextRoom(2));
    EXPECT_EQ(grid.cellFont(2, 2).pointSizeF(), 6) << "no smaller than 6 points";
}

}  // namespace

namespace {
// The darkest grey level in an image: text drawn in black stays well below the headings' face.
int darkest(const QImage& image) {
    int least = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            least = std::min(least, qGray(image.pixel(x, y)));
        }
    }
    return least;
}
}  // namespace

TEST_F(GridTest, TheCornerHeadingIsDrawnLikeTheOtherHeadings) {
    grid.setCellText(0, 0, "Ssz.");
    grid.setCellText(0, 1, "01");
    // The corner of a Qt table view is a button of a private class, so it is looked up by its
    // public base class.
    auto* corner = grid.findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    const QImage cornerImage = corner->grab().toImage();
    QHeaderView& top = *grid.horizontalHeader();
    const QImage headingImage =
        top.grab(QRect(top.sectionViewportPosition(0), 0, top.sectionSize(0), top.height()))
            .toImage();
    // Not in the style's pale disabled colour: as dark as a heading's text.
    EXPECT_LE(darkest(cornerImage), darkest(headingImage) + 40);
}
