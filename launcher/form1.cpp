/*
 * Builds the launcher window from constant layout tables and starts the program behind a tile when
 * its picture or caption is double-clicked. Control indexes tie the parts together: a tile number
 * is the index of its picture and label, and one more than it is its entry in the program table.
 * The constructor creates the controls first and then runs Form_Load, which takes the single-copy
 * lock, centres the window and fills the notice panel. A double-click goes through startTile,
 * which reads the option buttons, to startProgram, which hands the path to the desktop.
 */
#include "launcher/form1.h"

#include "common/kozepre.h"
#include "common/programicons.h"
#include "controls/contrast.h"
#include "controls/twips.h"
#include "launcher/kepkeret.h"
#include "platform/core/desktop.h"
#include "platform/core/singlecopy.h"

#include <QApplication>
#include <QPalette>

namespace zendra {

namespace {

using controls::bgr;

// The grid of tiles: cells of 1680 x 1380 twips from 120, 120 of the window.
constexpr int kGridLeft = 120;
constexpr int kGridTop = 120;
constexpr int kCellWidth = 1680;
constexpr int kCellHeight = 1380;

struct TileLook {
    int tile;
    int row;
    int column;
    const char* caption;
};

// The first number is the tile's control index, not its place in the grid; row and column give
// that. Tile 10 is absent, so entry 11 of the program table cannot be reached by a double-click.
// Captions are decoded as UTF-8 when the labels are made.
constexpr TileLook kTiles[] = {
    {0, 0, 0, "7-s LOTTO főprogram"},
    {1, 0, 1, "Kulcs generálás"},
    {2, 0, 2, "Kulcs generálás csoportosított"},
    {3, 0, 3, "Nyerőszámok behelyette- sítése"},
    {4, 0, 4, "LOTTÓ szelvény kitöltés"},
    {5, 0, 5, "LOTTÓ kulcs kiértékelés"},
    {6, 1, 0, "  Kulcsok szorzása"},
    {7, 1, 1, "Számok tapadása"},
    {8, 1, 2, "Számnégyesk generálása"},
    {9, 1, 3, "Számötösök generálása"},
    {11, 1, 4, "ORBEX Szűrés"},
    {20, 1, 5, "Csoportosított szűrés"},
    {12, 2, 0, "1,2,3,4 hibás kulcsok"},
    {13, 2, 1, "Állományból 1,2,3,4 hibás kulcsok"},
    {14, 2, 2, "Tulfogásos 1,2,3,4 hibás kulcsok"},
    {15, 2, 3, "Alulfogásos 1,2,3,4 hibás kulcsok"},
    {16, 2, 4, "Kulcsok optimaliz."},
    {19, 2, 5, "Csoportosított kulcsgenerálás teljes"},
    {17, 3, 0, "Kulcs editor"},
    {18, 3, 1, "Doku- mentáció"},
    {21, 3, 2, "Online feladás"},
};

// The five caption-less frames, each right of its tile, "+" above "-".
struct PairLook {
    int frame;
    int tile;
    int plus;
    int minus;
};

// The plus index must equal firstOption of the tile's entry in the program table, or the buttons
// would choose the wrong variant. Tile 3, for example, is entry 4, whose firstOption is 8, and its
// plus button here is 8.
constexpr PairLook kPairs[] = {
    {3, 3, 8, 9}, {4, 5, 11, 10}, {0, 12, 3, 2}, {1, 14, 5, 4}, {2, 15, 7, 6},
};

// The hexadecimal values hold blue in the high byte and red in the low one: 0x00808000 is blue
// 0x80, green 0x80 and red 0, hence teal. An invalid colour tells buildTiles to leave the label's
// own colour alone.
QColor captionColour(int tile) {
    switch (tile) {
        case 0:
        case 18:
            return bgr(0x00008000);  // green
        case 11:
        case 20:
            return bgr(0x00FF00FF);  // magenta
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 19:
            return QColor(192, 64, 0);  // dark orange
        case 17:
            return bgr(0x00000000);
        case 21:
            return bgr(0x00808000);  // teal
        default:
            return QColor();  // the system's window text
    }
}

// An unknown tile falls back to the first table row. The reference points into the constant table,
// so it stays valid.
const TileLook& lookOf(int tile) {
    for (const TileLook& look : kTiles) {
        if (look.tile == tile) {
            return look;
        }
    }
    return kTiles[0];
}

int cellLeft(int column) {
    return kGridLeft + column * kCellWidth;
}

int cellTop(int row) {
    return kGridTop + row * kCellHeight;
}

const QString kNotice = QStringLiteral(
    "A 7-s LOTTÓ és a lottókulcsok programcsomagja: statisztika a húzásokról, kulcsok "
    "készítése, kiértékelése és szűkítése. A programot a képére vagy a feliratára kettőt "
    "kattintva indíthatja; a + és - gombokkal a változatok között választhat.");
const QString kDistributor = QStringLiteral(
    "A programcsomagot a Kesmar-Soft terjeszti.\nKérdéseivel, észrevételeivel forduljon "
    "bizalommal a terjesztőhöz.");

}  // namespace

Form1::Form1(platform::Desktop& desktop, QString installDir, QString exeName, QString lockDir)
    : desktop_(desktop),
      installDir_(std::move(installDir)),
      exeName_(std::move(exeName)),
      lockDir_(std::move(lockDir)) {
    setCaption(QStringLiteral("ZENDRA"));
    setWindowIcon(common::programIcon(QStringLiteral("zendra")));
    setNoCloseBox(true);
    // The window manager can still close the window: that is leaving, as "Kilépés".
    setCloseHandler([this] { Command3D1_Click(); });
    // Set before buildTiles, which passes the window's background to readableText when it picks
    // the caption colours.
    setBackColor(QColor(224, 224, 224));
    // Six columns and four rows with margins: 120 + 6 * 1680 + 240 is 10440 twips wide, and 120 +
    // 4 * 1380 + 465 is 6105 high.
    setSizeTwips(cellLeft(6) + 120 + 120, cellTop(4) + 60 + 405);
    buildTiles();
    buildButtonsAndPanel();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::buildTiles() {
    for (const TileLook& look : kTiles) {
        const int x = cellLeft(look.column);
        const int y = cellTop(look.row);
        controls::PictureBox& picture = Picture1.create(look.tile, this);
        placeChild(picture, x + 570, y + 60, 540, 540);
        picture.setPicture(common::tileIcon(look.tile));
        controls::Label& caption = Label1.create(look.tile, QString::fromUtf8(look.caption), this);
        // Tile 11's label is shorter to leave room for its option buttons: it ends at y + 1080,
        // just above them at y + 1095, while a height of 660 would reach y + 1320 and overlap
        // them.
        placeChild(caption, x + 60, y + 660, kCellWidth - 120, look.tile == 11 ? 420 : 660);
        caption.setCaptionAlignment(controls::Label::Alignment::Centre);
        if (const QColor colour = captionColour(look.tile); colour.isValid()) {
            caption.setForeColor(controls::readableText(colour, backColor()));
        }
    }
    Label1[3].setUnderline(true);

    for (const PairLook& pair : kPairs) {
        const TileLook& look = lookOf(pair.tile);
        controls::Frame& frame = Frame1.create(pair.frame, this);
        placeChild(frame, cellLeft(look.column) + 1140, cellTop(look.row), 525, 630);
        controls::OptionButton& plus = Option1.create(pair.plus, QStringLiteral("+"), &frame);
        frame.placeChild(plus, 60, 90, 450, 240);
        controls::OptionButton& minus = Option1.create(pair.minus, QStringLiteral("-"), &frame);
        frame.placeChild(minus, 60, 345, 450, 240);
        // Each pair starts on plus, which selects programA of the tile's entry.
        plus.setValue(true);
    }
    // Tile 11's pair stands on the window itself, under the caption: a group of its own.
    const TileLook& orbexFilter = lookOf(11);
    const int x = cellLeft(orbexFilter.column);
    const int y = cellTop(orbexFilter.row);
    controls::OptionButton& lista = Option1.create(0, QStringLiteral("lista"), this);
    placeChild(lista, x + 150, y + 1095, 735, 240);
    controls::OptionButton& file = Option1.create(1, QStringLiteral("file"), this);
    placeChild(file, x + 900, y + 1095, 630, 240);
    lista.setValue(true);

    // Connected once all the controls exist. Option1_Click reads options 8 to 11 whichever button
    // was clicked, so a Click arriving while the first pair is being set up would find 10 and 11
    // not yet created.
    Picture1.connect(&controls::PictureBox::DblClick, [this](int i) { Picture1_DblClick(i); });
    Label1.connect(&controls::Label::DblClick, [this](int i) { Label1_DblClick(i); });
    Option1.connect(&controls::OptionButton::Click, [this](int i) { Option1_Click(i); });
}

void Form1::buildButtonsAndPanel() {
    const int x = cellLeft(3);
    const int y = cellTop(3);
    Command3D2.setCaption(QStringLiteral("File műveletek"));
    Command3D2.setForeColor(bgr(0x00FF0000));
    placeChild(Command3D2, x + 120, y + 120, 2340, 495);
    SSCommand1.setCaption(QStringLiteral("Plenvox"));
    SSCommand1.setForeColor(bgr(0x00008000));
    placeChild(SSCommand1, x + 2580, y + 120, 2340, 495);
    Command3D1.setCaption(QStringLiteral("Kilépés"));
    Command3D1.setForeColor(bgr(0x000000FF));
    placeChild(Command3D1, x + 1350, y + 780, 2340, 495);
    connect(&Command3D1, &controls::Button3D::Click, this, &Form1::Command3D1_Click);
    connect(&Command3D2, &controls::Button3D::Click, this, &Form1::Command3D2_Click);
    connect(&SSCommand1, &controls::Button3D::Click, this, &Form1::SSCommand1_Click);

    placeChild(Panel3D1, 0, 0, 6000, 2520);
    const QColor window = QApplication::palette().color(QPalette::Base);
    for (controls::Label* label : {&Label2, &Label3}) {
        label->setBorder(true);
        label->setCaptionAlignment(controls::Label::Alignment::Centre);
        label->setBackColor(window);
    }
    Panel3D1.placeChild(Label2, 120, 120, 5760, 1320);
    Label2.setForeColor(bgr(0x00FF0000));
    Panel3D1.placeChild(Label3, 120, 1560, 5760, 840);
    Label3.setForeColor(bgr(0x00808080));
    // The panel is constructed with the window's members, before the tiles, so the tiles would be
    // stacked above it; raising it puts the notice in front.
    Panel3D1.raise();
    // The two labels cover most of the panel, so they are connected as well as the panel itself,
    // and a click on any of the three hides the notice.
    connect(&Label2, &controls::Label::Click, this, &Form1::Label2_Click);
    connect(&Label3, &controls::Label::Click, this, &Form1::Label3_Click);
    connect(&Panel3D1, &controls::Panel3D::Click, this, &Form1::Panel3D1_Click);
}

void Form1::Form_Load() {
    // 1. A blank in the program folder's path: told once, and the start-up goes on.
    if (installDir_.contains(QLatin1Char(' '))) {
        desktop_.messageBox(
            QStringLiteral("   A telepítési mappa *space* (szóköz) karaktert tartalmaz,\r"
                           "ezért az Online frissítés nem fog működni (minden más igen)!"),
            platform::MsgIcon::Information, platform::MsgButtons::Ok,
            QStringLiteral("Kesmar-Soft/2014"));
    }
    // 2.
    Label2.setToolTip(QStringLiteral(" Klikkelésre eltűnik! "));
    // 3. A second copy says so and ends before its window is shown.
    singleCopy_ = std::make_unique<platform::SingleCopy>(exeName_, lockDir_);
    // The lock is held in a member so that it lives as long as the window. It is tried before the
    // notice texts are set and the window is centred, as a second copy needs neither.
    if (!singleCopy_->acquire()) {
        desktop_.messageBox(exeName_ + QStringLiteral(" márt fut ! "),
                            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, std::nullopt);
        desktop_.endProgram();
        // endProgram can come back to this point, so the return is what keeps a second copy from
        // running the remaining steps.
        return;
    }
    // 4.
    common::kozepre(*this);
    // 5. Centred on the window's outer size, as Windows measures it.
    const int panelWidth = controls::pixelsToTwips(Panel3D1.width());
    const int panelHeight = controls::pixelsToTwips(Panel3D1.height());
    // Half of the difference goes on each side: a panel 6000 twips wide in a window of 10440
    // starts at 2220. The size is read back from pixels, so it can differ slightly from the twips
    // it was placed with.
    controls::place(Panel3D1, (widthTwips() - panelWidth) / 2, (heightTwips() - panelHeight) / 2,
                    panelWidth, panelHeight);
    // 6.
    Label2.setCaption(kNotice);
    Label3.setCaption(kDistributor);
}

void Form1::Form_Paint(QPainter& painter) {
    kepkeret(*this, painter);
}

void Form1::startTile(int tile) {
    // Refilled on every double-click, so the entry follows the options as they stand now. An index
    // with no button counts as not selected, which chooses programB.
    programtabla = fillProgramtabla(
        [this](int option) { return Option1.contains(option) && Option1[option].value(); });
    const int entry = tile + 1;
    // The range is tested before the array is indexed; an entry without a program is ignored
    // silently.
    if (entry < 0 || entry >= kProgramtablaSize || programtabla[entry].isEmpty()) {
        return;
    }
    // Drops the leading backslash, as startProgram expects a bare file name. Tile 3 with option 8
    // selected leads to entry 4, "\tolpa.exe", and starts "tolpa.exe".
    startProgram(programtabla[entry].mid(1));
}

void Form1::startProgram(const QString& fileName) {
    // The folder and the table's file name; on this system "x.exe" starts "x" when only that
    // exists. A start that fails is ignored.
    const QString path =
        platform::resolveProgramFile(platform::findCaseInsensitive(installDir_, fileName));
    desktop_.startProgram(path);
}

void Form1::Picture1_DblClick(int index) {
    startTile(index);
}

void Form1::Label1_DblClick(int index) {
    startTile(index);
}

void Form1::Option1_Click(int index) {
    // Tiles 12, 14 and 15 take their caption from the button that was clicked: the odd index is
    // the plus of its pair, the even one the minus.
    switch (index) {
        case 2:
            Label1[12].setCaption(QStringLiteral("Tapadás nélküli  hibás kulcs"));
            break;
        case 3:
            Label1[12].setCaption(QStringLiteral("1,2,3,4 hibás kulcsok"));
            break;
        case 4:
            Label1[14].setCaption(QStringLiteral("Tulfogásos tapadás nélküli kulcs"));
            break;
        case 5:
            Label1[14].setCaption(QStringLiteral("Tulfogásos 1,2,3,4 hibás kulcs"));
            break;
        case 6:
            Label1[15].setCaption(QStringLiteral("Alulfogásos tapadás nélküli kulcs"));
            break;
        case 7:
            Label1[15].setCaption(QStringLiteral("Alulfogásos 1,2,3,4 hibás kulcs"));
            break;
        default:
            break;
    }
    // Tiles 3 and 5 go by the state of their buttons instead, so these captions are set again on a
    // click of any option, even one of another tile. If neither button of a pair is selected, the
    // caption stays as it was.
    if (Option1[8].value()) {
        Label1[3].setCaption(QStringLiteral("Nyerőszámok behelyette- sítése"));
    } else if (Option1[9].value()) {
        Label1[3].setCaption(QStringLiteral("Csoportosított kulcsok számcseréje"));
    }
    if (Option1[10].value()) {
        Label1[5].setCaption(QStringLiteral("Tetszőleges kulcs kiértékelés"));
    } else if (Option1[11].value()) {
        Label1[5].setCaption(QStringLiteral("LOTTÓ kulcs kiértékelés"));
    }
}

void Form1::Command3D1_Click() {
    desktop_.endProgram();
}

void Form1::Command3D2_Click() {
    // A fixed name that bypasses the program table, so the options have no influence and
    // programtabla keeps what the last double-click put there.
    startProgram(QStringLiteral("kovrim.exe"));
}

void Form1::SSCommand1_Click() {
    startProgram(QStringLiteral("Plenvox.exe"));
}

void Form1::Label2_Click() {
    // Nothing in this class shows the panel again, so the notice stays away until the program is
    // next started.
    Panel3D1.hide();
}

void Form1::Label3_Click() {
    Panel3D1.hide();
}

void Form1::Panel3D1_Click() {
    Panel3D1.hide();
}

}  // namespace zendra
