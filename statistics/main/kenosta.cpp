/*
 * Runs the program's main window: its menu, its lists of draw statistics and the buttons that
 * analyse them. The constructor lays out the controls and connects them, and Form_Load leaves the
 * analyses disabled until Start has run. Start turns orbex.old into orbex.txt, fills the shared
 * tables and the lists, then enables the rest. Later analyses read orbex.txt again or take the
 * items of a list already filled, and most other handlers just open a window through app_. The
 * flags statkesz and gorbekesz keep Start and the frequency grid from being filled twice.
 */
#include "statistics/main/kenosta.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "common/nyeroszam.h"
#include "common/outliness.h"
#include "controls/contrast.h"
#include "controls/fitfont.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "platform/core/userfile.h"
#include "statistics/app/orbex.h"
#include "statistics/main/core/archive.h"
#include "statistics/main/core/frequency.h"
#include "statistics/main/core/lifepath.h"
#include "statistics/main/core/narrowing.h"
#include "statistics/main/core/start.h"
#include "statistics/main/info.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>

namespace orbex {

// The windows the menu opens, reached by type through the application object.
class rogz7;
class tetszol;
class triad;
class parok;
class leggyak;
class interval;
class tapad;
class KENO;
class kihagy;
class kiertekel;

namespace {

using controls::bgr;

// The values hold blue in the high byte and red in the low one, so 0x00FF0000 is blue and
// 0x000000FF is red. Writing them in the usual red-first order would swap the two.
const QColor kHeader = bgr(0x0000FFFF);
const QColor kGreen = bgr(0x00008000);
const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);
const QColor kBrown = bgr(0x00404080);
const QColor kDarkRed = bgr(0x000000C0);
const QColor kBlack = bgr(0x00000000);
const QColor kBackground = bgr(0x00C0C0C0);

constexpr int kWidth = 9525;
constexpr int kHeight = 6795;
// The lowest control ends at 5895 twips; the client area below the menu holds it whole.
constexpr int kClientHeight = 6015;
// The even and odd counts' labels.
constexpr int kCountWidth = 615;

// A header's caption in a smaller size of the window's font when the font is wider than the one
// the window was laid out for, so that the whole caption stays readable.
void fitCaption(controls::Label& label, int widthTwips) {
    // Four pixels are held back from the label's width, so a caption counts as fitting a little
    // before it touches the edges.
    const int room = controls::twips(widthTwips) - 4;
    label.setFont(controls::fittedFont(
        label.font(),
        [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(label.caption()) <= room; },
        5.0));
}

// An even or odd count: a five-digit count of a long archive takes a smaller size, a shorter one
// of a later Start the window's own font again.
void showCount(controls::Label& label, const QString& caption) {
    // The font is reset before the fit, which starts from the label's present font; a label once
    // made smaller would otherwise stay small. The caption has to be set before the fit too,
    // because its width is what gets measured.
    label.setFont(QFont());
    label.setCaption(caption);
    fitCaption(label, kCountWidth);
}

const QString kOrbexTitle = QStringLiteral("ORBEX");

}  // namespace

