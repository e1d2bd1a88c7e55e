/*
 * Shows the neighbour counts of the draws twice, by number in List1 and by total in List2.
 * Form_Load reads the records once, counts them once and builds both tables from that one result.
 * The hidden List3 stands between the counts and List2 to put the rows in order.
 */
#include "statistics/views/tapad.h"

#include "common/core/draws.h"
#include "controls/twips.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/tapad.h"

#include <QFont>
#include <QFontDatabase>

namespace orbex {

tapad::tapad(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Tapadás"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(8790, 4995);
    setPositionTwips(930, 1440);
    setBackColor(controls::bgr(0x00C0C0C0));

    // The tables line up their columns by character, so they need a fixed-pitch font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    placeChild(List1, 150, 225, 4140, 3885);
    placeChild(List2, 4485, 225, 4140, 3885);
    for (controls::ListBox* list : {&List1, &List2}) {
        list->setFont(fixed);
        // The lambda copies the pointer, because the loop variable is gone by the time a key is
        // pressed.
        connect(list, &controls::ListBox::KeyPress, this,
                [this, list](QChar key) { List_KeyPress(*list, key); });
    }
    placeChild(List3, 795, 4440, 900, 225);
    // Sorting is on before Form_Load fills the list.
    List3.setSorted(true);
    List3.setVisible(false);

    placeChild(Command3D1, 3195, 4365, 2355, 465);
    Command3D1.setCaption(QStringLiteral("Kilép"));
    Command3D1.setForeColor(controls::bgr(0x000000FF));
    connect(&Command3D1, &controls::Button3D::Click, this, &tapad::Command3D1_Click);

    growToShowChildren();
}

void tapad::Form_Load() {
    QStringList records;
    // Without the working file every count stays 0.
    common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), records);
    const NeighbourCounts counts = countNeighbours(records);
    List1.setItems(neighbourHeaderByNumber() + neighbourRowsByNumber(counts));
    List3.setItems(neighbourRowsByTotal(counts));
    // The header is joined on after List3 has sorted the rows, so it stays on top.
    List2.setItems(neighbourHeaderByTotal() + List3.items());
}

void tapad::Command3D1_Click() {
    hide();
}

void tapad::List_KeyPress(controls::ListBox& list, QChar key) {
    app_.listKeyPress(list, key);
}

}  // namespace orbex
