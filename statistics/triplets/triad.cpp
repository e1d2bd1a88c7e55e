/*
 * Lays out the triplet window and turns its buttons into work on the triplet store, the draw file
 * and the picked numbers. The store has to be regenerated first, then filled from the archive,
 * before the store queries can show anything. Results stay in the list boxes and feed later steps:
 * the pair query works on List7 and List4, a double click in List9 starts a three-number search,
 * and List3 or List5 supplies the notriad grid. The picks live in the application object, not in
 * the labels that show them. Long steps run inside the click handler, between setBusy(true) and
 * setBusy(false).
 */
#include "statistics/triplets/triad.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "common/nyeroszam.h"
#include "common/outliness.h"
#include "controls/contrast.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "platform/core/recordfile.h"
#include "platform/core/textfile.h"
#include "statistics/app/orbex.h"
#include "statistics/triplets/core/queries.h"
#include "statistics/triplets/core/ranking.h"
#include "statistics/triplets/core/searches.h"
#include "statistics/triplets/core/store.h"
#include "statistics/triplets/notriad.h"
#include "statistics/triplets/valaszt.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QStyle>

namespace orbex {

namespace {

using controls::bgr;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

const QString kSoftTitle = QStringLiteral("Kesmar-Soft/2010");
const QString kOrbexTitle = QStringLiteral("ORBEX");
const QString kFillCaption = QStringLiteral("Triádok gen.");
const QString kWeeklyCaption = QStringLiteral("Hetente !");
// bgr takes red in the lowest byte and blue in the third: 0x000000FF is red, and 0x00FF00FF, with
// red and blue both full, is magenta.
const QColor kMagenta = bgr(0x00FF00FF);
const QColor kPurple = bgr(0x00800080);
const QColor kRed = bgr(0x000000FF);
const QColor kGrey = bgr(0x00808080);

// Holds the threshold of Text7 between runs: Command3D1_Click writes it and Form_Load reads it
// back.
const QString kTriadmName = QStringLiteral("triadm.txt");

// Least time between two redraws of the week counter in Command3D3_Click.
constexpr qint64 kProgressMillis = 100;

QString saveFailure(const QString& name) {
    return QStringLiteral("Hiba a ") + name + QStringLiteral(" mentésekor - sikertelen mentés !");
}

// The refusal of the store queries. Command3D3_Click has a wording of its own, since there only
// the empty store is needed and not the filling.
QString storeMessage() {
    return QStringLiteral("Nincs a számhármas állomány begenerálva !") + QChar(u'\r') +
           QStringLiteral("Indítsa először az *Ujragenerálást*, majd a begenerálást !");
}

}  // namespace

// The controls are members of the form, so the local tables below merely hold their addresses and
// can go when the constructor ends. Each table is walked once to place its controls and set what
// differs between them.
triad::triad(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Triádok generálása, lekérdezése"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(9735, 6825);
    setPositionTwips(90, 375);
    setBackColor(bgr(0x00C0C0C0));
    setMouseTracking(true);

    // List3 and List4, List9 and List12, and List1 and List2 share one place pair by pair, and the
    // second of each pair starts hidden. Move or resize both of a pair together. List6 and List10
    // are the two lists left unsorted, so they show rows in the order they are given.
    const struct {
        controls::ListBox* list;
        int left, top, width, height;
        bool sorted, visible;
        const char* tip;
    } lists[] = {
        {&List7, 120, 240, 1635, 2595, true, true, "Melyiket hányszor"},
        {&List8, 1961, 240, 1575, 2595, true, true, "Hányszor melyiket"},
        {&List3, 3742, 240, 1635, 2595, true, true, ""},
        {&List4, 3742, 240, 1635, 2595, true, false, " A még nem húzott triádok "},
        {&List9, 5583, 240, 2010, 2595, true, true, " A legtöbbet húzott számhármas "},
        {&List12, 5583, 240, 2010, 2595, true, false, " A legtöbbet húzott számhármas "},
        {&List1, 7800, 240, 1770, 2595, true, true, " A kijelölt pár összes triádja"},
        {&List2, 7800, 240, 1770, 2595, true, false, ""},
        {&List5, 240, 3660, 1455, 2400, true, true, ""},
        {&List6, 3750, 3660, 1335, 2400, false, true, ""},
        {&List10, 6405, 3660, 2010, 2400, false, true, ""},
        {&List11, 1770, 5190, 630, 225, true, false, ""},
    };
    for (const auto& l : lists) {
        placeChild(*l.list, l.left, l.top, l.width, l.height);
        l.list->setSorted(l.sorted);
        l.list->setVisible(l.visible);
        l.list->setToolTip(QString::fromUtf8(l.tip));
        l.list->setKeepItemsWhole(true);
    }

    for (QFrame* shape : {&Shape1, &Shape2, &Shape3}) {
        shape->setParent(this);
        shape->setFrameShape(QFrame::Box);
    }
    placeChild(Shape1, 3780, 90, 135, 135);
    placeChild(Shape2, 7860, 90, 135, 135);
    placeChild(Shape3, 240, 3510, 135, 135);

    const struct {
        controls::TextBox* box;
        int left, top;
        const char* tip;
    } boxes[] = {
        {&Text2, 480, 3195, "A triád főeleme"},
        {&Text7, 5280, 3195, ""},
        {&Text1, 7725, 3195, " A triád második főtagja"},
        {&Text3, 5295, 3690, ""},
        {&Text4, 5295, 4170, ""},
        {&Text5, 5295, 4650, ""},
        {&Text6, 5295, 5745, ""},
    };
    for (const auto& b : boxes) {
        placeChild(*b.box, b.left, b.top, 435, 315);
        b.box->setToolTip(QString::fromUtf8(b.tip));
        // The pointer is copied into the lambda because b refers to an element of a local table
        // that is gone when the click comes. The box itself is a member and outlives the
        // connection.
        connect(b.box, &controls::TextBox::DblClick, this, [box = b.box] { box->clear(); });
    }
    Text7.setText(QStringLiteral("10"));

    const struct {
        controls::Button3D* button;
        int left, top, width, height;
        const char* caption;
        const char* tip;
        QColor color;
    } buttons[] = {
        {&Command3D4, 1140, 3120, 1275, 435, "Triád keres", "", QColor()},
        {&Command3D5, 5790, 3120, 1305, 435, "Leggyakoribb", " Leggyakoribb indítása ", QColor()},
        {&Command3D11, 7170, 3120, 405, 435, "M", "", kMagenta},
        {&Command3D6, 8235, 3120, 1125, 435, "Pár-triád", " Keresés indítása ", QColor()},
        {&Command3D3, 2040, 4080, 1455, 375, "Triádok gen.", " A triádok legenerálása !", kMagenta},
        {&Command3D2, 2040, 4560, 1455, 375, "Ujragenerálás", " Nyomtatás ", kPurple},
        {&SSCommand1, 2040, 5745, 1455, 375, "Print Screen", " Az aktuális formátum nyomtatása ",
         QColor()},
        {&Command3D7, 120, 6285, 1875, 375, "Legkevesebbszer", "", QColor()},
        {&Command3D1, 3225, 6300, 1455, 375, "Kilép", "", kRed},
        {&Command3D13, 5265, 5055, 975, 375, "Keresés 3", "", QColor()},
        {&Command3D8, 5295, 6300, 975, 375, "Keresés 4", "", QColor()},
        {&Command3D12, 6420, 6300, 1470, 375, "Nem húzott 3-s", "", QColor()},
        {&Command3D9, 7945, 6300, 435, 375, "4-s", "", QColor()},
        {&Command3D10, 8435, 6300, 435, 375, "5-s", "", QColor()},
        {&Command3D14, 8925, 6300, 435, 375, "6-s", "", QColor()},
    };
    for (const auto& b : buttons) {
        placeChild(*b.button, b.left, b.top, b.width, b.height);
        b.button->setCaption(QString::fromUtf8(b.caption));
        b.button->setToolTip(QString::fromUtf8(b.tip));
        // A default QColor is invalid, which marks the buttons that keep their default text
        // colour.
        if (b.color.isValid()) {
            b.button->setForeColor(b.color);
        }
    }

    const struct {
        controls::Label* label;
        int left, top, width, height;
    } labels[] = {
        {&Label4, 2820, 3195, 675, 315}, {&Label2, 3960, 3195, 555, 315},
        {&Label5, 4590, 3195, 555, 315}, {&Label1, 8805, 3675, 555, 315},
        {&Label3, 2460, 3675, 675, 315}, {&Label6, 2085, 6330, 690, 315},
        {&Label8, 8595, 5850, 525, 315},
    };
    for (const auto& l : labels) {
        placeChild(*l.label, l.left, l.top, l.width, l.height);
        l.label->setBorder(true);
    }
    Label3.setCaptionAlignment(controls::Label::Alignment::Centre);
    Label3.setToolTip(QStringLiteral(" Hanyadiiknál tart "));
    placeChild(Label7, 4290, 2940, 615, 225);
    Label7.setCaptionAlignment(controls::Label::Alignment::Centre);
    Label7.setForeColor(controls::readableText(kGrey, backColor()));

    for (int i = 0; i < 10; ++i) {
        controls::Label& pick = Label9.create(i, this);
        // Two columns of five: even elements go left, odd ones right, and i / 2 is the row.
        // Element 5 lands at left 9135 and top 4095 + 720 = 4815.
        placeChild(pick, i % 2 == 0 ? 8685 : 9135, 4095 + 360 * (i / 2), 360, 255);
        pick.setBorder(true);
        pick.setCaptionAlignment(controls::Label::Alignment::Centre);
        pick.setToolTip(QStringLiteral(" Dupla clikkel törölhető "));
    }
    Label9.connect(&controls::Label::DblClick, [this](int index) { Label9_DblClick(index); });

    // These tops repeat those of Text3 to Text6 in the box table, so that each spin button stands
    // beside the box it steps. A change to one list needs the same change in the other.
    const int spinTops[] = {3690, 4170, 4650, 5745};
    controls::SpinButton* spins[] = {&Spin1, &Spin2, &Spin3, &Spin4};
    for (int i = 0; i < 4; ++i) {
        placeChild(*spins[i], 5895, spinTops[i], 315, 315);
    }

    placeChild(Check1, 1800, 4635, 195, 195);
    placeChild(Picture1, 2460, 5040, 615, 615);
    Picture1.setPicture(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    Picture1.setToolTip(QStringLiteral(
        " Bármely listára clikkelve majd ( l,L ) nyomásával a tartalom file-ba mentődik , melyet "
        "az EXCEL előhív "));
    Command1.setParent(this);
    placeChild(Command1, 9180, 5880, 375, 315);
    Command1.setText(QStringLiteral("10"));
    Command1.setToolTip(QStringLiteral(" 10  szám kiválasztása "));

    // Without tracking, Qt reports moves only while a mouse button is held down. The filter then
    // lets the form see the moves over this button, which changes its caption on hover.
    Command3D3.setMouseTracking(true);
    Command3D3.installEventFilter(this);

    using B = controls::Button3D;
    connect(&Command3D1, &B::Click, this, &triad::Command3D1_Click);
    connect(&Command3D2, &B::Click, this, &triad::Command3D2_Click);
    connect(&Command3D3, &B::Click, this, &triad::Command3D3_Click);
    connect(&Command3D4, &B::Click, this, &triad::Command3D4_Click);
    connect(&Command3D5, &B::Click, this, &triad::Command3D5_Click);
    connect(&Command3D6, &B::Click, this, &triad::Command3D6_Click);
    connect(&Command3D7, &B::Click, this, &triad::Command3D7_Click);
    connect(&Command3D8, &B::Click, this, &triad::Command3D8_Click);
    connect(&Command3D9, &B::Click, this, &triad::Command3D9_Click);
    connect(&Command3D10, &B::Click, this, &triad::Command3D10_Click);
    connect(&Command3D11, &B::Click, this, &triad::Command3D11_Click);
    connect(&Command3D12, &B::Click, this, &triad::Command3D12_Click);
    connect(&Command3D13, &B::Click, this, &triad::Command3D13_Click);
    connect(&Command3D14, &B::Click, this, &triad::Command3D14_Click);
    connect(&SSCommand1, &B::Click, this, &triad::SSCommand1_Click);
    connect(&Command1, &QPushButton::clicked, this, &triad::Command1_Click);
    connect(&List1, &controls::ListBox::DblClick, this, &triad::List1_DblClick);
    connect(&List2, &controls::ListBox::DblClick, this, &triad::List2_DblClick);
    connect(&List3, &controls::ListBox::DblClick, this, &triad::List3_DblClick);
    connect(&List5, &controls::ListBox::DblClick, this, &triad::List5_DblClick);
    connect(&List9, &controls::ListBox::DblClick, this, &triad::List9_DblClick);
    // List4 and List11 are not wired to the key handler; both start hidden. List4 serves as the
    // stored input of the pair query.
    for (controls::ListBox* list :
         {&List1, &List2, &List3, &List5, &List6, &List7, &List8, &List9, &List10, &List12}) {
        connect(list, &controls::ListBox::KeyPress, this,
                [this, list](QChar key) { List_KeyPress(*list, key); });
    }
    using S = controls::SpinButton;
    connect(&Spin1, &S::SpinUp, this, &triad::Spin1_SpinUp);
    connect(&Spin1, &S::SpinDown, this, &triad::Spin1_SpinDown);
    connect(&Spin2, &S::SpinUp, this, &triad::Spin2_SpinUp);
    connect(&Spin2, &S::SpinDown, this, &triad::Spin2_SpinDown);
    connect(&Spin3, &S::SpinUp, this, &triad::Spin3_SpinUp);
    connect(&Spin3, &S::SpinDown, this, &triad::Spin3_SpinDown);
    connect(&Spin4, &S::SpinUp, this, &triad::Spin4_SpinUp);
    connect(&Spin4, &S::SpinDown, this, &triad::Spin4_SpinDown);

    growToShowChildren();
}

// --- the window ---------------------------------------------------------------------------

void triad::Form_Load() {
    // The picks outlive the window: a fresh load shows the ones the searches work with.
    showPicks();
    // The file holds one number.
    constexpr qint64 kTriadmLimit = 4096;
    platform::TextReader reader;
    // Every result other than Read, be it a missing file or one over the limit, gives the
    // threshold 3. The constructor's 10 is replaced on either path.
    if (reader.openWithin(app_.folder().programFile(kTriadmName), kTriadmLimit) !=
        platform::FileRead::Read) {
        Text7.setText(QStringLiteral("3"));
        return;
    }
    QString field;
    reader.readField(field);
    Text7.setText(field);
}

QString triad::onDisk(const char* name) const {
    return app_.folder().shownName(QString::fromLatin1(name));
}

void triad::showPicks() {
    Label9.forEach([this](int index, controls::Label& label) {
        const int n = app_.valasztott.get(index + 1);
        // Zero stands for an empty slot, the value Label9_DblClick stores, and is shown as a blank
        // label.
        label.setCaption(n == 0 ? QString() : common::szamszoveg(n));
    });
}

// Stores the threshold for the next load and only hides the window, so the lists and their rows
// are still there when it is shown again.
void triad::Command3D1_Click() {
    const QString path = app_.folder().programFile(kTriadmName);
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path);
    writer.writePlain(Text7.text());
    writer.commit();
    hide();
}

void triad::SSCommand1_Click() {
    app_.printOnWhite(*this);
}

void triad::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

// Draws around the spin buttons on the form's own surface with the current draw width.
// Command3D8_Click changes that width, which is why it asks for a repaint.
void triad::Form_Paint(QPainter& painter) {
    for (const QWidget* spin : {&Spin1, &Spin2, &Spin3, &Spin4}) {
        common::outliness(painter, *spin, drawWidth());
    }
}

// Puts the normal caption back on Command3D3 once the pointer is over bare background. Moving from
// that button straight onto another control leaves the hover caption until background is crossed.
void triad::mouseMoveEvent(QMouseEvent* event) {
    // A move that a control passed on is not one over the background.
    if (childAt(event->position().toPoint()) == nullptr) {
        Form_MouseMove();
    }
    controls::Form::mouseMoveEvent(event);
}

// Only looks at the event. The base class decides the return value, so the button still gets its
// own mouse moves.
bool triad::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Command3D3 && event->type() == QEvent::MouseMove) {
        Command3D3_MouseMove();
    }
    return controls::Form::eventFilter(watched, event);
}

