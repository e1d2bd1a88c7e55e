/*
 * Builds the row-and-column window, which treats the numbers as a table of seven rows and five
 * columns. layOut places the controls and then calls lineUpColumns, which matches heading
 * characters to the characters of the list lines. Form_Load takes the minimum from the decade
 * interval window and fills both draw lists, the two run captions and the grid from one computed
 * result. Command3D2_Click fills List2 separately, from the four boxes of chosen rows.
 */
#include "statistics/views/intot.h"

#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "controls/columns.h"
#include "controls/twips.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/interval.h"
#include "statistics/views/core/intot.h"
#include "statistics/views/interval.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace orbex {

namespace {

using controls::bgr;

const QColor kBackground = bgr(0x00C0C0C0);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kRed = bgr(0x000000FF);

// List1 and List3 share one height and so one line count; List2 is lower and has its own. These
// belong with the heights in layOut.
constexpr int kDrawLinesInView = 15;
constexpr int kChosenLinesInView = 10;

// Uses the current count, so call it after setItems. A list for which endTopIndex gives no value
// is not scrolled.
void scrollToEnd(controls::ListBox& list, int linesInView) {
    if (const std::optional<int> top = endTopIndex(list.count(), linesInView)) {
        list.setTopIndex(*top);
    }
}

}  // namespace

intot::intot(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("  Sor - oszlop statisztikák") + QString(56, QLatin1Char(' ')) +
               QStringLiteral("Kesmar-Soft/2010"));
    setCloseAction(CloseAction::Unload);
    setBackColor(kBackground);
    resize(controls::twips(8340), controls::twips(6135));
    layOut();
    connectHandlers();
}

void intot::layOut() {
    auto heading = [this](controls::Label& label, int left, int top, int width,
                          const QString& caption) {
        placeChild(label, left, top, width, 255);
        label.setCaption(caption);
        label.setBackColor(kYellow);
    };
    // The row names 5, 10, 15 to 35 are written downwards over two lines: the "1" here with the
    // "0" below it reads 10. The 5 has one digit and so nothing below it. lineUpColumns relies on
    // these character positions.
    const QString rowsFirst = QStringLiteral(" 0000  5 1 1 2 2 3 3");
    const QString rowsSecond = QString(13, QLatin1Char(' ')) + QStringLiteral("0 5 0 5 0 5");
    const QString columns = QStringLiteral(" 0000  1 2 3 4 5");
    // The labels have to exist before heading() can place them by index.
    for (int index = 0; index <= 4; ++index) {
        Label1.create(index, this);
    }
    for (int index = 0; index <= 3; ++index) {
        Label2.create(index, this);
    }

    // The rows: List1 between its two heading pairs, the row runs below.
    heading(Label1[0], 120, 120, 2475, rowsFirst);
    heading(Label2[0], 120, 375, 2475, rowsSecond);
    placeChild(List1, 120, 660, 2475, 3300);
    heading(Label1[3], 120, 4020, 2475, rowsFirst);
    heading(Label2[3], 120, 4275, 2475, rowsSecond);
    heading(Label1[1], 120, 4680, 2475, QStringLiteral("   5  1   1   2   2   3   3 "));
    heading(Label2[1], 120, 4935, 2475, QStringLiteral("       0   5   0   5   0   5"));
    placeChild(Label3, 120, 5190, 2475, 255);
    Label3.setCaptionAlignment(controls::Label::Alignment::Centre);

    // The columns: List3 under "Oszlop" and its heading, the column runs below.
    controls::Label& oszlop = captionLabels_[0];
    oszlop.setParent(this);
    placeChild(oszlop, 2760, 120, 1995, 255);
    oszlop.setCaption(QStringLiteral("Oszlop"));
    oszlop.setCaptionAlignment(controls::Label::Alignment::Centre);
    heading(Label1[2], 2760, 375, 1995, columns);
    placeChild(List3, 2760, 660, 1995, 3300);
    heading(Label1[4], 2760, 4020, 1995, columns);
    heading(Label2[2], 2760, 4680, 1995, QStringLiteral("    1   2   3   4   5"));
    placeChild(Label5, 2760, 4935, 1995, 255);
    // Needs the lists, headings and run labels in place, as it measures from their positions.
    lineUpColumns();

    // The chosen rows, "Kezdés" and its list, the grid and "Kilép".
    const char* numbers[] = {"1.", "2.", "3.", "4."};
    controls::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4};
    for (int k = 0; k < 4; ++k) {
        // Element 0 holds "Oszlop" and element 5 the grid's title, so the four box labels take 1
        // to 4.
        controls::Label& label = captionLabels_[k + 1];
        label.setParent(this);
        placeChild(label, 4920 + 495 * k, 120, 435, 255);
        label.setCaption(QString::fromLatin1(numbers[k]));
        label.setCaptionAlignment(controls::Label::Alignment::Centre);
        placeChild(*boxes[k], 4920 + 495 * k, 375, 435, 315);
    }
    placeChild(Command3D2, 6930, 330, 1290, 405);
    Command3D2.setCaption(QStringLiteral("Kezdés"));
    placeChild(List2, 4920, 840, 3300, 2040);

    controls::Label& eloszlas = captionLabels_[5];
    eloszlas.setParent(this);
    placeChild(eloszlas, 4920, 2955, 3300, 255);
    eloszlas.setCaption(QStringLiteral("Sor - oszlop eloszlás"));
    eloszlas.setCaptionAlignment(controls::Label::Alignment::Centre);
    placeChild(Grid1, 4920, 3210, 3300, 2040);
    // Row 0 and column 0 hold the headings, which leaves seven by five cells for the counts.
    Grid1.setRows(8);
    Grid1.setCols(6);
    for (int col = 0; col < 6; ++col) {
        Grid1.setColWidth(col, 510);
    }
    // The whole table in view, whatever the height of the heading row in our font.
    Grid1.resize(Grid1.width(), Grid1.horizontalHeader()->sizeHint().height() +
                                    7 * Grid1.verticalHeader()->defaultSectionSize() +
                                    2 * Grid1.frameWidth());
    // QRect::bottom() is the last pixel inside the grid, so 1 is added to get the edge below it.
    const int gridBottom = controls::pixelsToTwips(Grid1.geometry().bottom() + 1);
    // At least 105 twips below the grid. A grid ending at 5700 puts the button at 5805; the window
    // then needs 5805 + 525 = 6330 twips, the button's 405 and a margin of 120, and grows from
    // 6135.
    const int kilepTop = std::max(5610, gridBottom + 105);
    placeChild(Command3D1, 6750, kilepTop, 1470, 405);
    if (scaleHeightTwips() < kilepTop + 525) {
        resize(width(), controls::twips(kilepTop + 525));
    }
    Command3D1.setCaption(QStringLiteral("Kilép"));
    Command3D1.setForeColor(kRed);
}