// The items are references or handles obtained from menu while the members are initialised, so
// menu has to be declared before them in the class. The submenu szuk likewise comes before the
// five items added under its name.
kenosta::kenosta(Orbex& app)
    : Form(nullptr),
      statstart(menu.addItem(QStringLiteral("statstart"), QStringLiteral("&Start"))),
      rogzites(menu.addItem(QStringLiteral("rogzites"), QStringLiteral("&Rögzít"))),
      szuk(menu.addSubmenu(QStringLiteral("szuk"), QStringLiteral("&Szűkít"))),
      teljes(
          menu.addItem(QStringLiteral("szuk"), QStringLiteral("teljes"), QStringLiteral("Teljes"))),
      elso(menu.addItem(QStringLiteral("szuk"), QStringLiteral("elso"), QStringLiteral("Első"))),
      utolso(
          menu.addItem(QStringLiteral("szuk"), QStringLiteral("utolso"), QStringLiteral("Utolsó"))),
      tolig(
          menu.addItem(QStringLiteral("szuk"), QStringLiteral("tolig"), QStringLiteral("Tól-ig"))),
      tetszov(menu.addItem(QStringLiteral("szuk"), QStringLiteral("tetszov"),
                           QStringLiteral("Tetszőleges"))),
      triadstart(menu.addItem(QStringLiteral("triadstart"), QStringLiteral("&Triádok"))),
      parokmenu(menu.addItem(QStringLiteral("parokmenu"), QStringLiteral("&Párok"))),
      leggyak1(menu.addItem(QStringLiteral("leggyak1"), QStringLiteral("L&eggyakoribb"))),
      intervalstart(menu.addItem(QStringLiteral("intervalstart"), QStringLiteral("&Interval"))),
      tapadd(menu.addItem(QStringLiteral("tapadd"), QStringLiteral("Tapadás"))),
      lefedstart(menu.addItem(QStringLiteral("lefedstart"), QStringLiteral("&Lefedettség"))),
      kihagy0(menu.addItem(QStringLiteral("kihagy0"), QStringLiteral("&Kihagyás"))),
      vissza(menu.addItem(QStringLiteral("vissza"), QStringLiteral("&Vissza"))),
      infoo(menu.addItem(QStringLiteral("infoo"), QStringLiteral("I&nfo"))),
      doku(menu.addItem(QStringLiteral("doku"), QStringLiteral("L&eírás"))),
      app_(app) {
    setCaption(QStringLiteral("ORBEX"));
    setBackColor(kBackground);
    setMenuBar(&menu);
    setSizeTwips(kWidth, kHeight);
    // Part of the window's height goes to the title and the menu, and how much depends on the
    // desktop. The shortfall is added to the height: a client area of 5900 twips makes the window
    // 115 twips taller.
    if (scaleHeightTwips() < kClientHeight) {
        resize(width(), height() + controls::twips(kClientHeight - scaleHeightTwips()));
    }
    // The whole menu stays on the bar, whatever the desktop's menu font.
    if (width() < menu.sizeHint().width()) {
        resize(menu.sizeHint().width(), height());
    }
    // No close box: the window manager's close acts as "VÉGE".
    setNoCloseBox(true);
    // Closing through the window manager takes the same way out as the button, so the note is
    // saved there as well.
    setCloseHandler([this] { Command3D2_Click(); });
    layOut();
    connectHandlers();
}