void triad::Form_MouseMove() {
    Command3D3.setCaption(kFillCaption);
}

void triad::Command3D3_MouseMove() {
    Command3D3.setCaption(kWeeklyCaption);
}

// Blanks the labels before the picker opens. This handler does not touch valasztott itself, and
// neverDrawn reads its numbers from there, not from the labels.
void triad::Command1_Click() {
    Label9.forEach([](int, controls::Label& label) { label.setCaption(QString()); });
    app_.showModeless<valaszt>();
    update();
}

void triad::Label9_DblClick(int index) {
    if (!Label9.contains(index)) {
        return;
    }
    // Label and slot are cleared together, so that the display and the numbers neverDrawn uses
    // agree. Labels count from 0 and slots from 1: a double click on element 4 empties slot 5.
    Label9[index].setCaption(QString());
    app_.valasztott.set(index + 1, 0);
}

// List1 and List2 lie on the same spot, and Command3D6_Click fills both. A double click on the
// visible one swaps it for the other.
void triad::List1_DblClick() {
    List1.hide();
    List2.show();
}

void triad::List2_DblClick() {
    List2.hide();
    List1.show();
}

void triad::List3_DblClick() {
    // Has to be set before the grid is shown, because notriad::Form_Load reads it to choose the
    // list and, for 3, to take the main number from Text2.
    app_.notriadlista = 3;
    app_.showModeless<notriad>();
}