void intot::lineUpColumns() {
    // A line's count of row k (or column k) is its digit at 7 + 2(k - 1). The first heading line
    // holds the row names' first digits and the column numbers there; the second line the
    // units of the names 10 to 35, from character 13 on.
    std::vector<controls::HeadingColumn> names;
    // Each entry pairs a caption character with the centre of the line character it belongs over.
    // For row 10, k = 2: the "1" is caption character 9 and the "0" below it character 13, yet
    // both go to 9.5, the centre of the count at character 9.
    std::vector<controls::HeadingColumn> units;
    std::vector<controls::HeadingColumn> numbers;
    for (int i = 0; i < 4; ++i) {
        // The captions start with a blank, so serial digit i is caption character 1 + i but line
        // character i.
        names.push_back({1 + i, 0.5 + i});
        numbers.push_back({1 + i, 0.5 + i});
    }
    for (int k = 1; k <= 7; ++k) {
        names.push_back({5 + 2 * k, 5.5 + 2 * k});
        if (k >= 2) {
            units.push_back({9 + 2 * k, 5.5 + 2 * k});
        }
        if (k <= 5) {
            numbers.push_back({5 + 2 * k, 5.5 + 2 * k});
        }
    }
    // The serial, two blanks, and a blank and a digit for each row (column).
    controls::lineUpUnder(List1, Label1[0], names, 6 + 2 * 7);
    controls::placeHeading(Label1[3], List1, names);
    controls::placeHeading(Label2[0], List1, units);
    controls::placeHeading(Label2[3], List1, units);
    // A column line has 6 + 2 * 5 = 16 characters, against 20 for a row line.
    controls::lineUpUnder(List3, Label1[2], numbers, 6 + 2 * 5);
    controls::placeHeading(Label1[4], List3, numbers);
    // List2 has no heading to match, so it only gets a font of one width to keep its own columns
    // straight.
    List2.setFont(controls::fixedPitchFont(font()));

    // Each run under its row's name (its first digit on the upper line) or column's number; the
    // lower line's units over the same runs.
    auto under = [](const controls::Label& heading, std::initializer_list<int> characters,
                    controls::Label& runs, controls::Label* units) {
        // Collected in the form's coordinates, because the heading and the labels below it may
        // start at different places; within() then turns them into each label's own.
        std::vector<qreal> centres;
        for (int index : characters) {
            centres.push_back(heading.x() + controls::captionCharacterCentre(heading, index));
        }
        // Takes the places by value, so the shared centres stay unchanged for the second label.
        auto within = [](const controls::Label& label, std::vector<qreal> places) {
            for (qreal& place : places) {
                place -= label.x();
            }
            return places;
        };
        // Has to be set before Form_Load runs, which measures the captions in this font.
        runs.setFont(controls::fixedPitchFont(heading.font()));
        runs.setColumnCentres(within(runs, centres));
        if (units != nullptr) {
            // No units under the name of the first row, 5.
            units->setColumnCentres(within(*units, {centres.begin() + 1, centres.end()}));
        }
    };
    // The indexes are those of the digits in the heading captions set in layOut, counted from 0:
    // "5" is character 3 and the first "1" character 6. A changed caption needs new indexes here.
    under(Label1[1], {3, 6, 10, 14, 18, 22, 26}, Label3, &Label2[1]);
    under(Label2[2], {4, 8, 12, 16, 20}, Label5, nullptr);
}