// Places every control in twips and gives it its starting state. Controls that share a place or
// open over others, such as List13, List12 and Grid1, are hidden here and shown by their own
// handlers.
void kenosta::layOut() {
    struct Header {
        int index;
        int left, top, width;
        const char* caption;
        bool centred;
    };
    // The index is the label's number in Label1 and not its place in the row: label 2 stands
    // second from the left and label 1 fourth. Code that addresses a header must go by the index.
    const Header headers[] = {
        {0, 60, 120, 1095, "utólj. melyik", true},      {2, 1320, 120, 1095, "melyik utolj.", true},
        {1, 3840, 120, 1095, "melyik hány.", false},    {6, 5100, 120, 1095, "hány  db.", true},
        {5, 6460, 120, 1335, "tartományban", true},     {3, 8040, 120, 1335, "számvégződés", true},
        {4, 6495, 1860, 1335, "páros  páratlan", true},
    };
    auto header = [this](controls::Label& label, int left, int top, int width,
                         const QString& caption, bool centred) {
        placeChild(label, left, top, width, 255);
        label.setCaption(caption);
        label.setBackColor(kHeader);
        label.setBorder(true);
        label.setCaptionAlignment(centred ? controls::Label::Alignment::Centre
                                          : controls::Label::Alignment::Left);
        fitCaption(label, width);
    };
    for (const Header& h : headers) {
        header(Label1.create(h.index), h.left, h.top, h.width, QString::fromUtf8(h.caption),
               h.centred);
    }
    header(Label2, 2580, 120, 1095, QStringLiteral("hány. melyik"), false);

    placeChild(List1, 60, 480, 1095, 2985);
    // The items of this list begin with the serial of the last draw, so sorting puts the numbers
    // absent longest at the top. List4 holds the same pairs by number and is left unsorted, in the
    // order Start delivers them.
    List1.setSorted(true);
    List1.setToolTip(QStringLiteral(" Utóljára mikor melyik számot húzták "));
    placeChild(List4, 1320, 480, 1095, 2985);
    List4.setToolTip(QStringLiteral(" Melyik számot mikor húzták utóljára "));
    placeChild(List2, 2580, 480, 1095, 2985);
    List2.setSorted(true);
    List2.setToolTip(QStringLiteral(" Hányszor melyik számot húzták "));
    placeChild(List3, 3840, 480, 1095, 2985);
    List3.setToolTip(QStringLiteral(" Melyik számot hányszor húzták "));
    placeChild(List8, 5100, 480, 1095, 2985);
    List8.setToolTip(QStringLiteral(" Ennyiszer húzott számok száma  "));
    placeChild(List7, 6330, 480, 1695, 1035);
    List7.setSorted(true);
    placeChild(List6, 8160, 480, 1095, 2010);

    for (int i = 0; i < 2; ++i) {
        // Label 0 takes the even count and label 1 the odd one, matching the order of the words in
        // the header above.
        controls::Label& count = Label3.create(i);
        placeChild(count, i == 0 ? 6495 : 7215, 2220, kCountWidth, 255);
        count.setBorder(true);
    }

    const struct {
        const char* caption;
        QColor color;
        int top;
    } options[] = {{"Mindkét húzás", kDarkRed, 2700},
                   {"Csak a gépi húzás", kGreen, 3015},
                   {"Csak a kézi húzás", kBlack, 3315}};
    // The index of an option is also the kind of draw that huzasfajta() returns, so the order of
    // this table must follow common::Huzasfajta.
    for (int i = 0; i < 3; ++i) {
        controls::OptionButton& option = Option1.create(i);
        placeChild(option, 7065, options[i].top, 2055, 255);
        option.setCaption(QString::fromUtf8(options[i].caption));
        option.setForeColor(controls::readableText(options[i].color, backColor()));
    }
    Option1[0].setValue(true);

    placeChild(List5, 60, 3840, 2730, 2010);
    List5.setToolTip(QStringLiteral("Az eddig húzott lottószámok"));
    List5.setKeepItemsWhole(true);
    placeChild(Shape1, 2910, 3690, 135, 135);
    Shape1.setFrameShape(QFrame::Box);
    // A decoration: a double-click on it is one on the window's background.
    Shape1.setAttribute(Qt::WA_TransparentForMouseEvents);
    placeChild(List9, 2910, 3840, 1425, 2010);
    List13.hide();
    // Takes exactly the place of List9; a double-click on either list swaps the two.
    placeChild(List13, 2910, 3840, 1425, 2010);
    placeChild(List10, 4470, 3840, 2055, 2010);
    List10.setSorted(true);
    List12.hide();
    placeChild(List12, 4875, 5700, 630, 255);
    List11.hide();
    placeChild(List11, 5655, 5700, 675, 225);
    List11.setSorted(true);
    placeChild(Text1, 6735, 3750, 375, 375);
    placeChild(Spin1, 7260, 3690, 375, 495);

    const struct {
        controls::Button3D* button;
        int left, top, width, height;
        const char* caption;
        QColor color;
    } buttons[] = {
        {&Command3D4, 6660, 4260, 1200, 375, "Életút", kGreen},
        {&Command3D8, 6660, 4680, 1200, 375, "Grafikon", kGreen},
        {&Command3D6, 6660, 5100, 1200, 375, "Azonosság", kBlue},
        {&Command3D7, 6660, 5520, 1200, 375, "Egyenletes", kBrown},
        {&Command3D3, 7965, 4365, 1395, 375, "print screen", kBlack},
        {&Command3D5, 7965, 4845, 1395, 375, "LOTTO görbe", kBlue},
        {&Command3D2, 7965, 5355, 1395, 540, "VÉGE", kRed},
    };
    for (const auto& b : buttons) {
        placeChild(*b.button, b.left, b.top, b.width, b.height);
        b.button->setCaption(QString::fromUtf8(b.caption));
        b.button->setForeColor(b.color);
    }
    Command3D3.setToolTip(QStringLiteral(" Az aktuális képernyő kinyomtatása"));
    // Disabled in the design: the chart needs a life path first.
    Command3D8.setEnabled(false);
    leggyak1.setEnabled(false);

    Grid1.hide();
    placeChild(Grid1, 45, 5685, 9360, 3870);
    // A starting size for the grid; Command3D5_Click replaces it with the size of the computed
    // table.
    Grid1.setRows(23);
    Grid1.setCols(91);
}