void triad::List5_DblClick() {
    // For kind 5 the grid counts the rows of List5 and uses no main number.
    app_.notriadlista = 5;
    app_.showModeless<notriad>();
}

void triad::List_KeyPress(controls::ListBox& list, QChar key) {
    app_.listKeyPress(list, key);
}

// --- the triplet store --------------------------------------------------------------------

void triad::Command3D2_Click() {
    platform::Desktop& desktop = app_.desktop();
    // Regenerating discards the counted store, so two consents are needed: the ticked box first,
    // then the question. Either refusal returns before anything on disk is touched.
    if (Check1.value() != 1) {
        desktop.messageBox(
            QStringLiteral("Ha valóban törölni akar, akkor a jelölő négyzetet jelölje be !"),
            MsgIcon::Critical, MsgButtons::Ok, kSoftTitle);
        return;
    }
    if (desktop.messageBox(
            QStringLiteral("Biztos, hogy törölni akarja a számhármasok állományát ?"),
            MsgIcon::Question, MsgButtons::OkCancel, kSoftTitle) == MsgResult::Cancel) {
        desktop.setBusy(false);
        return;
    }
    desktop.setBusy(true);
    const Regeneration done = regenerateTripletStore(app_.folder());
    desktop.setBusy(false);
    // Label4 changes only after a successful write. The two failures name the file concerned: the
    // week file that could not be deleted, or the store that could not be saved.
    switch (done) {
        case Regeneration::Written:
            Label4.setCaption(QString::number(tripletCount));
            break;
        case Regeneration::WeekNotDeleted:
            critical(QStringLiteral("A %1 nem törölhető - az újragenerálás elmaradt !")
                         .arg(onDisk(tripletWeekName)));
            break;
        case Regeneration::StoreNotSaved:
            critical(saveFailure(onDisk(tripletStoreName)));
            break;
    }
}

