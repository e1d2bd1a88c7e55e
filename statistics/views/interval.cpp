/*
 * Builds the decade interval window and fills its three lists from the draw records. No records
 * are kept in the form: Form_Load and the buttons each fetch them anew, format one line a draw
 * through the core functions, replace the list's items and scroll to the latest draws. Text4 and
 * the spin button set the minimum for List1, Text1 and Text2 choose the two groups of List2, and
 * Text3 the group of List3. Text5 is not used for these lists; it is read by the row-and-column
 * window.
 */
#include "statistics/views/interval.h"

#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "common/nyeroszam.h"
#include "common/outliness.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/interval.h"
#include "statistics/views/groupcounts.h"
#include "statistics/views/intot.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/tapadas.h"

#include <QPainter>

namespace orbex {

namespace {

using controls::bgr;

// The low byte is red and the third byte blue, the reverse of the usual web order: 0x000000FF is
// red and 0x00FF0000 blue.
const QColor kBackground = bgr(0x00C0C0C0);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kBlack = bgr(0x00000000);
const QColor kMagenta = bgr(0x00FF00FF);
const QColor kBlue = bgr(0x00FF0000);
const QColor kGreen = bgr(0x00008000);
const QColor kRed = bgr(0x000000FF);

// Digit k stands at character 7 + 2k, counted from 0, where lineUpGroupCounts expects it. The same
// caption serves above and below List1.
const QString kCountsHeader = QStringLiteral("0000   0 1 2 3 ");
// One value serves all three lists, although List1 is lower than the other two; it belongs with
// the heights set in layOut.
constexpr int kLinesInView = 14;

// Works from the list's current count, so it has to follow setItems. Without a value from
// endTopIndex the list stays where it is.
void scrollToEnd(controls::ListBox& list) {
    if (const std::optional<int> top = endTopIndex(list.count(), kLinesInView)) {
        list.setTopIndex(*top);
    }
}

}  // namespace

// Only sets up the window and its controls; the draws are read in Form_Load.
interval::interval(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Intervallum statisztikák"));
    setCloseAction(CloseAction::Unload);
    setBackColor(kBackground);
    resize(controls::twips(8145), controls::twips(4605));
    layOut();
    connectHandlers();
}

// Positions and sizes are in twips, like those of the window itself.
void interval::layOut() {
    auto header = [this](controls::Label& label, int left, int top, int width,
                         const QString& caption) {
        placeChild(label, left, top, width, 315);
        label.setCaption(caption);
        label.setBackColor(kYellow);
        label.setBorder(true);
    };
    header(Label1, 180, 240, 1680, kCountsHeader);
    placeChild(List1, 180, 660, 1680, 2790);
    List1.setToolTip(QStringLiteral(" Melyik intervallumba hányat húztak "));
    header(Label4, 180, 3525, 1680, kCountsHeader);
    // Has to come after List1 and both labels are placed, since it widens the headings to at least
    // the width of the list and lines them up with its characters.
    lineUpGroupCounts(List1, Label1, Label4, 4);
    placeChild(Text4, 60, 4080, 435, 315);

    auto button = [this](controls::Button3D& b, int left, int top, int width, int height,
                         const QString& caption, const QColor& colour) {
        placeChild(b, left, top, width, height);
        b.setCaption(caption);
        b.setForeColor(colour);
    };
    button(Command3D4, 585, 4050, 1020, 405, QStringLiteral("Kezdés"), kBlack);
    placeChild(Spin1, 1725, 4035, 330, 435);

    header(Label2, 2145, 240, 1695, QStringLiteral("Intervallumok"));
    Label2.setCaptionAlignment(controls::Label::Alignment::Centre);
    placeChild(List2, 2145, 660, 1695, 3180);
    List2.setToolTip(QStringLiteral(" A beállított két intervallumba a húzások  "));
    placeChild(Text1, 4065, 240, 435, 315);
    Text1.setToolTip(QStringLiteral(" Intervallum 1."));
    placeChild(Text2, 4785, 240, 495, 315);
    Text2.setToolTip(QStringLiteral(" Intervallum 2."));
    button(Command3D2, 3960, 630, 1470, 405, QStringLiteral("Kezdés"), kBlack);
    Command3D2.setToolTip(
        QStringLiteral(" A felette lévő két intervallmba eső húzás vizsgálata   "));
    button(Command3D3, 3960, 1620, 1470, 405, QStringLiteral("Print Screen"), kBlack);
    Command3D3.setToolTip(QStringLiteral(" Az aktuális formátum nyomtatása "));
    button(Command3D6, 3960, 2100, 1470, 405, QStringLiteral("Számvégződés"), kMagenta);
    button(Command3D5, 3960, 2565, 1470, 405, QStringLiteral("5-s intervallum"), kBlue);
    placeChild(Label3, 4050, 3045, 1035, 240);
    Label3.setCaption(QStringLiteral("minimum :"));
    Label3.setForeColor(kBlue);
    placeChild(Text5, 5100, 3030, 225, 285);
    // The starting minimum for the row-and-column window, which reads this box when it loads.
    Text5.setText(QStringLiteral("1"));
    button(Command3D7, 3915, 4050, 1470, 405, QStringLiteral("Távolság"), kGreen);
    button(Command3D1, 6090, 4050, 1470, 405, QStringLiteral("Kilép"), kRed);
    placeChild(Text3, 5865, 240, 375, 315);
    Text3.setToolTip(QStringLiteral(" Számcsoport beállítás "));
    button(Command1, 6465, 225, 1275, 345, QStringLiteral("Számcsoport"), kBlack);
    Command1.setToolTip(QStringLiteral(" Számcsoport vizsgálat indul "));
    placeChild(List3, 5505, 660, 2535, 3180);
    List3.setToolTip(QStringLiteral(" A beálításnak megfeleló számcsoport listája "));

    QWidget* order[] = {&List1,      &Command3D1, &List2, &Text1,      &Text2,      &Command3D2,
                        &Command3D3, &List3,      &Text3, &Command1,   &Command3D4, &Text4,
                        &Command3D5, &Command3D6, &Text5, &Command3D7, &Spin1};
    // setTabOrder links two controls at a time, so the chain must run from the front of the array;
    // a new control needs its place in the array to be reached in order.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Form_Paint and Form_DblClick are missing here because they override virtual methods of the form
// and need no connection.
void interval::connectHandlers() {
    using B = controls::Button3D;
    connect(&Command3D4, &B::Click, this, &interval::Command3D4_Click);
    connect(&Command3D2, &B::Click, this, &interval::Command3D2_Click);
    connect(&Command1, &B::Click, this, &interval::Command1_Click);
    connect(&Command3D5, &B::Click, this, &interval::Command3D5_Click);
    connect(&Command3D6, &B::Click, this, &interval::Command3D6_Click);
    connect(&Command3D7, &B::Click, this, &interval::Command3D7_Click);
    connect(&Command3D3, &B::Click, this, &interval::Command3D3_Click);
    connect(&Command3D1, &B::Click, this, &interval::Command3D1_Click);
    connect(&Spin1, &controls::SpinButton::SpinDown, this, &interval::Spin1_SpinDown);
    connect(&Spin1, &controls::SpinButton::SpinUp, this, &interval::Spin1_SpinUp);
    connect(&Text5, &controls::TextBox::LostFocus, this, &interval::Text5_LostFocus);
    connect(&List1, &controls::ListBox::KeyPress, this, &interval::List1_KeyPress);
    connect(&List2, &controls::ListBox::KeyPress, this, &interval::List2_KeyPress);
    connect(&List3, &controls::ListBox::KeyPress, this, &interval::List3_KeyPress);
    connect(&Text1, &controls::TextBox::DblClick, this, &interval::Text1_DblClick);
    connect(&Text2, &controls::TextBox::DblClick, this, &interval::Text2_DblClick);
    connect(&Text3, &controls::TextBox::DblClick, this, &interval::Text3_DblClick);
    connect(&Text4, &controls::TextBox::DblClick, this, &interval::Text4_DblClick);
    connect(&Text5, &controls::TextBox::DblClick, this, &interval::Text5_DblClick);
}

void interval::Form_Paint(QPainter& painter) {
    // The spin button's raised frame, and the grey line between its two arrows.
    common::outliness(painter, Spin1, drawWidth());
    const QRect spin = Spin1.geometry();
    painter.setPen(QColor(128, 128, 128));
    // Taken from the current geometry at every paint, so the line follows the spin button if it is
    // moved or resized.
    const int middle = spin.top() + spin.height() / 2;
    painter.drawLine(spin.left(), middle, spin.right(), middle);
}

// Empties the two group boxes but leaves Text5 alone, so the minimum set in layOut survives. List1
// starts with the plain counts of decadeLine; Command3D4_Click later replaces them with lines that
// take a minimum into account.
void interval::Form_Load() {
    common::kozepre(*this);
    Text1.clear();
    Text2.clear();
    QStringList lines;
    for (const QString& record : workingDrawRecords(app_.folder())) {
        lines.append(decadeLine(record));
    }
    List1.setItems(lines);
    scrollToEnd(List1);
    List1.setFocus();
}

void interval::Command3D4_Click() {
    // Text that is no number leaves List1 as it was.
    if (!common::isNumeric(Text4.text())) {
        return;
    }
    const double minimum = common::ertek(Text4.text());
    QStringList lines;
    for (const QString& record : workingDrawRecords(app_.folder())) {
        lines.append(decadeMinimumLine(record, minimum));
    }
    List1.setItems(lines);
    scrollToEnd(List1);
}

// Shared by both spin directions. When spinStepText gives no text, both Text4 and List1 stay
// unchanged.
void interval::spin(int step) {
    if (const std::optional<QString> text = spinStepText(Text4.text(), step)) {
        // Must be set first, because Command3D4_Click reads the minimum back from the box.
        Text4.setText(*text);
        Command3D4_Click();
    }
}

void interval::Spin1_SpinDown() {
    spin(-1);
}

void interval::Spin1_SpinUp() {
    spin(+1);
}

// Both boxes are checked before anything changes, so an overflowing value or a refused pair leaves
// the boxes and List2 as they were.
void interval::Command3D2_Click() {
    const common::ErtekResult a = common::ertekChecked(Text1.text());
    const common::ErtekResult b = common::ertekChecked(Text2.text());
    if (a.overflow || b.overflow || !decadePairAccepted(a.value, b.value)) {
        return;
    }
    // Whatever text was read as 0 is replaced by "0", so that the box shows the group in use, the
    // numbers 1 to 9.
    if (a.value == 0) {
        Text1.setText(QStringLiteral("0"));
    }
    if (b.value == 0) {
        Text2.setText(QStringLiteral("0"));
    }
    List2.clear();
    // Set only after the early return above, so that each path that sets the wait cursor also
    // reaches unsetCursor.
    setCursor(Qt::WaitCursor);
    QStringList lines;
    for (const QString& record : workingDrawRecords(app_.folder())) {
        lines.append(decadePairLine(record, a.value, b.value));
    }
    List2.setItems(lines);
    scrollToEnd(List2);
    unsetCursor();
}

void interval::Command1_Click() {
    const common::ErtekResult group = common::ertekChecked(Text3.text());
    // The highest group is 3, the numbers 30 to 35. A larger or overflowing value leaves List3
    // unchanged.
    if (group.overflow || group.value > 3) {
        return;
    }
    QStringList lines;
    for (const QString& record : workingDrawRecords(app_.folder())) {
        lines.append(numberGroupLine(record, group.value));
    }
    List3.setItems(lines);
    scrollToEnd(List3);
}

// The minimum is checked when the focus leaves the box, not while typing, so a half-typed value is
// left alone. The box is written only when the checked text differs.
void interval::Text5_LostFocus() {
    const QString text = intotMinimumText(Text5.text());
    if (text != Text5.text()) {
        Text5.setText(text);
    }
}

// The modal show ends when the window goes; a window merely hidden is unloaded too, so that the
// next showing reads the minimum and the draws again.
void interval::Command3D5_Click() {
    // intot looks up this window through app_ and takes its minimum from Text5, so this form has
    // to be loaded at that moment. As the show is modal, the minimum cannot be edited here while
    // intot is open.
    app_.showModal<intot>();
}

// Shown modeless, as are the distances, so this window stays usable beside them.
void interval::Command3D6_Click() {
    app_.showModeless<szamveg>();
}

void interval::Command3D7_Click() {
    app_.showModeless<tapadas>();
}

void interval::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

void interval::Command3D3_Click() {
    app_.printOnWhite(*this);
}

void interval::Command3D1_Click() {
    unload();
}

void interval::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

void interval::List2_KeyPress(QChar key) {
    app_.listKeyPress(List2, key);
}

void interval::List3_KeyPress(QChar key) {
    app_.listKeyPress(List3, key);
}

// Clears the box only. List2 keeps the lines of the last run until "Kezdés" is pressed again.
void interval::Text1_DblClick() {
    Text1.clear();
}

void interval::Text2_DblClick() {
    Text2.clear();
}

void interval::Text3_DblClick() {
    Text3.clear();
}

void interval::Text4_DblClick() {
    Text4.clear();
}

// The text is not checked here; that waits until the focus leaves the box.
void interval::Text5_DblClick() {
    Text5.clear();
}

}  // namespace orbex