// Pairs each control with its handler in tables, so a new menu item or button needs one more row
// here besides its method. A control without a row stays visible and does nothing when clicked.
void kenosta::connectHandlers() {
    const struct {
        controls::MenuItem* item;
        void (kenosta::*handler)();
    } items[] = {
        {&statstart, &kenosta::statstart_Click},
        {&rogzites, &kenosta::rogzites_Click},
        {&teljes, &kenosta::teljes_Click},
        {&elso, &kenosta::elso_Click},
        {&utolso, &kenosta::utolso_Click},
        {&tolig, &kenosta::tolig_Click},
        {&tetszov, &kenosta::tetszov_Click},
        {&triadstart, &kenosta::triadstart_Click},
        {&parokmenu, &kenosta::parokmenu_Click},
        {&leggyak1, &kenosta::leggyak1_Click},
        {&intervalstart, &kenosta::intervalstart_Click},
        {&tapadd, &kenosta::tapadd_Click},
        {&lefedstart, &kenosta::lefedstart_Click},
        {&kihagy0, &kenosta::kihagy0_Click},
        {&vissza, &kenosta::vissza_Click},
        {&infoo, &kenosta::infoo_Click},
        {&doku, &kenosta::doku_Click},
    };
    for (const auto& entry : items) {
        connect(entry.item, &controls::MenuItem::Click, this, entry.handler);
    }

    const struct {
        controls::Button3D* button;
        void (kenosta::*handler)();
    } buttons[] = {
        {&Command3D2, &kenosta::Command3D2_Click}, {&Command3D3, &kenosta::Command3D3_Click},
        {&Command3D4, &kenosta::Command3D4_Click}, {&Command3D5, &kenosta::Command3D5_Click},
        {&Command3D6, &kenosta::Command3D6_Click}, {&Command3D7, &kenosta::Command3D7_Click},
        {&Command3D8, &kenosta::Command3D8_Click},
    };
    for (const auto& entry : buttons) {
        connect(entry.button, &controls::Button3D::Click, this, entry.handler);
    }
    connect(&Spin1, &controls::SpinButton::SpinUp, this, &kenosta::Spin1_SpinUp);
    connect(&Spin1, &controls::SpinButton::SpinDown, this, &kenosta::Spin1_SpinDown);
    connect(&Text1, &controls::TextBox::DblClick, this, &kenosta::Text1_DblClick);
    connect(&List9, &controls::ListBox::DblClick, this, &kenosta::List9_DblClick);
    connect(&List13, &controls::ListBox::DblClick, this, &kenosta::List13_DblClick);
    connect(&List12, &controls::ListBox::DblClick, this, &kenosta::List12_DblClick);
    connect(&Grid1, &controls::Grid::DblClick, this, &kenosta::Grid1_DblClick);

    // These handlers take the typed character, hence a table of their own with another handler
    // type.
    const struct {
        controls::ListBox* list;
        void (kenosta::*handler)(QChar);
    } lists[] = {
        {&List1, &kenosta::List1_KeyPress},   {&List2, &kenosta::List2_KeyPress},
        {&List3, &kenosta::List3_KeyPress},   {&List4, &kenosta::List4_KeyPress},
        {&List5, &kenosta::List5_KeyPress},   {&List6, &kenosta::List6_KeyPress},
        {&List7, &kenosta::List7_KeyPress},   {&List8, &kenosta::List8_KeyPress},
        {&List9, &kenosta::List9_KeyPress},   {&List10, &kenosta::List10_KeyPress},
        {&List11, &kenosta::List11_KeyPress}, {&List12, &kenosta::List12_KeyPress},
        {&List13, &kenosta::List13_KeyPress},
    };
    for (const auto& entry : lists) {
        connect(entry.list, &controls::ListBox::KeyPress, this, entry.handler);
    }
}