void intot::connectHandlers() {
    connect(&Command3D2, &controls::Button3D::Click, this, &intot::Command3D2_Click);
    connect(&Command3D1, &controls::Button3D::Click, this, &intot::Command3D1_Click);
    connect(&List1, &controls::ListBox::KeyPress, this, &intot::List1_KeyPress);
    connect(&List2, &controls::ListBox::KeyPress, this, &intot::List2_KeyPress);
    connect(&List3, &controls::ListBox::KeyPress, this, &intot::List3_KeyPress);
    connect(&Text1, &controls::TextBox::DblClick, this, &intot::Text1_DblClick);
    connect(&Text2, &controls::TextBox::DblClick, this, &intot::Text2_DblClick);
    connect(&Text3, &controls::TextBox::DblClick, this, &intot::Text3_DblClick);
    connect(&Text4, &controls::TextBox::DblClick, this, &intot::Text4_DblClick);
}

void intot::Form_Load() {
    // The minimum is the decade interval window's, which opens this one; "1" is its default.
    const interval* owner = app_.loaded<interval>();
    const double minimum =
        common::ertek(owner != nullptr ? owner->Text5.text() : QStringLiteral("1"));
    List1.clear();
    List3.clear();
    common::kozepre(*this);

    // Lists, captions and grid all come from this one result, so they agree on the draws and the
    // minimum. A minimum changed later has no effect until the window is loaded again.
    const RowColumnDistribution result =
        rowColumnDistribution(workingDrawRecords(app_.folder()), minimum);
    List1.setItems(result.rowLines);
    List3.setItems(result.columnLines);
    scrollToEnd(List1, kDrawLinesInView);
    scrollToEnd(List3, kDrawLinesInView);

    // Measured in the runs' own font of one width, so the captions read alike on every machine.
    const QFontMetrics metrics(Label3.font());
    // Lets the caption functions measure text without knowing the font. It refers to metrics,
    // which must outlive both calls below.
    const TextWidth width = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
    Label3.setCaption(rowRunsCaption(result.sorkihagy, width));
    Label5.setCaption(columnRunsCaption(result.oszlopkihagy, width));

    for (int col = 1; col <= 5; ++col) {
        Grid1.setCellText(0, col, common::szamszoveg(col));
    }
    // eloszlas is read from index 1 in both directions, so its indexes match the grid's rows and
    // columns directly.
    for (int row = 1; row <= 7; ++row) {
        Grid1.setCellText(row, 0, common::szamszoveg(row));
        for (int col = 1; col <= 5; ++col) {
            Grid1.setCellText(
                row, col,
                eloszlasCell(
                    result.eloszlas[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
        }
    }
}

// Reads the draws again and hands over the four box texts as typed, leaving their reading to
// chosenRowsLines. The minimum used in Form_Load plays no part here.
void intot::Command3D2_Click() {
    List2.clear();
    const std::array<QString, 4> boxes = {Text1.text(), Text2.text(), Text3.text(), Text4.text()};
    List2.setItems(chosenRowsLines(workingDrawRecords(app_.folder()), boxes));
    scrollToEnd(List2, kChosenLinesInView);
}

void intot::Command3D1_Click() {
    unload();
}

void intot::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

void intot::List2_KeyPress(QChar key) {
    app_.listKeyPress(List2, key);
}

void intot::List3_KeyPress(QChar key) {
    app_.listKeyPress(List3, key);
}

// Empties the box without touching List2, which changes only with the next "Kezdés".
void intot::Text1_DblClick() {
    Text1.clear();
}

void intot::Text2_DblClick() {
    Text2.clear();
}

void intot::Text3_DblClick() {
    Text3.clear();
}

void intot::Text4_DblClick() {
    Text4.clear();
}

}  // namespace orbex
