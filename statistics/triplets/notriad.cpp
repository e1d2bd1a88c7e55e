/*
 * Builds a grid of 35 number buttons and shows on them how often each number occurs in a list of
 * the triad window. The caller sets notriadlista to 3 or 5 before showing this form; Form_Load
 * then picks the matching list, has tripletListCounts count its rows and marks the numbers found.
 * The rows are read only during the load, so later changes to the list do not reach an open grid.
 */
#include "statistics/triplets/notriad.h"

#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "controls/twips.h"
#include "statistics/app/orbex.h"
#include "statistics/triplets/core/gridcount.h"
#include "statistics/triplets/triad.h"

namespace orbex {

namespace {

using controls::bgr;

// Counted numbers stand raised; the others lie flat, so they differ by more than colour.
void setBevel(controls::Button3D& button, int bevel) {
    button.setFlat(bevel == 0);
}

}  // namespace

notriad::notriad(Orbex& app) : app_(app) {
    setCaption(QStringLiteral(" Nem húzott triádok  "));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(3465, 3780);
    setBackColor(bgr(0x00C0C0C0));

    Shape1.setParent(this);
    Shape1.setFrameShape(QFrame::Box);
    placeChild(Shape1, 525, 155, 2400, 2830);
    controls::Button3D& tmpl = Command3D1.create(0, this);
    placeChild(tmpl, 165, 210, 440, 375);
    tmpl.setCaption(QStringLiteral("Command3D1"));
    tmpl.setForeColor(bgr(0x00808080));
    tmpl.hide();

    placeChild(Command3D3, 960, 3195, 1515, 435);
    Command3D3.setCaption(QStringLiteral("Kilép"));
    Command3D3.setForeColor(bgr(0x000000FF));
    connect(&Command3D3, &controls::Button3D::Click, this, &notriad::Command3D3_Click);

    growToShowChildren();
}

void notriad::Form_Load() {
    common::kozepre(*this);
    counts.fill(0);
    const int kind = app_.notriadlista;
    QStringList rows;
    double mainNumber = 0;
    // With no triad window loaded, or a kind other than 3 and 5, rows stays empty and mainNumber
    // stays 0.
    if (triad* window = app_.loaded<triad>()) {
        if (kind == 3) {
            rows = window->List3.items();
            mainNumber = common::ertek(window->Text2.text());
        } else if (kind == 5) {
            rows = window->List5.items();
        }
    }
    counts = tripletListCounts(rows, kind, mainNumber);

    for (int i = 1; i <= 35; ++i) {
        controls::Button3D& button = Command3D1.create(i, this);
        // Seven rows of five: r runs from 0 to 6 and c from 1 to 5. Number 7 gives r = 1 and c =
        // 2, so its button stands at left 165 + 900 = 1065 and top 210 + 390 = 600.
        const int r = (i - 1) / 5;
        const int c = i - 5 * r;
        placeChild(button, 165 + 450 * c, 210 + 390 * r, 440, 375);
        const QString own = common::szamszoveg(i) + QLatin1Char(' ');
        button.setProperty("tag", common::szamszoveg(i));
        button.setForeColor(bgr(0x00E0E0E0));
        button.setCaption(own);
        button.setToolTip(own);
        setBevel(button, 0);
        button.show();
    }
    for (int i = 1; i <= 35; ++i) {
        const int count = counts[static_cast<std::size_t>(i)];
        if (count >= 1) {
            controls::Button3D& button = Command3D1[i];
            button.setCaption(common::formaz(count, QStringLiteral("##")));
            button.setForeColor(bgr(0x000000FF));
            setBevel(button, 2);
        }
    }
}

void notriad::Command3D3_Click() {
    unload();
}

}  // namespace orbex