// Gives the index of the first option that is set. With none set it falls back to both kinds of
// draw.
int kenosta::huzasfajta() const {
    for (int i = 0; i < 3; ++i) {
        if (Option1[i].value()) {
            return i;
        }
    }
    return static_cast<int>(common::Huzasfajta::Both);
}

// Switches everything that depends on Start's results. Start itself, recording, narrowing, the
// information items and "VÉGE" are left out, so they can be used before any selection exists.
void kenosta::setAnalysesEnabled(bool enabled) {
    for (controls::MenuItem* item : {&leggyak1, &parokmenu, &lefedstart, &triadstart, &vissza,
                                     &intervalstart, &kihagy0, &tapadd}) {
        item->setEnabled(enabled);
    }
    // The type of the list is written out because the buttons and the spin control have different
    // classes, and a bare brace list of their addresses would have no common type to deduce.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&Command3D3, &Command3D4, &Command3D5, &Command3D6,
                                         &Command3D7, &Command3D8, &Spin1}) {
        control->setEnabled(enabled);
    }
}

// The check for another running copy comes first, so a second copy ends before it changes any
// state. The return is needed because the code after endProgram() would otherwise go on setting up
// the window.
void kenosta::Form_Load() {
    if (!app_.acquireSingleCopy()) {
        app_.desktop().messageBox(
            QStringLiteral(" A ") + app_.programName() + QStringLiteral(" márt fut ! "),
            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, std::nullopt);
        app_.desktop().endProgram();
        return;
    }
    common::kozepre(*this);
    app_.listaszam = 0;
    statkesz = 0;
    // "L&eggyakoribb" and "Grafikon" are disabled by the design already.
    setAnalysesEnabled(false);
}

void kenosta::Form_Paint(QPainter& painter) {
    common::outliness(painter, Spin1, drawWidth());
}

void kenosta::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

