/*
 * Shows two lists built from the same draw records: List1 with the ending counts of a draw against
 * the threshold in Text3, List2 with the counts for the two end digits in Text1 and Text2. The
 * constructor places and wires the controls, and nothing is listed until a button or the spin
 * arrows ask for it. Both list builders check their boxes first, then read the records again
 * through workingDrawRecords, replace the list and scroll to its end. Refused input clears the box
 * at fault and leaves the list as it was.
 */
#include "statistics/views/szamveg.h"

#include "common/core/numbers.h"
#include "common/outliness.h"
#include "controls/twips.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/interval.h"
#include "statistics/views/core/szamveg.h"
#include "statistics/views/groupcounts.h"

#include <QPainter>

namespace orbex {

namespace {

using controls::bgr;

// bgr takes red from the lowest byte, so 0x000000FF is red and 0x0000FFFF, red with green, is
// yellow.
const QColor kBackground = bgr(0x00C0C0C0);
const QColor kYellow = bgr(0x0000FFFF);
const QColor kRed = bgr(0x000000FF);

const QString kEndingsHeader = QStringLiteral("0000   0 1 2 3 4 5 6 7 8 9  ");
constexpr int kLinesInView = 15;

// Call it after the list is filled, since the top line is worked out from the present count. When
// endTopIndex gives no value the list stays where it is.
void scrollToEnd(controls::ListBox& list) {
    if (const std::optional<int> top = endTopIndex(list.count(), kLinesInView)) {
        list.setTopIndex(*top);
    }
}

}  // namespace

szamveg::szamveg(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Számvégződés"));
    // Kilép hides the window; the window manager's close unloads it.
    setCloseAction(CloseAction::Unload);
    setBackColor(kBackground);
    resize(controls::twips(5640), controls::twips(5100));
    setPositionTwips(1965, 1365);
    layOut();
    connectHandlers();
}

void szamveg::layOut() {
    // Both headings share left edge, width and text, and differ only in their top, so the digits
    // above the list and those below it stay in the same columns.
    auto header = [this](controls::Label& label, int top) {
        placeChild(label, 120, top, 2715, 315);
        label.setCaption(kEndingsHeader);
        label.setBackColor(kYellow);
        label.setBorder(true);
    };
    header(Label1, 120);
    placeChild(List1, 120, 540, 3075, 3375);
    List1.setToolTip(QStringLiteral(" Húzásonként a számvégződések"));
    header(Label2, 4035);
    lineUpGroupCounts(List1, Label1, Label2, 10);
    placeChild(Text3, 360, 4545, 375, 315);
    Text3.setToolTip(QStringLiteral(" Minimum ennyi egy csoportba"));
    placeChild(Command1, 840, 4515, 1140, 375);
    Command1.setCaption(QStringLiteral("Kezdés"));
    Command1.setToolTip(QStringLiteral(" Számcsoport vizsgálat "));
    placeChild(Spin1, 2085, 4500, 330, 435);
    placeChild(Command3D1, 2625, 4515, 1155, 375);
    Command3D1.setCaption(QStringLiteral("Kilép"));
    Command3D1.setForeColor(kRed);
    placeChild(Kezdés, 3945, 4515, 1350, 375);
    Kezdés.setCaption(QStringLiteral("Kezdés"));
    Kezdés.setToolTip(QStringLiteral(" Beállított számcsoport vizsgálat "));
    placeChild(Text1, 3960, 120, 375, 315);
    Text1.setToolTip(QStringLiteral(" Sz.cs 1."));
    placeChild(Text2, 4440, 120, 375, 315);
    Text2.setToolTip(QStringLiteral(" Sz.cs. 2."));
    placeChild(List2, 3540, 540, 1935, 3375);

    QWidget* order[] = {&Command1, &List1, &List2,      &Text1, &Text2,
                        &Kezdés,   &Text3, &Command3D1, &Spin1};
    // setTabOrder links one pair at a time, so the loop starts at 1 and ties each control to the
    // one before it: Command1 to List1, List1 to List2 and so on to Spin1.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void szamveg::connectHandlers() {
    using B = controls::Button3D;
    connect(&Command1, &B::Click, this, &szamveg::Command1_Click);
    connect(&Kezdés, &B::Click, this, &szamveg::Kezdés_Click);
    connect(&Command3D1, &B::Click, this, &szamveg::Command3D1_Click);
    connect(&Spin1, &controls::SpinButton::SpinDown, this, &szamveg::Spin1_SpinDown);
    connect(&Spin1, &controls::SpinButton::SpinUp, this, &szamveg::Spin1_SpinUp);
    connect(&List1, &controls::ListBox::KeyPress, this, &szamveg::List1_KeyPress);
    connect(&List2, &controls::ListBox::KeyPress, this, &szamveg::List2_KeyPress);
    connect(&Text1, &controls::TextBox::DblClick, this, &szamveg::Text1_DblClick);
    connect(&Text2, &controls::TextBox::DblClick, this, &szamveg::Text2_DblClick);
    connect(&Text3, &controls::TextBox::DblClick, this, &szamveg::Text3_DblClick);
}

void szamveg::Form_Paint(QPainter& painter) {
    common::outliness(painter, Spin1, drawWidth());
    const QRect spin = Spin1.geometry();
    painter.setPen(QColor(128, 128, 128));
    const int middle = spin.top() + spin.height() / 2;
    painter.drawLine(spin.left(), middle, spin.right(), middle);
}

void szamveg::Form_Load() {
    Text3.setText(QStringLiteral("0"));
}

// The numeric test stands first so that ertek is asked only about text that passed it. A threshold
// of 0 is accepted; "-1" or a word empties Text3 and List1 keeps its earlier lines.
void szamveg::Command1_Click() {
    const QString text = Text3.text();
    if (!common::isNumeric(text) || common::ertek(text) < 0) {
        Text3.clear();
        return;
    }
    const double threshold = common::ertek(text);
    QStringList lines;
    for (const QString& record : workingDrawRecords(app_.folder())) {
        lines.append(endingsLine(record, threshold));
    }
    List1.setItems(lines);
    scrollToEnd(List1);
}

// The new text must be in Text3 before Command1_Click runs, because that handler reads its
// threshold from the box. Without a value from spinStepText neither the box nor the list changes.
void szamveg::spin(int step) {
    if (const std::optional<QString> text = spinStepText(Text3.text(), step)) {
        Text3.setText(*text);
        Command1_Click();
    }
}

void szamveg::Spin1_SpinDown() {
    spin(-1);
}

void szamveg::Spin1_SpinUp() {
    spin(+1);
}

// Checks the boxes one after the other and stops at the first that fails, so one click clears at
// most one of them.
void szamveg::Kezdés_Click() {
    if (!common::isNumeric(Text1.text())) {
        Text1.clear();
        return;
    }
    if (!common::isNumeric(Text2.text())) {
        Text2.clear();
        return;
    }
    const double a = common::ertek(Text1.text());
    const double b = common::ertek(Text2.text());
    if (a < 0 || a > 9) {
        Text1.clear();
        return;
    }
    // Text1 has passed by now, so with 3 in both boxes the second is cleared and the first keeps
    // its 3.
    if (b < 0 || b > 9 || Text2.text() == Text1.text()) {
        Text2.clear();
        return;
    }
    // Cleared only after the last check, so refused digits do not cost the user the earlier
    // result.
    List2.clear();
    setCursor(Qt::WaitCursor);
    QStringList lines;
    for (const QString& record : workingDrawRecords(app_.folder())) {
        lines.append(endingPairLine(record, a, b));
    }
    List2.setItems(lines);
    scrollToEnd(List2);
    unsetCursor();
}

void szamveg::Command3D1_Click() {
    hide();
}

void szamveg::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

void szamveg::List2_KeyPress(QChar key) {
    app_.listKeyPress(List2, key);
}

void szamveg::Text1_DblClick() {
    Text1.clear();
}

void szamveg::Text2_DblClick() {
    Text2.clear();
}

void szamveg::Text3_DblClick() {
    Text3.clear();
}

}  // namespace orbex