// Brings the store up to date with the archive. The checks run from cheap to costly: the store
// must exist, the user must agree and the archive must be readable. Busy is set only after these,
// so the early returns have nothing to undo.
void triad::Command3D3_Click() {
    platform::Desktop& desktop = app_.desktop();
    if (!tripletStorePresent(app_.folder())) {
        critical(QStringLiteral("Nincs az *üres* számhármas állomány begenerálva !") +
                 QChar(u'\r') + QStringLiteral("Indítsa először az *Ujragenerálást* !"));
        return;
    }
    if (desktop.messageBox(QStringLiteral("Biztos, hogy a BEGENERÁLÁST akarja ?"),
                           MsgIcon::Question, MsgButtons::OkCancel,
                           kSoftTitle) == MsgResult::Cancel) {
        return;
    }
    // Without a counted week the filling starts from w = 0 and the label shows 1. With a stored
    // week of 120, both w and the label start at 120.
    const std::optional<int> counted = readCountedWeek(app_.folder());
    const int w = counted.value_or(0);
    Label3.setCaption(counted ? QString::number(w) : QStringLiteral("1"));

    const std::optional<common::WeekFile> archive =
        common::readWeekFile(app_.folder().programFile(QStringLiteral("orbex.arh")));
    if (!archive) {
        critical(QStringLiteral("Nem találom a %1 file-t !").arg(onDisk("orbex.arh")));
        return;
    }
    const QStringList& lines = archive->weeks;
    desktop.setBusy(true);
    // The week being read is redrawn about ten times a second, not for every line: a whole
    // archive takes well under a second.
    QElapsedTimer shown;
    QString reading = Label3.caption();
    // Runs for each week that fillTripletStore reports. It notes every serial in reading but draws
    // only some, so the last one may go undrawn here and is put on the label after the call.
    const FillResult result = fillTripletStore(app_.folder(), lines, w, [&](const QString& serial) {
        reading = serial;
        // The first serial is drawn at once, since the timer is not yet valid. If serials come at
        // 0, 40 and 110 ms, the second is skipped and the third drawn.
        if (!shown.isValid() || shown.elapsed() >= kProgressMillis) {
            Label3.setCaption(reading);
            // The handler keeps the event loop waiting, so an ordinary update would show nothing
            // until the end. repaint draws immediately.
            Label3.repaint();
            shown.restart();
        }
    });
    Label3.setCaption(reading);
    desktop.setBusy(false);

    const QString regenerate =
        QStringLiteral("Indítsa először az *Ujragenerálást*, majd a begenerálást !");
    // Success and an archive with nothing new pass without a message. The advice to regenerate is
    // added only where archive, week file and store disagree; the read and save failures just name
    // the file. There is no default branch, so a compiler that checks enum switches can point out
    // an outcome added later.
    switch (result.outcome) {
        case FillOutcome::Counted:
        case FillOutcome::NothingNew:
            break;
        case FillOutcome::ArchiveBehind:
            // The two names go in with a single arg call, which leaves %3 as the lowest marker for
            // the week number w.
            desktop.messageBox(QStringLiteral("Az %1 rövidebb, mint a %2 szerint "
                                              "már begenerált %3. hét !")
                                       .arg(onDisk("orbex.arh"), onDisk(tripletWeekName))
                                       .arg(w) +
                                   QChar(u'\r') + regenerate,
                               MsgIcon::Exclamation, MsgButtons::Ok, kSoftTitle);
            break;
        case FillOutcome::StoreAhead:
            critical(QStringLiteral("A számhármas állomány és a %1 nem egyezik !")
                         .arg(onDisk(tripletWeekName)) +
                     QChar(u'\r') + regenerate);
            break;
        case FillOutcome::StoreUnreadable:
            critical(QStringLiteral("Hiba a %1 olvasásakor - a begenerálás elmaradt !")
                         .arg(onDisk(tripletStoreName)));
            break;
        case FillOutcome::StoreNotSaved:
            critical(saveFailure(onDisk(tripletStoreName)));
            break;
        case FillOutcome::WeekNotSaved:
            critical(saveFailure(onDisk(tripletWeekName)));
            break;
    }
}