// Start in full: read the selection, write the chosen kind of draw to orbex.txt, restore the note,
// read orbex.txt back and fill the lists. Each early return comes before statkesz is set, so the
// user can mend the cause and press Start again.
void kenosta::statstart_Click() {
    // A second run would append every item to the lists again and add the same draws to the tables
    // once more.
    if (statkesz == 1) {
        return;
    }
    platform::Desktop& desktop = app_.desktop();
    const platform::UserFolder& folder = app_.folder();
    bool tooLarge = false;
    const std::optional<common::WeekFile> selection = readSelection(folder, &tooLarge);
    // Tested before the missing selection, because an oversized file also comes back as nullopt
    // and would otherwise bring up the advice to record draws first.
    if (tooLarge) {
        platform::refuseTooLarge(desktop, folder.programFile(QStringLiteral("orbex.old")));
        return;
    }
    if (!selection) {
        desktop.messageBox(QStringLiteral("Először a *Rögzítés* menüpontot válassza !"),
                           platform::MsgIcon::Critical, platform::MsgButtons::Ok, kOrbexTitle);
        return;
    }
    // A damaged week keeps its place; the user learns which line to mend.
    reportDamagedWeeks(desktop, folder.programFile(QStringLiteral("orbex.old")),
                       selection->damagedLines);
    // Read once and kept, so that the file is written for the same kind that is marked again at
    // the end.
    const int kind = huzasfajta();
    // From here on each way out has to clear the busy state, and so does each message shown in
    // between.
    desktop.setBusy(true);
    if (!writeWorkingFile(folder,
                          common::workingDrawLines(selection->weeks, common::Huzasfajta(kind)))) {
        desktop.setBusy(false);
        desktop.messageBox(
            QStringLiteral("Az %1 nem írható !").arg(folder.shownName(QStringLiteral("orbex.txt"))),
            platform::MsgIcon::Critical, platform::MsgButtons::Ok, kOrbexTitle);
        return;
    }

    // The window of winning numbers is obtained here so that its note and list can be filled
    // before the user opens it.
    common::nyeroszam& winning = app_.form<common::nyeroszam>();
    bool noteTooLarge = false;
    if (const std::optional<QString> note = readNote(folder, &noteTooLarge)) {
        winning.Text1.setText(*note);
        // Putting the stored note into the box is no edit by the user; the mark is cleared so that
        // later only typing counts as a change.
        winning.resetTextChanged();
        // Remembers that the box holds the stored note, which lets Command3D2_Click write it back
        // at the end. After an oversized file this stays unset, so the file is not overwritten
        // with an empty text.
        noteRestored_ = true;
    } else if (noteTooLarge) {
        // Start goes on without the note; the file stays as it is.
        desktop.setBusy(false);
        platform::refuseTooLarge(desktop, folder.programFile(QStringLiteral("elozo7.txt")));
        desktop.setBusy(true);
    }

    // The application object serves as the table set here, so the other windows find the counts of
    // this run in it.
    const StartLists lists = readWorkingFile(folder, app_);
    List5.addItems(lists.List5);
    winning.List5.addItems(lists.List5);
    List1.addItems(lists.List1);
    List4.addItems(lists.List4);
    List2.addItems(lists.List2);
    List3.addItems(lists.List3);
    List6.addItems(lists.List6);
    List7.addItems(lists.List7);
    showCount(Label3[0], lists.evenCaption);
    showCount(Label3[1], lists.oddCaption);
    List8.addItems(lists.List8);
    // Set once the lists are filled; from now on statstart_Click returns at once.
    statkesz = 1;

    setAnalysesEnabled(true);
    desktop.setBusy(false);
    // Brings the newest draws into view: with 250 draws the list starts at index 240, and the
    // shorter list of the other window at 245.
    List5.setTopIndex(app_.huzasdb - 10);
    winning.List5.setTopIndex(app_.huzasdb - 5);
    winning.hide();
    for (int i = 0; i < 3; ++i) {
        // The kind can no longer be changed, since orbex.txt and all the figures now hold the
        // draws of this kind.
        Option1[i].setEnabled(false);
    }
    Option1[kind].setValue(true);

    app_.listadb = List5.count();
    update();
}

void kenosta::rogzites_Click() {
    app_.showModal<rogz7>();
}

// This and the three narrowings below rewrite orbex.old, which Start reads. Used after Start they
// leave the lists on screen as they are, because Start does not run a second time.
void kenosta::teljes_Click() {
    narrowTeljes(app_.folder(), app_.desktop());
}

void kenosta::elso_Click() {
    narrowElso(app_.folder(), app_.desktop());
}

void kenosta::utolso_Click() {
    narrowUtolso(app_.folder(), app_.desktop());
}

void kenosta::tolig_Click() {
    narrowTolig(app_.folder(), app_.desktop());
}

void kenosta::tetszov_Click() {
    app_.showModal<tetszol>();
}

void kenosta::triadstart_Click() {
    app_.showModeless<triad>();
}

void kenosta::parokmenu_Click() {
    // The busy state spans the opening of the window, so it covers whatever that window computes
    // while it loads.
    app_.desktop().setBusy(true);
    app_.showModeless<parok>();
    app_.desktop().setBusy(false);
}

