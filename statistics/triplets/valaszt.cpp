/*
 * Keeps 35 number buttons in step with the selection: jelolt holds 1 for a marked number, darab is
 * the count shown in Label1. Form_Load builds the buttons and clears the state; after that a
 * button click toggles one number, while the random handler replaces the whole selection with ten.
 * The mark and unmark helpers change a button and its jelolt entry together but leave darab to
 * their caller. Command1_Click finally walks jelolt upward and hands the numbers over.
 */
#include "statistics/triplets/valaszt.h"

#include "common/core/numbers.h"
#include "common/nyeroszam.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "statistics/app/orbex.h"
#include "statistics/app/pictures.h"
#include "statistics/triplets/triad.h"

#include <QStyle>

namespace orbex {

namespace {

using controls::bgr;

QString numberCaption(int n) {
    return common::szamszoveg(n) + QLatin1Char(' ');
}

}  // namespace

valaszt::valaszt(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("ORBEX"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(4215, 3645);
    setBackColor(bgr(0x00E0E0E0));

    Shape1.setParent(this);
    Shape1.setFrameShape(QFrame::Box);
    placeChild(Shape1, 825, 135, 1920, 2610);
    controls::Button3D& tmpl = Command3D2.create(0, this);
    placeChild(tmpl, 540, 180, 315, 315);
    // Element 0 stays hidden and stands for no number; the numbered buttons are added in
    // Form_Load.
    tmpl.hide();

    placeChild(Label1, 3225, 945, 435, 315);
    Label1.setBorder(true);
    placeChild(Picture1, 3165, 1440, 585, 570);
    Picture1.setPicture(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    Command1.setParent(this);
    placeChild(Command1, 135, 3045, 1155, 375);
    Command1.setText(QStringLiteral("Kiválaszt"));
    placeChild(Command3D3, 1515, 3045, 1155, 375);
    Command3D3.setCaption(QStringLiteral("Véletlen"));
    Command3D3.setForeColor(bgr(0x00FF0000));
    placeChild(Command3D1, 2895, 3045, 1155, 375);
    Command3D1.setCaption(QStringLiteral("Mégsem"));
    Command3D1.setForeColor(bgr(0x000000FF));

    connect(&Command1, &QPushButton::clicked, this, &valaszt::Command1_Click);
    connect(&Command3D3, &controls::Button3D::Click, this, &valaszt::Command3D3_Click);
    connect(&Command3D1, &controls::Button3D::Click, this, &valaszt::Command3D1_Click);

    growToShowChildren();
}

void valaszt::Form_Load() {
    darab = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        // Zeroing the shared slots on load means that cancelling leaves them at 0, not at an
        // earlier selection.
        app_.valasztott.set(slot, 0);
    }
    Label1.setCaption(QString());
    for (int n = 1; n <= 35; ++n) {
        jelolt[static_cast<std::size_t>(n)] = 0;
        controls::Button3D& button = Command3D2.create(n, this);
        // Five buttons to a row, with r from 0 to 6 and c from 1 to 5: n = 7 gives r = 1 and c =
        // 2, n = 35 gives r = 6 and c = 5.
        const int r = (n - 1) / 5;
        const int c = n - 5 * r;
        placeChild(button, 540 + 365 * c, 180 + 365 * r, 315, 315);
        button.setCaption(numberCaption(n));
        button.show();
        // The number is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(&button, &controls::Button3D::Click, this, [this, n] { Command3D2_Click(n); });
    }
}

void valaszt::Form_Click() {
    app_.showModeless<common::nyeroszam>();
}

QPixmap valaszt::markPicture() const {
    return programPicture(app_.folder(), QStringLiteral("XX.BMP"));
}

void valaszt::mark(int n) {
    controls::Button3D& button = Command3D2[n];
    button.setCaption(QString());
    button.setPicture(markPicture());
    jelolt[static_cast<std::size_t>(n)] = 1;
}

void valaszt::unmark(int n) {
    controls::Button3D& button = Command3D2[n];
    button.setPicture(QPixmap());
    button.setCaption(numberCaption(n));
    jelolt[static_cast<std::size_t>(n)] = 0;
}

void valaszt::Command3D2_Click(int index) {
    if (index < 1 || index > 35 || !Command3D2.contains(index)) {
        return;
    }
    if (jelolt[static_cast<std::size_t>(index)] == 1) {
        unmark(index);
        --darab;
        Label1.setCaption(common::szamszoveg(darab));
        return;
    }
    // The count goes up before the test, so an eleventh pick makes it 11, falls through to the
    // message and is put back to 10 with its button unmarked.
    ++darab;
    if (darab <= 10) {
        mark(index);
        Label1.setCaption(common::szamszoveg(darab));
        return;
    }
    app_.desktop().beep();
    app_.desktop().messageBox(QStringLiteral("Maximum 10 szám választható ki !"),
                              platform::MsgIcon::Critical, platform::MsgButtons::Ok,
                              QStringLiteral("ORBEX"));
    darab = 10;
    Label1.setCaption(common::szamszoveg(darab));
}

void valaszt::Command3D3_Click() {
    for (int n = 1; n <= 35; ++n) {
        sorsolt[static_cast<std::size_t>(n)] = 0;
        if (Command3D2.contains(n)) {
            unmark(n);
        }
    }
    random.reseedFromTime(platform::SystemClock());
    int counter = 0;
    while (counter < 10) {
        // Truncation turns the fraction into a number: 0.5 gives 18.5, hence 18. A repeat or a
        // value outside 1 to 35 is drawn again without raising counter, so the loop ends with ten
        // different numbers.
        const int x = static_cast<int>(35 * random.next() + 1);
        if (x < 1 || x > 35 || sorsolt[static_cast<std::size_t>(x)] == 1) {
            continue;
        }
        sorsolt[static_cast<std::size_t>(x)] = 1;
        ++counter;
        if (Command3D2.contains(x)) {
            mark(x);
        }
    }
    // Neither unmark nor mark touched the count, so it is set here once for the whole draw.
    darab = 10;
    Label1.setCaption(common::szamszoveg(10));
}

void valaszt::Command1_Click() {
    triad* window = app_.loaded<triad>();
    int k = 0;
    for (int n = 1; n <= 35; ++n) {
        if (jelolt[static_cast<std::size_t>(n)] != 1) {
            continue;
        }
        // k counts the marked numbers found so far. With 3, 17 and 20 marked, they go to labels 0
        // to 2 and slots 1 to 3; later slots keep the 0 from Form_Load. The labels are written
        // only while the triad window is loaded, the slots in either case.
        if (window != nullptr && window->Label9.contains(k)) {
            window->Label9[k].setCaption(common::szamszoveg(n));
        }
        app_.valasztott.set(k + 1, n);
        ++k;
    }
    unload();
}

void valaszt::Command3D1_Click() {
    unload();
}

}  // namespace orbex