void triad::critical(const QString& text) {
    app_.desktop().messageBox(text, MsgIcon::Critical, MsgButtons::Ok, kSoftTitle);
}

// --- the queries --------------------------------------------------------------------------

bool triad::storeMissingForQuery() {
    // Guards the store queries and tells the user itself. A true result means the message has been
    // shown and the caller has only to return.
    if (tripletStorePresent(app_.folder())) {
        return false;
    }
    app_.desktop().messageBox(storeMessage(), MsgIcon::Critical, MsgButtons::Ok, kSoftTitle);
    return true;
}

void triad::Command3D4_Click() {
    const double x = common::ertek(Text2.text());
    // The limits 1 and 35 are accepted; 0 or 36 ends the click without a message, and the lists
    // keep their earlier rows.
    if (x > 35 || x < 1) {
        return;
    }
    if (storeMissingForQuery()) {
        return;
    }
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    const std::unique_ptr<platform::RecordFile> store = openTripletStoreForReading(app_.folder());
    TripletsOfNumber found;
    // The store can be present and still fail to open. In that case found stays empty and the four
    // lists are emptied, not left with the rows of an earlier number.
    if (store->isOpen()) {
        found = tripletsOfNumber(*store, x);
    }
    List7.setItems(found.list7);
    List8.setItems(found.list8);
    // Both lists get the same rows here. Command3D6_Click later overwrites List3 with its own
    // result but leaves List4 alone, so each pair query starts again from the full set for the
    // number.
    List3.setItems(found.list3);
    List4.setItems(found.list3);
    desktop.setBusy(false);
}