void kenosta::leggyak1_Click() {
    app_.showModeless<leggyak>();
}

void kenosta::intervalstart_Click() {
    app_.desktop().setBusy(true);
    app_.showModeless<interval>();
    app_.desktop().setBusy(false);
}

void kenosta::tapadd_Click() {
    app_.showModeless<tapad>();
}

void kenosta::lefedstart_Click() {
    app_.showModeless<KENO>();
}

void kenosta::kihagy0_Click() {
    app_.showModeless<kihagy>();
}

void kenosta::vissza_Click() {
    app_.showModeless<kiertekel>();
}

void kenosta::infoo_Click() {
    app_.desktop().showModal(app_.form<INFO>());
}

void kenosta::doku_Click() {
    // The path goes as one argument to the desktop's viewer, never through a shell.
    app_.desktop().openDocument(app_.folder().programFile(QStringLiteral("orbex.doc")));
}

// The one way out of the program, reached from the button and from the window manager's close. A
// window of winning numbers that was not loaded has no note to save, and elozo7.txt is then left
// alone.
void kenosta::Command3D2_Click() {
    // The remembered note is rewritten only when this run restored or changed it.
    if (common::nyeroszam* winning = app_.loaded<common::nyeroszam>()) {
        if (noteRestored_ || winning->textChangedByUser()) {
            writeNote(app_.folder(), winning->Text1.text());
        }
    }
    app_.desktop().endProgram();
}

void kenosta::Command3D3_Click() {
    app_.printOnWhite(*this);
}

// The records of orbex.txt; an unreadable file gives none.
QStringList kenosta::workingRecords() const {
    QStringList records;
    if (!common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), records)) {
        // A read that fails midway may have left some records behind; without this they would pass
        // for the whole file.
        records.clear();
    }
    return records;
}

// Works out the life path of the number in Text1 and fills four lists from it. List9 is brought to
// the front even when the number is refused, and the lists then keep what they held.
// lifePathSeries is handed over here for the chart that Command3D8_Click opens.
void kenosta::Command3D4_Click() {
    List13.hide();
    List9.show();
    const common::ErtekResult n = common::ertekChecked(Text1.text());
    // Overflow is tested first, because the value means nothing then. Numbers from 1 to 35 are
    // accepted, both ends included.
    if (n.overflow || n.value < 1 || n.value > 35) {
        return;
    }
    const LifePath path = lifePath(workingRecords(), n.value, lifePathSeries);
    List9.setItems(path.List9);
    List10.setItems(path.List10);
    List11.setItems(path.List11);
    List13.setItems(path.List13);
    futamdb = path.futamdb;
    // Comes after setItems, since a top line can be chosen only among items the list already has.
    List13.setTopIndex(path.List13Top);
}

// Steps down from 8 to 7 and recomputes, but stops at 1. The text is set first because
// Command3D4_Click reads the number from Text1. From a typed 40 it goes to 39, which the life path
// refuses, so the lists change once the number is down to 35.
void kenosta::Spin1_SpinDown() {
    const common::ErtekResult n = common::ertekChecked(Text1.text());
    if (!n.overflow && n.value > 1) {
        Text1.setText(common::szamtext(n.value - 1));
        Command3D4_Click();
    }
}

void kenosta::Spin1_SpinUp() {
    const common::ErtekResult n = common::ertekChecked(Text1.text());
    // The upper end is the one checked here: 34 becomes 35, and 35 stays. From 0 the step leads to
    // 1, the first number that has a life path.
    if (!n.overflow && n.value < 35) {
        Text1.setText(common::szamtext(n.value + 1));
        Command3D4_Click();
    }
}

void kenosta::Text1_DblClick() {
    Text1.setText(QString());
}

void kenosta::List9_DblClick() {
    List13.show();
    List9.hide();
}

void kenosta::List13_DblClick() {
    List9.show();
    List13.hide();
}

