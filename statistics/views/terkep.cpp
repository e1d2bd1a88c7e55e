/*
 * Draws a map of the draws as lines of marks in List1, with number headings above and below it.
 * The constructor creates the four heading labels, then ties characters of their captions to
 * character positions in the list's lines, so the digits stand over and under their marks.
 * Form_Load fills the list from orbex.txt and scrolls towards its end.
 */
#include "statistics/views/terkep.h"

#include "common/nyeroszam.h"
#include "controls/columns.h"
#include "controls/twips.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/drawmap.h"

namespace orbex {

terkep::terkep(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Húzások eloszlása"));
    setCloseAction(CloseAction::Unload);
    setBackColor(QColor(192, 192, 192));
    setSizeTwips(6300, 5400);
    setPositionTwips(1200, 900);

    const QString units = QStringLiteral("       12345678901234567890123456789012345");
    const QString tens =
        QStringLiteral("                       1                2               3");
    struct Heading {
        controls::ControlArray<controls::Label>* array;
        int index;
        const QString* caption;
        int top;
    };
    const Heading headings[] = {
        {&Label2, 1, &tens, 60},
        {&Label1, 1, &units, 300},
        {&Label1, 0, &units, 4020},
        {&Label2, 0, &tens, 4260},
    };
    // The labels have to be created here first, since the lining up below fetches them by index.
    for (const Heading& h : headings) {
        controls::Label& label = h.array->create(h.index, this);
        placeChild(label, 60, h.top, 5400, 240);
        label.setForeColor(QColor(0, 0, 255));
        label.setCaption(*h.caption);
    }

    placeChild(List1, 60, 540, 5460, 3450);
    // Number k's mark, the character after the serial and k - 1 marks, under its units digit;
    // the tens digits of 10, 20 and 30 over their marks.
    std::vector<controls::HeadingColumn> columns;
    for (int k = 1; k <= 35; ++k) {
        // The first value is the digit's index in the units caption, the second the centre of the
        // mark in a list line. Number 1 is caption character 7 and line character 5, centre 5.5;
        // number 35 is caption character 41 and line character 39, the last of the 40.
        columns.push_back({6 + k, 4.5 + k});
    }
    const std::vector<controls::HeadingColumn> tensColumns = {{23, 14.5}, {40, 24.5}, {56, 34.5}};
    constexpr int kLineLength = 40;
    controls::lineUpUnder(List1, Label1[1], columns, kLineLength);
    controls::placeHeading(Label1[0], List1, columns);
    controls::placeHeading(Label2[1], List1, tensColumns);
    controls::placeHeading(Label2[0], List1, tensColumns);
    // Keeps the lines in the order drawMapLines gives them.
    List1.setSorted(false);

    placeChild(Kilep, 5580, 540, 600, 375);
    Kilep.setCaption(QStringLiteral("Kilép"));
    Kilep.setForeColor(QColor(255, 0, 0));

    connect(&Kilep, &controls::Button3D::Click, this, &terkep::Kilep_Click);
    connect(&List1, &controls::ListBox::DblClick, this, &terkep::List1_DblClick);
    connect(&List1, &controls::ListBox::KeyPress, this, &terkep::List1_KeyPress);
}

void terkep::Form_Load() {
    List1.addItems(drawMapLines(app_.folder().programFile(QStringLiteral("orbex.txt"))));
    // With 100 lines the top index is 85, which leaves the last 15, 85 to 99, from there down.
    List1.setTopIndex(List1.count() - 15);
}

void terkep::Form_DblClick() {
    app_.form<common::nyeroszam>().showModal(app_.desktop());
}

void terkep::List1_DblClick() {
    app_.form<common::nyeroszam>().showModal(app_.desktop());
}

void terkep::Kilep_Click() {
    unload();
}

void terkep::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

}  // namespace orbex