// Works from the rows of the last Command3D4_Click and does not open the store. The two numbers
// must differ and both lie from 1 to 35: 5 and 5 is refused, as is 5 and 36.
void triad::Command3D6_Click() {
    platform::Desktop& desktop = app_.desktop();
    const double x = common::ertek(Text2.text());
    const double y = common::ertek(Text1.text());
    if (x == y || y < 1 || y > 35 || x < 1 || x > 35) {
        desktop.messageBox(QStringLiteral("Hibás paraméterek !"), MsgIcon::Critical, MsgButtons::Ok,
                           kOrbexTitle);
        return;
    }
    // An empty List7 means there are no rows of a number query to work on, so that query has to
    // come first.
    if (List7.count() == 0) {
        desktop.messageBox(QStringLiteral("A triád keres parancsot kell először futtatni !"),
                           MsgIcon::Critical, MsgButtons::Ok, kOrbexTitle);
        return;
    }
    desktop.setBusy(true);
    const PairTriplets found = pairTriplets(List7.items(), List4.items(), x, y);
    List1.setItems(found.list1);
    List2.setItems(found.list2);
    Label1.setCaption(QString::number(List2.count()));
    List3.setItems(found.list3);
    Label5.setCaption(common::szamszoveg(found.marked));
    desktop.setBusy(false);
}