// Shows the frequency grid in the middle of the window, 200 twips above the exact centre. The
// position is worked out at each click, so the grid follows a window that was resized; its
// contents are filled the first time.
void kenosta::Command3D5_Click() {
    const int gridWidth = controls::pixelsToTwips(Grid1.width());
    const int gridHeight = controls::pixelsToTwips(Grid1.height());
    placeChild(Grid1, (widthTwips() - gridWidth) / 2, (heightTwips() - gridHeight) / 2 - 200,
               gridWidth, gridHeight);
    Grid1.show();
    Grid1.raise();
    if (app_.gorbekesz == 1) {
        return;
    }
    app_.gorbekesz = 1;
    // Built from the items of List2, so the grid depends on Start having filled that list and on
    // the form of its lines.
    const FrequencyTable table = frequencyTable(List2.items());
    // The grid grows with the table, so that every number has its cell; it scrolls.
    Grid1.setRows(table.rows);
    Grid1.setCols(table.cols);
    for (int row = 0; row < table.rows; ++row) {
        for (int col = 0; col < table.cols; ++col) {
            Grid1.setCellText(row, col, table.cell(row, col));
        }
    }
    // The first 35 columns are narrow; a frequency of four digits (a long archive) still shows
    // whole in its heading.
    for (int col = 1; col <= 35; ++col) {
        // Grid column 1 is section 0 of the header, hence col - 1. The column takes the larger of
        // 395 twips and the width its heading asks for.
        const int heading =
            controls::pixelsToTwips(Grid1.horizontalHeader()->sectionSizeHint(col - 1));
        Grid1.setColWidth(col, std::max(395, heading));
    }
}

void kenosta::Grid1_DblClick() {
    Grid1.hide();
}

// Counts repetitions over the records of orbex.txt and shows them in List12 over the other
// controls. The counters in azonosdb are set to zero first and then replaced whole, so nothing of
// an earlier click remains.
void kenosta::Command3D6_Click() {
    azonosdb.fill(0);
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    List12.clear();
    // The layout gave this list a small hidden place; here it is enlarged to 3300 by 5000 twips
    // and centred before it is shown.
    placeChild(List12, (widthTwips() - 3300) / 2, (heightTwips() - 5000) / 2, 3300, 5000);
    const Repetitions result = repetitions(workingRecords());
    List12.setItems(result.List12);
    azonosdb = result.azonosdb;
    List12.show();
    List12.raise();
    desktop.setBusy(false);
}

void kenosta::List12_DblClick() {
    List12.hide();
}

// Puts its result into List9 and List10, the lists the life path uses, and replaces what they
// held. List11 and List13 keep the last life path.
void kenosta::Command3D7_Click() {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    const Evenness result = evenness(workingRecords());
    List9.setItems(result.List9);
    List10.setItems(result.List10);
    desktop.setBusy(false);
}

// Opens the chart of the last life path. Since List9 may hold the result of Command3D7_Click
// instead, the form of its first line decides whether there is something to chart.
void kenosta::Command3D8_Click() {
    if (List9.count() == 0) {
        return;
    }
    // Only a life path charts: its first line, trimmed, has no blank as its third character.
    QString first = List9.item(0);
    // Blanks are stripped from both ends first, as leading ones would shift the third character. A
    // line "  12 3" becomes "12 3", whose third character is a blank, and no chart opens.
    while (first.startsWith(QLatin1Char(' '))) {
        first.remove(0, 1);
    }
    while (first.endsWith(QLatin1Char(' '))) {
        first.chop(1);
    }
    if (common::mid(first, 3, 1) == QStringLiteral(" ")) {
        return;
    }
    // The series gets one point for each draw Start counted, so huzasdb is its length.
    app_.showDiagramm(lifePathSeries, app_.huzasdb);
}

// Hands the key and its list to the application object, so that key presses are treated in one
// place for all the lists that use it.
void kenosta::listKey(controls::ListBox& list, QChar key) {
    app_.listKeyPress(list, key);
}

}  // namespace orbex
