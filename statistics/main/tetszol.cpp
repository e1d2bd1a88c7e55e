/*
 * Gathers week numbers typed into Text1 in the sorted List1 and hands the whole list to
 * writeListed when the user accepts it. Painting refreshes archivdb, which tetszolItem receives
 * along with each typed text. A successful write or "Mégsem" closes the window; any other result
 * of the write leaves it open with the list intact.
 */
#include "statistics/main/tetszol.h"

#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "statistics/app/orbex.h"
#include "statistics/main/core/archive.h"
#include "statistics/main/core/narrowing.h"

namespace orbex {

tetszol::tetszol(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Tetszőleges kiválasztás !"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(4215, 4590);

    placeChild(List1, 120, 120, 1455, 3795);
    List1.setSorted(true);

    placeChild(Label2, 1800, 120, 2055, 315);
    QFont bold = Label2.font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    Label2.setFont(bold);
    Label2.setForeColor(controls::bgr(0x00FF0000));
    Label2.setCaptionAlignment(controls::Label::Alignment::Centre);

    placeChild(Label1, 1800, 600, 2055, 255);
    Label1.setCaption(QStringLiteral("Sorszám:"));
    placeChild(Text1, 1800, 855, 2055, 315);

    const struct {
        controls::Button3D* button;
        const char* caption;
        int top;
    } buttons[] = {
        {&Command3D1, "Hozzáad", 1380},
        {&Command3D4, "Töröl", 1875},
        {&Command3D2, "Mégsem", 2370},
        {&Command3D3, "Elfogad", 2865},
    };
    // The captions are plain char pointers, so fromUtf8 is what keeps accented letters such as the
    // "á" of "Hozzáad" whole.
    for (const auto& b : buttons) {
        placeChild(*b.button, 1800, b.top, 2055, 375);
        b.button->setCaption(QString::fromUtf8(b.caption));
    }

    connect(&Command3D1, &controls::Button3D::Click, this, &tetszol::Command3D1_Click);
    connect(&Command3D4, &controls::Button3D::Click, this, &tetszol::Command3D4_Click);
    connect(&Command3D2, &controls::Button3D::Click, this, &tetszol::Command3D2_Click);
    connect(&Command3D3, &controls::Button3D::Click, this, &tetszol::Command3D3_Click);
    connect(&Text1, &controls::TextBox::DblClick, this, &tetszol::Text1_DblClick);
    // Enter in the number box adds the number, as "Hozzáad" does.
    connect(&Text1, &QLineEdit::returnPressed, this, &tetszol::Command3D1_Click);
}

// When countRecords yields no value the count becomes 0, and "0" is shown. The caption is set only
// when it differs, because changing a label during a paint can ask for yet another paint.
void tetszol::Form_Paint(QPainter&) {
    archivdb = countRecords(app_.folder().programFile(QStringLiteral("orbex.arh"))).value_or(0);
    const QString caption = QString::number(archivdb);
    if (Label2.caption() != caption) {
        Label2.setCaption(caption);
    }
}

// Uses the count from the latest paint instead of reading the archive again. The box is emptied so
// that the next number can be typed at once.
void tetszol::Command3D1_Click() {
    List1.addItem(tetszolItem(Text1.text(), archivdb));
    Text1.clear();
}

void tetszol::Command3D4_Click() {
    List1.clear();
}

void tetszol::Command3D2_Click() {
    unload();
}

void tetszol::Command3D3_Click() {
    switch (writeListed(app_.folder(), List1.items())) {
        // No message in this case: the window just stays open.
        case WriteResult::NoArchive:
            return;
        case WriteResult::Failed:
            app_.desktop().messageBox(selectionWriteFailedMessage(app_.folder()),
                                      platform::MsgIcon::Critical, platform::MsgButtons::Ok,
                                      QStringLiteral("ORBEX"));
            return;
        case WriteResult::Written:
            unload();
            return;
    }
}

void tetszol::Text1_DblClick() {
    Text1.clear();
}

}  // namespace orbex