// Brings List9 back in front of List12 and reads the store only if List9 is empty. Rows already
// found are kept, without a new question or a new pass over the store.
void triad::Command3D5_Click() {
    List9.show();
    List12.hide();
    if (List9.count() > 0) {
        return;
    }
    if (storeMissingForQuery()) {
        return;
    }
    platform::Desktop& desktop = app_.desktop();
    if (desktop.messageBox(QStringLiteral("Biztos, hogy a LEGTÖBBET húzottakat akarja ?"),
                           MsgIcon::Question, MsgButtons::OkCancel,
                           kSoftTitle) == MsgResult::Cancel) {
        desktop.setBusy(false);
        return;
    }
    desktop.setBusy(true);
    const std::unique_ptr<platform::RecordFile> store = openTripletStoreForReading(app_.folder());
    List9.clear();
    const common::ErtekResult threshold = common::ertekChecked(Text7.text());
    double h = threshold.value;
    // A threshold too large to convert falls back to 10, and the box is rewritten so that it shows
    // the value actually used.
    if (threshold.overflow) {
        h = 10;
        Text7.setText(QStringLiteral("10"));
    }
    QStringList rows;
    if (store->isOpen()) {
        // mostDrawn reports its progress through this callback. Label7 is repainted on the spot
        // because the event loop does not run during the pass.
        rows = mostDrawn(*store, h, [this](int r) {
            Label7.setCaption(QString::number(r));
            Label7.repaint();
        });
    }
    List9.setItems(rows);
    // Progress reports need not end on the last record, so the label is set to the full count
    // here.
    Label7.setCaption(QString::number(tripletCount));
    Label7.repaint();
    desktop.setBusy(false);
}

// Shows the rows of List9 in the form list12Row gives them. They are built on the first use and
// then kept; since Command3D5_Click refills List9 only when it is empty, the two lists stay in
// step. Command3D5_Click also switches back to List9.
void triad::Command3D11_Click() {
    if (List9.count() == 0) {
        return;
    }
    List9.hide();
    List12.show();
    if (List12.count() > 0) {
        return;
    }
    QStringList rows;
    for (const QString& row : List9.items()) {
        rows.append(list12Row(row));
    }
    List12.setItems(rows);
}

void triad::Command3D7_Click() {
    if (storeMissingForQuery()) {
        return;
    }
    platform::Desktop& desktop = app_.desktop();
    const std::unique_ptr<platform::RecordFile> store = openTripletStoreForReading(app_.folder());
    desktop.setBusy(true);
    QStringList rows;
    // If the store does not open, rows stays empty, so List5 is cleared and Label6 counts no rows.
    if (store->isOpen()) {
        rows = leastDrawn(*store);
    }
    List5.setItems(rows);
    Label6.setCaption(common::szamszoveg(List5.count()));
    desktop.setBusy(false);
}

// --- the searches for three or four numbers -----------------------------------------------

