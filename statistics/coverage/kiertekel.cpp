/*
 * Lets the user mark a ticket on a 35-number grid, scores it against the draws in orbex.txt, and
 * draws, scores, saves and loads random lines and markings. The marking lives in two flag arrays
 * indexed by the number itself, variszam for pool numbers and fixszam for fixed ones, with
 * jeloltdb as their joint count. Grid pictures are set beside the flags and never read back, so
 * code that changes one has to change the other. Handlers that replace the whole marking first go
 * through Command3D5_Click, and the key-file buttons pass the pool numbers on to keys_.
 */
#include "statistics/coverage/kiertekel.h"

#include "common/core/kulcssor.h"
#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "common/nyeroszam.h"
#include "controls/columns.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/userfile.h"
#include "statistics/app/core/listfile.h"
#include "statistics/app/orbex.h"
#include "statistics/app/pictures.h"
#include "statistics/coverage/core/coverage.h"
#include "statistics/coverage/core/keyfile.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>

namespace orbex {

namespace {

const QString kTitle = QStringLiteral("Kesmar-Soft/2010");
// How often "Generál" paints its line count, in milliseconds.
constexpr qint64 kProgressMs = 40;
// Shown text and file pattern alternate between the bars, so a new file type needs both parts.
const QString kDialogFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

// The chart picture: three bars over a base line.
QPixmap chartIcon() {
    // All three bars stop at y = 24, where the base line runs: 14 + 10, 6 + 18 and 11 + 13. A bar
    // of another height needs its top moved by the same amount.
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawLine(3, 24, 25, 24);
    painter.fillRect(5, 14, 5, 10, QColor(0, 0, 192));
    painter.fillRect(12, 6, 5, 18, QColor(192, 0, 0));
    painter.fillRect(19, 11, 5, 13, QColor(0, 128, 0));
    return pixmap;
}

// The picture of the button that puts a listed line onto the grid: an arrow pointing down.
QPixmap downArrow() {
    // The shaft is four pixels wide around x = 8, and the triangle spreads from x = 2 to 14 and
    // ends in a tip at (8, 15). The transparent fill is needed because a new QPixmap has undefined
    // content.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    painter.drawRect(6, 1, 4, 7);
    const QPointF head[] = {{2, 8}, {14, 8}, {8, 15}};
    painter.drawPolygon(head, 3);
    return pixmap;
}

}  // namespace

// keys_ is handed List4 by reference, which works because the header declares the list boxes
// before keys_ and members are built in declaration order. layOut has to run before
// connectHandlers, since it creates the grid and toggle buttons whose signals are connected there.
kiertekel::kiertekel(Orbex& app)
    : app_(app),
      keys_(app, *this, List4,
            {QStringLiteral("xkulcs.txt"), QStringLiteral("XKULCS.TXT"), 5900, 2454, 0, false}) {
    setCaption(QStringLiteral("ORBEX  Kesmar-Soft/2010"));
    setCloseAction(CloseAction::Unload);
    setBackColor(QColor(192, 192, 192));
    setSizeTwips(9300, 6400);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // would not clear Label5 as the pointer leaves the grid.
    setMouseTracking(true);
    layOut();
    connectHandlers();
}

void kiertekel::layOut() {
    placeChild(Label6, 120, 60, 5500, 240);
    Label6.setCaption(QStringLiteral("  7     6    5     4    3     2    1     0"));
    placeChild(List5, 120, 300, 5500, 1455);
    List5.setSorted(true);
    // Each count under the hit count of its heading, in a column that holds four digits and a
    // blank, so that a count of 1000 or more moves nothing after it.
    std::vector<controls::HeadingColumn> counts;
    std::vector<qreal> fields;
    // These are the character positions of the digits 7 to 0 in the caption of Label6, counted
    // from 0: the 7 stands at 2, the 6 at 8, the 0 at 41. A changed caption needs new positions
    // here.
    const int headingDigits[] = {2, 8, 13, 19, 24, 30, 35, 41};
    for (int k = 0; k < 8; ++k) {
        // Pairs a heading digit with the middle of its five-character count field. For k = 3, the
        // heading 4, position 19 goes with 5 * 3 + 2 = 17.
        counts.push_back({headingDigits[k], 5 * k + 2.0});
        fields.push_back(5 * k + 2.0);
    }
    // A line of seven numbers shows whole, its counts under their headings.
    constexpr int kSevenNumberLine = 8 * 5 + 3 + 3 * 7;
    // The line length passed here is 8 * 5 + 3 + 3 * 7 = 64 characters: eight count fields, three
    // characters between, and three for each of seven numbers.
    controls::lineUpUnder(List5, Label6, counts, kSevenNumberLine);
    controls::centreFieldsOn(List5, fields);
    placeChild(List6, 120, 300, 100, 100);
    List6.setSorted(true);
    // List6 and List3 stay hidden and serve as stores: the bare number texts of the generated
    // lines, and the fields of a loaded marking file.
    List6.hide();
    placeChild(List3, 120, 300, 100, 100);
    List3.hide();
    // The viewer gets only its parent here; its size is part of the instance data given to keys_
    // in the constructor.
    List4.setParent(this);

    for (int i = 0; i <= 1; ++i) {
        controls::OptionButton& option = Option1.create(i, this);
        placeChild(option, 5760, 300 + 300 * i, 1200, 255);
        option.setCaption(i == 0 ? QStringLiteral("Variált") : QStringLiteral("Fix"));
    }
    // Pool marking is the starting mode, as Command3D2_Click decides by the value of this first
    // option.
    Option1[0].setValue(true);

    placeChild(Label4, 7050, 480, 2150, 240);
    Label4.setCaption(QStringLiteral("Generált sorok száma"));
    placeChild(Text4, 7050, 730, 700, 315);
    Text4.setText(QStringLiteral("100"));

    placeChild(Text1, 5760, 1430, 450, 315);
    Text1.setText(QStringLiteral("7"));
    placeChild(Label1, 7330, 1430, 570, 315);
    Label1.setBorder(true);
    Label1.setCaptionAlignment(controls::Label::Alignment::Centre);

    // The grid, with a row toggle left of each row and a column toggle under each column.
    controls::NumberGrid::Layout grid;
    grid.firstLeft = 360;
    grid.firstTop = 2000;
    grid.size = 315;
    grid.pitch = 365;
    Command3D2.build(*this, grid, 360, 2000);
    Shape1.setParent(this);
    Shape1.setFrameShape(QFrame::Box);
    placeChild(Shape1, 320, 1960, 1900, 2635);
    // The frame got its parent after the grid was built, so it would lie on top of the number
    // buttons and take their clicks. Lowering it puts it behind them.
    Shape1.lower();
    // Element 0 exists but stays hidden, so that the index of a toggle equals its row number. Row
    // 1 sits at 2058 and row 7 at 2058 + 365 * 6 = 4248.
    for (int i = 0; i <= 7; ++i) {
        controls::Button3D& toggle = Command3D10.create(i, this);
        placeChild(toggle, 100, 2058 + 365 * (i - 1), 200, 200);
        toggle.setVisible(i != 0);
    }
    for (int k = 0; k <= 4; ++k) {
        controls::Button3D& toggle = Command3D9.create(k, this);
        placeChild(toggle, 418 + 370 * k, 4620, 200, 200);
    }
    placeChild(Label5, 360, 4880, 1000, 255);

    placeChild(List1, 2350, 2000, 1500, 2850);
    List1.setSorted(false);

    placeChild(Label2, 5600, 2000, 1300, 240);
    Label2.setCaption(QStringLiteral("Min. találat"));
    placeChild(Text2, 5600, 2240, 600, 315);
    Text2.setText(QStringLiteral("0"));
    placeChild(Label3, 7000, 2000, 1400, 240);
    Label3.setCaption(QStringLiteral("Csillag mutat"));
    placeChild(Text3, 7000, 2240, 600, 315);
    Text3.setText(QStringLiteral("4"));
    placeChild(List2, 5600, 2650, 2000, 1900);
    List2.setSorted(false);

    placeChild(Picture1, 4000, 3330, 540, 540);
    Picture1.setPicture(chartIcon());
    Shape3.setParent(this);
    Shape3.setFrameShape(QFrame::Box);
    placeChild(Shape3, 4620, 3450, 300, 300);

    const struct {
        controls::Button3D* button;
        const char* caption;
        int left, top, width;
    } buttons[] = {
        {&Command3D18, "Betölt", 8150, 60, 1000},
        {&Command3D12, "Generál", 7800, 700, 900},
        {&Command3D13, "", 8750, 700, 375},
        {&Command3D3, "Véletlen", 6270, 1400, 1000},
        {&Command3D4, "Vizsgál", 4000, 2000, 1550},
        {&Command3D8, "Húzás", 4000, 2430, 1550},
        {&Command3D11, "Számok összege", 4000, 2860, 1550},
        {&Command3D5, "Töröl", 360, 5250, 900},
        {&Command3D1, "Kilép", 1310, 5250, 900},
        {&Command3D7, "Ment", 2350, 5250, 900},
        {&Command3D6, "Betölt", 3300, 5250, 900},
        {&Command3D14, "Létrehoz", 4450, 5250, 900},
        {&Command3D15, "Bővít", 5400, 5250, 800},
        {&Command3D16, "Db", 6250, 5250, 500},
        {&Command3D17, "?", 6800, 5250, 450},
    };
    for (const auto& b : buttons) {
        b.button->setParent(this);
        placeChild(*b.button, b.left, b.top, b.width, 375);
        b.button->setCaption(QString::fromUtf8(b.caption));
    }
    Command3D13.setPicture(downArrow());
    Command3D14.setToolTip(keys_.createTip());
    Command3D15.setToolTip(keys_.appendTip());
    Shape2.setParent(this);
    Shape2.setFrameShape(QFrame::Box);
    placeChild(Shape2, 4400, 5200, 2900, 475);
    // The same stacking rule as for the grid frame: this one surrounds the four key-file buttons
    // and must lie behind them.
    Shape2.lower();

    growToShowChildren();
}

void kiertekel::connectHandlers() {
    Command3D2.connect(&controls::Button3D::Click, [this](int index) { Command3D2_Click(index); });
    Command3D2.trackMouse([this](int index) { Command3D2_MouseMove(index); });
    Command3D10.connect(&controls::Button3D::Click,
                        [this](int index) { Command3D10_Click(index); });
    Command3D9.connect(&controls::Button3D::Click, [this](int index) { Command3D9_Click(index); });
    // A button listed here needs a handler without parameters; the control arrays are connected
    // separately above because their handlers take an index.
    const struct {
        controls::Button3D* button;
        void (kiertekel::*handler)();
    } buttons[] = {
        {&Command3D5, &kiertekel::Command3D5_Click},
        {&Command3D1, &kiertekel::Command3D1_Click},
        {&Command3D4, &kiertekel::Command3D4_Click},
        {&Command3D8, &kiertekel::Command3D8_Click},
        {&Command3D11, &kiertekel::Command3D11_Click},
        {&Command3D3, &kiertekel::Command3D3_Click},
        {&Command3D12, &kiertekel::Command3D12_Click},
        {&Command3D13, &kiertekel::Command3D13_Click},
        {&Command3D18, &kiertekel::Command3D18_Click},
        {&Command3D7, &kiertekel::Command3D7_Click},
        {&Command3D6, &kiertekel::Command3D6_Click},
        {&Command3D14, &kiertekel::Command3D14_Click},
        {&Command3D15, &kiertekel::Command3D15_Click},
        {&Command3D16, &kiertekel::Command3D16_Click},
        {&Command3D17, &kiertekel::Command3D17_Click},
    };
    for (const auto& b : buttons) {
        connect(b.button, &controls::Button3D::Click, this, b.handler);
    }
    connect(&Picture1, &controls::PictureBox::Click, this, &kiertekel::Picture1_Click);
    connect(&List1, &controls::ListBox::KeyPress, this, &kiertekel::List1_KeyPress);
    connect(&List2, &controls::ListBox::KeyPress, this, &kiertekel::List2_KeyPress);
    connect(&List5, &controls::ListBox::KeyPress, this, &kiertekel::List5_KeyPress);
    connect(&List4, &controls::ListBox::KeyUp, this, &kiertekel::List4_KeyUp);
    connect(&List4, &controls::ListBox::DblClick, this, &kiertekel::List4_DblClick);
    connect(&Text1, &controls::TextBox::DblClick, this, &kiertekel::Text1_DblClick);
    connect(&Text2, &controls::TextBox::DblClick, this, &kiertekel::Text2_DblClick);
    connect(&Text3, &controls::TextBox::DblClick, this, &kiertekel::Text3_DblClick);
    connect(&Text4, &controls::TextBox::DblClick, this, &kiertekel::Text4_DblClick);
}

QString kiertekel::numberCaption(int number) const {
    return common::szamszoveg(number) + QStringLiteral(" ");
}

QPixmap kiertekel::picture(const QString& name) const {
    return programPicture(app_.folder(), name);
}

// Brings flags, count and captions to the same empty state. Number n is element n of the grid, so
// the loop starts at 1 and slot 0 of the arrays stands for no number.
void kiertekel::Form_Load() {
    jeloltdb = 0;
    Label1.setCaption(QString());
    variszam.fill(0);
    fixszam.fill(0);
    for (int i = 1; i <= 35; ++i) {
        Command3D2[i].setCaption(numberCaption(i));
        Command3D2[i].setToolTip(numberCaption(i));
        Command3D2[i].show();
    }
    common::kozepre(*this);
}

void kiertekel::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

void kiertekel::Form_MouseMove() {
    Label5.setCaption(QString());
}

void kiertekel::mouseMoveEvent(QMouseEvent* event) {
    // Only a move over bare window area clears the number shown in Label5; childAt returns null
    // exactly when no visible child lies under the point.
    if (childAt(event->position().toPoint()) == nullptr) {
        Form_MouseMove();
    }
    controls::Form::mouseMoveEvent(event);
}

void kiertekel::Command3D2_MouseMove(int index) {
    Label5.setCaption(common::szamszoveg(index));
}

// --- marking -------------------------------------------------------------------------------

Ticket kiertekel::ticket() const {
    return Ticket{variszam, fixszam};
}

void kiertekel::showCount() {
    Label1.setCaption(common::szamszoveg(jeloltdb));
}

// Raises the count without looking at the flags, so the caller must know that the number is
// unmarked; a second call for the same number would count it twice. The label is left to the
// caller, which lets the row and column toggles refresh it once at the end.
void kiertekel::markPool(int number) {
    ++jeloltdb;
    Command3D2.showMark(number, picture(QStringLiteral("XX.BMP")));
    variszam[static_cast<std::size_t>(number)] = 1;
}

// Clears both flags, so it serves pool and fixed numbers alike. The number must be marked, because
// the count is lowered in any case.
void kiertekel::unmark(int number) {
    Command3D2.showCaption(number, numberCaption(number));
    variszam[static_cast<std::size_t>(number)] = 0;
    fixszam[static_cast<std::size_t>(number)] = 0;
    --jeloltdb;
}

// A click in "Variált" mode, without the count's label.
void kiertekel::toggleInPool(int number) {
    const auto slot = static_cast<std::size_t>(number);
    // A fixed number is left as it is, which keeps a number from being in the pool and fixed at
    // once.
    if (fixszam[slot] == 1) {
        return;
    }
    if (variszam[slot] == 1) {
        unmark(number);
    } else {
        markPool(number);
    }
}

// Also called from Command3D13_Click to mark a listed line. Option1[0] selects the array a click
// works on, and a number that belongs to the other array is ignored until it is unmarked in its
// own mode.
void kiertekel::Command3D2_Click(int index) {
    if (!Command3D2.isNumber(index)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (Option1[0].value()) {
        if (fixszam[slot] == 1) {
            return;
        }
        toggleInPool(index);
    } else {
        if (variszam[slot] == 1) {
            return;
        }
        if (fixszam[slot] == 1) {
            unmark(index);
        } else {
            // The flags are 0 or 1, so their sum is the number of fixed marks. With six set a
            // further click makes the seventh; with seven set the click changes nothing. Unmarking
            // is handled above and is therefore possible at the limit too.
            int fixed = 0;
            for (int n = 1; n <= 35; ++n) {
                fixed += fixszam[static_cast<std::size_t>(n)];
            }
            if (fixed >= 7) {
                return;
            }
            ++jeloltdb;
            Command3D2.showMark(index, picture(QStringLiteral("XXK.BMP")));
            fixszam[slot] = 1;
        }
    }
    showCount();
}

// Row 3 covers 5 * 3 - 4 = 11 to 15. Each number is toggled by itself, so in a partly marked row
// the marks swap: with 11 and 12 marked, the click leaves 13, 14 and 15 marked.
void kiertekel::Command3D10_Click(int index) {
    if (index < 1 || index > 7) {
        return;
    }
    Option1[0].setValue(true);
    for (int n = 5 * index - 4; n <= 5 * index; ++n) {
        toggleInPool(n);
    }
    showCount();
}

void kiertekel::Command3D9_Click(int index) {
    if (index < 0 || index > 4) {
        return;
    }
    // The mode is switched to the pool first, since toggleInPool works on pool numbers whatever
    // the option says. Column 2 then runs through 3, 8, 13 and so on up to 33.
    Option1[0].setValue(true);
    for (int n = index + 1; n <= 35; n += 5) {
        toggleInPool(n);
    }
    showCount();
}

// The common reset, also run before a random ticket, a listed line or a loaded marking goes onto
// the grid. It leaves the lists and the chosen mode alone, and blanks the count label instead of
// showing 0.
void kiertekel::Command3D5_Click() {
    for (int i = 1; i <= 35; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        sorsolt[slot] = 0;
        variszam[slot] = 0;
        fixszam[slot] = 0;
        Command3D2.showCaption(i, numberCaption(i));
    }
    Label1.setCaption(QString());
    jeloltdb = 0;
}

void kiertekel::Command3D1_Click() {
    unload();
}

// --- evaluation against the draws ----------------------------------------------------------

void kiertekel::Command3D4_Click() {
    // Evaluates the marked ticket, pool and fixed numbers together. Command3D3_Click calls it as
    // well, once its random numbers are flagged and jeloltdb is set, because a count of 0 ends
    // here with a message.
    platform::Desktop& desktop = app_.desktop();
    if (jeloltdb == 0) {
        desktop.beep();
        desktop.messageBox(QStringLiteral("Nincs szám kiválasztva !"), platform::MsgIcon::Critical,
                           platform::MsgButtons::Ok, QStringLiteral("ORBEX"));
        return;
    }
    double star = common::ertek(Text3.text());
    // A star value of 0 is replaced by 4 and written back, so the box shows the value that is
    // really used.
    if (star == 0) {
        star = 4;
        Text3.setText(QStringLiteral("4"));
    }
    const double minimum = common::ertek(Text2.text());
    // A minimum outside 0 to 35 ends the click without a message. The test stands before the lists
    // are cleared, so the previous result stays on show.
    if (minimum > 35 || minimum < 0) {
        return;
    }
    List1.clear();
    List2.clear();
    talalatdb.fill(0);
    hitSeries.clear();

    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    const Evaluation result = evaluateTicket(ticket(), draws, minimum, star);
    // The hits count from 0 and the series from 1: hits[0] becomes point 1.
    for (std::size_t d = 0; d < result.hits.size(); ++d) {
        // The series has no room past its last element; those draws are not charted.
        hitSeries.set(static_cast<long long>(d) + 1, result.hits[d]);
    }
    talalatdb = result.talalatdb;
    List1.setItems(result.rows);
    List2.setItems(hitCountRows(talalatdb));
    // Scrolls to the end of the list, where the last rows stand: with 100 rows the top one becomes
    // index 80.
    List1.setTopIndex(List1.count() - 20);
    desktop.setBusy(false);
}

void kiertekel::Command3D8_Click() {
    const int selected = List1.listIndex();
    if (selected < 0) {
        app_.desktop().messageBox(QStringLiteral("Nincs listasor kiválasztva "),
                                  platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
        return;
    }
    // The first four characters of the selected row are taken as the serial of the draw to look
    // for.
    const double wanted = common::ertek(common::left(List1.item(selected), 4));
    // Takes the pictures of a previously shown draw off the grid before the new ones go on. Only
    // pictures change in this method; the flags and the count stay as they are.
    for (int i = 1; i <= 35; ++i) {
        if (variszam[static_cast<std::size_t>(i)] == 1) {
            Command3D2.showMark(i, picture(QStringLiteral("XX.BMP")));
        } else {
            Command3D2.showCaption(i, numberCaption(i));
        }
    }
    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    // The first draw with the wanted serial is shown and ends the search. If none has it, the grid
    // is left with the pool marks just restored.
    for (const common::Huzas& draw : draws) {
        if (draw.serial != wanted) {
            continue;
        }
        for (int n : draw.numbers) {
            if (!Command3D2.isNumber(n)) {
                continue;
            }
            const bool pool = variszam[static_cast<std::size_t>(n)] == 1;
            // Drawn numbers that are in the pool get one picture and the other drawn numbers a
            // second one, which makes the hits stand out.
            Command3D2.showMark(
                n, picture(pool ? QStringLiteral("tx.BMP") : QStringLiteral("tt.BMP")));
        }
        return;
    }
}

void kiertekel::Command3D11_Click() {
    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    osszegdb = sumBuckets(draws);
    List1.setItems(sumRows(osszegdb));
}

void kiertekel::Picture1_Click() {
    if (List1.count() == 0) {
        return;
    }
    // The minimum applies to this chart alone: the next click starts from the hits again.
    ChartSeries shown = hitSeries;
    const double minimum = common::ertek(Text2.text());
    if (minimum > 0) {
        // Points below the minimum become 0 and are not removed, so each draw keeps its place on
        // the chart. With a minimum of 3, a draw with 2 hits drops to 0 and one with 3 stays.
        for (int j = 1; j <= app_.listadb; ++j) {
            if (shown.get(j) < minimum) {
                shown.set(j, 0);
            }
        }
    }
    app_.showDiagramm(shown, app_.listadb);
}

// --- random lines --------------------------------------------------------------------------

int kiertekel::takeLineSize() {
    QString text = Text1.text();
    // lineSize may change the text it is given; the box is rewritten only in that case, so that it
    // shows the size in use.
    const int n = lineSize(text);
    if (text != Text1.text()) {
        Text1.setText(text);
    }
    return n;
}

void kiertekel::Command3D3_Click() {
    Option1[0].setValue(true);
    // The reset must come before the drawing: the loop below only sets flags, and old marks would
    // otherwise stay in the ticket.
    Command3D5_Click();
    const int n = takeLineSize();
    random.reseedFromTime(*clock_);
    for (int number : drawSet(random, n)) {
        sorsolt[static_cast<std::size_t>(number)] = 1;
        Command3D2.showMark(number, picture(QStringLiteral("XX.BMP")));
        variszam[static_cast<std::size_t>(number)] = 1;
    }
    // The loop sets the flags directly instead of calling markPool, so the count is assigned here
    // in one step. It must be in place before Command3D4_Click tests it.
    jeloltdb = n;
    showCount();
    Command3D4_Click();
}

void kiertekel::Command3D12_Click() {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    const int n = takeLineSize();
    // An out-of-range request is reported but does not stop the run, which goes on with the count
    // that lineCount returned. The box is put back to 100 only when the result asks for it.
    const LineCount asked = lineCount(Text4.text());
    if (asked.outOfRange) {
        desktop.messageBox(QStringLiteral("Maximum 32736 sor adható meg !"),
                           platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
    }
    if (asked.reset) {
        Text4.setText(QStringLiteral("100"));
    }
    // Only so many different sets of n numbers exist; the run stops when all are listed.
    const long long lines = std::min<long long>(asked.count, setCount(n));

    List5.clear();
    List6.clear();
    random.reseedFromTime(*clock_);
    // The draws are read and turned into bit masks once, before the loop, so that scoring a line
    // needs no further file access.
    const std::vector<std::uint64_t> draws =
        drawMasks(readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt"))));
    QSet<QString> seen;
    QStringList numberTexts;
    QStringList rows;
    // The count in the box shows the progress; painting it for every one of 32736 lines would
    // take longer than the lines themselves, so it is painted as often as the eye follows.
    QElapsedTimer sincePainted;
    sincePainted.start();
    for (long long k = 1; k <= lines; ++k) {
        // The first and last lines are painted whatever the time, so the box ends on the number of
        // lines made. repaint is needed because the loop does not return to the event loop, where
        // an ordinary update would wait.
        if (k == 1 || k == lines || sincePainted.elapsed() >= kProgressMs) {
            Text4.setText(QString::number(k));
            Text4.repaint();
            sincePainted.restart();
        }
        std::vector<int> set;
        QString text;
        // Draws again until the text is new, so no line is listed twice. The loop can end only
        // because lines is capped at the number of different sets: with one number per line there
        // are 35, and a 36th would be sought forever.
        do {
            set = drawSet(random, n);
            text = common::kulcssorText(set);
        } while (seen.contains(text));
        seen.insert(text);
        numberTexts.append(text);
        // The arrays hold just the current line here and are emptied after the run. The score
        // comes from the mask of the set, so marks on the grid have no part in it.
        sorsolt.fill(0);
        variszam.fill(0);
        for (int number : set) {
            sorsolt[static_cast<std::size_t>(number)] = 1;
            variszam[static_cast<std::size_t>(number)] = 1;
        }
        talalatdb = lineHitCounts(numberMask(set), draws);
        rows.append(generaltsor(talalatdb, text));
    }
    // Both lists are filled in one go after the loop. Each sorts by its own text, so the same
    // index in List5 and List6 need not mean the same line.
    List6.setItems(numberTexts);
    List5.setItems(rows);
    List5.setHorizontalExtent(2 * List5.width());
    // Removes the flags left by the last generated line, and with them any marking that was on the
    // grid before the run.
    Command3D5_Click();
    desktop.setBusy(false);
}

void kiertekel::Command3D13_Click() {
    const int selected = List5.listIndex();
    if (selected < 0) {
        app_.desktop().messageBox(QStringLiteral("Nincs sor kiválasztva !"),
                                  platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
        return;
    }
    // In a generated row the hit counts stand before the numbers, so the numbers are picked from
    // the end, as many as Text1 asks for.
    const QString line = List5.item(selected).trimmed();
    Command3D5_Click();
    const int n = takeLineSize();
    for (int number : numbersFromEnd(line, n)) {
        // A row may come from a loaded list file and hold anything, hence the range test. The
        // click handler follows the chosen mode: under "Fix" the numbers of the line become fixed
        // ones.
        if (number >= 1 && number <= 35) {
            Command3D2_Click(number);
        }
    }
}

// Shared by the list and marking buttons. Cancelling gives an empty result and keeps the
// remembered name.
std::optional<QString> kiertekel::runDialog(bool save, const QString& fileName) {
    platform::FileDialogOptions options;
    const platform::DialogStart start = platform::rememberedFile(app_.folder(), fileName);
    options.initialDir = start.dir;
    options.fileName = start.fileName;
    options.filter = kDialogFilter;
    options.filterIndex = 1;
    options.defaultExt = QStringLiteral("txt");
    platform::Desktop& desktop = app_.desktop();
    std::optional<QString> chosen =
        save ? desktop.saveFileDialog(options) : desktop.openFileDialog(options);
    if (chosen) {
        // The callers pass dialogFileName_ itself as fileName, so this assignment changes the
        // parameter too; fileName must not be read after it.
        dialogFileName_ = *chosen;
    }
    return chosen;
}

void kiertekel::Command3D18_Click() {
    // The list is emptied before the dialog opens, so a cancelled or failed load leaves it empty.
    List5.clear();
    dialogFileName_ = QStringLiteral("lista001.txt");
    const std::optional<QString> path = runDialog(false, dialogFileName_);
    if (!path) {
        return;
    }
    bool tooLarge = false;
    const std::optional<QStringList> fields = readListFile(*path, &tooLarge);
    // An empty result covers every failed read; the flag picks out the oversized file, which is
    // refused by message, while other failures end quietly below.
    if (tooLarge) {
        platform::refuseTooLarge(app_.desktop(), *path);
    }
    if (!fields) {
        return;
    }
    List5.setItems(*fields);
    // The last line of the file, not of the sorted list, determines the numbers per line. Text1
    // has to match the list because Command3D13_Click takes that many numbers from a row.
    Text1.setText(QString::number(loadedLineSize(fields->isEmpty() ? QString() : fields->last())));
    List5.setHorizontalExtent(2 * List5.width());
}

// --- marking files -------------------------------------------------------------------------

void kiertekel::Command3D7_Click() {
    dialogFileName_ = QStringLiteral("jeloles.txt");
    const std::optional<QString> path = runDialog(true, dialogFileName_);
    if (!path) {
        return;
    }
    // Only the pool numbers are written; fixed marks are not part of a marking file.
    if (!writeMarkingFile(*path, flaggedNumbers(variszam))) {
        app_.desktop().messageBox(markingSaveFailedMessage(*path), platform::MsgIcon::Critical,
                                  platform::MsgButtons::Ok, kTitle);
    }
}

void kiertekel::Command3D6_Click() {
    // The marking is cleared before the dialog, so cancelling leaves an empty grid. The dialog
    // offers the name used last, which after a save is the file just written.
    Command3D5_Click();
    List3.clear();
    const std::optional<QString> path = runDialog(false, dialogFileName_);
    if (!path) {
        return;
    }
    bool tooLarge = false;
    const std::optional<QStringList> fields = readKeyFields(*path, &tooLarge);
    if (tooLarge) {
        platform::refuseTooLarge(app_.desktop(), *path);
    }
    if (!fields) {
        return;
    }
    List3.setItems(*fields);
    variszam.fill(0);
    for (int n : markedByFields(List3.items())) {
        variszam[static_cast<std::size_t>(n)] = 1;
    }
    // The count is taken anew from the flags, so a number that appears twice in the file counts
    // once.
    jeloltdb = 0;
    for (int i = 1; i <= 35; ++i) {
        if (variszam[static_cast<std::size_t>(i)] == 1) {
            ++jeloltdb;
            Command3D2.showMark(i, picture(QStringLiteral("XX.BMP")));
        }
    }
    showCount();
}

// --- the key file --------------------------------------------------------------------------

void kiertekel::Command3D14_Click() {
    // Key files take the pool numbers alone, here and when appending; fixed marks are left out.
    keys_.create(flaggedNumbers(variszam));
}

void kiertekel::Command3D15_Click() {
    keys_.append(flaggedNumbers(variszam));
}

void kiertekel::Command3D16_Click() {
    keys_.count();
}

void kiertekel::Command3D17_Click() {
    keys_.show();
}

void kiertekel::List4_KeyUp(int key) {
    keys_.viewerKeyUp(key);
}

void kiertekel::List4_DblClick() {
    keys_.viewerDblClick();
}

void kiertekel::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

void kiertekel::List2_KeyPress(QChar key) {
    app_.listKeyPress(List2, key);
}

void kiertekel::List5_KeyPress(QChar key) {
    app_.listKeyPress(List5, key);
}

}  // namespace orbex