void triad::search(const std::vector<controls::TextBox*>& boxes, const QString& refusal) {
    // Shared by the three-number and four-number searches. The numbers keep the order of the
    // boxes, which matters because the refusal texts demand them in order of size.
    std::vector<double> numbers;
    for (const controls::TextBox* box : boxes) {
        numbers.push_back(common::ertek(box->text()));
    }
    // Checked before the file is read, so a refused search leaves the earlier result in List6.
    if (!searchNumbersValid(numbers)) {
        app_.desktop().messageBox(refusal, MsgIcon::Critical, MsgButtons::Ok, kOrbexTitle);
        return;
    }
    QStringList draws;
    // The draws are read again for each search, so a changed orbex.txt counts from the next click
    // on.
    common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), draws);
    List6.setItems(drawsHolding(draws, numbers));
}

void triad::Command3D13_Click() {
    search({&Text3, &Text4, &Text5},
           QStringLiteral("A keresett három szám nagyság szerint legyen és 1 - 35 közötti !"));
}

void triad::Command3D8_Click() {
    // The new width takes effect in Form_Paint, so it is set before the repaint is requested. It
    // stays at 3 afterwards, even if the search itself is refused.
    setDrawWidth(3);
    update();
    search({&Text3, &Text4, &Text5, &Text6},
           QStringLiteral("A keresett négy szám nagyság szerint legyen és 1 - 35 közötti !"));
}

void triad::List9_DblClick() {
    const int index = List9.listIndex();
    if (index < 0) {
        app_.desktop().messageBox(QStringLiteral("Nincs listasor kiválasztva "), MsgIcon::Critical,
                                  MsgButtons::Ok, kOrbexTitle);
        return;
    }
    // The three numbers stand as two digits each in characters 7 to 12 of the row, counted from 1.
    // If these are 051728, Text3 gets 05, Text4 gets 17 and Text5 gets 28, and the three-number
    // search starts at once.
    const QString t = common::mid(List9.item(index), 7, 6);
    Text3.setText(common::mid(t, 1, 2));
    Text4.setText(common::mid(t, 3, 2));
    Text5.setText(common::mid(t, 5, 2));
    Command3D13_Click();
}

// Adds delta to the number in the box; a text that overflows is left as it is. No range is applied
// here: one step up from 35 writes 36, and the check comes when a search is started.
void triad::step(controls::TextBox& box, int delta) {
    const common::ErtekResult value = common::ertekChecked(box.text());
    if (value.overflow) {
        return;
    }
    box.setText(common::szamszoveg(value.value + delta));
}

void triad::Spin1_SpinUp() {
    step(Text3, 1);
}
void triad::Spin1_SpinDown() {
    step(Text3, -1);
}
void triad::Spin2_SpinUp() {
    step(Text4, 1);
}
void triad::Spin2_SpinDown() {
    step(Text4, -1);
}
void triad::Spin3_SpinUp() {
    step(Text5, 1);
}
void triad::Spin3_SpinDown() {
    step(Text5, -1);
}
void triad::Spin4_SpinUp() {
    step(Text6, 1);
}
void triad::Spin4_SpinDown() {
    step(Text6, -1);
}

// --- the never-drawn subsets of the picks -------------------------------------------------

void triad::neverDrawn(int k) {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    // Slots count from 1 to 10, so element 0 is unused and stays 0. Empty slots are passed on as 0
    // too, not closed up.
    Picks picks{};
    for (int slot = 1; slot <= 10; ++slot) {
        picks[static_cast<std::size_t>(slot)] = app_.valasztott.get(slot);
    }
    QStringList draws;
    common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), draws);
    // k is the size of the subsets to list. The picks come from valasztott and the draws from
    // orbex.txt, so this search needs neither the triplet store nor an earlier query.
    List10.setItems(neverDrawnSubsets(picks, k, draws));
    Label8.setCaption(common::szamszoveg(List10.count()));
    desktop.setBusy(false);
}

// The four handlers from here on differ only in the subset size, 3 to 6. They share List10 and
// Label8, so each click replaces the result of the one before.
void triad::Command3D12_Click() {
    neverDrawn(3);
}
void triad::Command3D9_Click() {
    neverDrawn(4);
}
void triad::Command3D10_Click() {
    neverDrawn(5);
}
void triad::Command3D14_Click() {
    neverDrawn(6);
}

}  // namespace orbex
