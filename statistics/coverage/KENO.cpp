/*
 * Runs the coverage window: a grid of the numbers 1 to 35 on which draws are analysed and numbers
 * are marked by hand. The analysis buttons read orbex.txt again, pass it to the counting functions
 * and show the result in the grid or in List1. Two state values steer the rest: racsmod tells what
 * the grid captions mean, utolsomuvelet which analysis the spin button repeats. The marks lie in
 * jelolt, with their count in jeloltdb, and are what the key file buttons hand to keys_. Form_Load
 * has to run first, as the captions depend on the positions it reads.
 */
#include "statistics/coverage/KENO.h"

#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "common/nyeroszam.h"
#include "common/outliness.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "statistics/app/orbex.h"
#include "statistics/app/pictures.h"
#include "statistics/coverage/core/keyfile.h"

#include <QFileInfo>
#include <QMouseEvent>

namespace orbex {

// The map of draws, reached by type through the application object.
class terkep;

namespace {

const QColor kDark(64, 64, 64);
const QColor kLight(224, 224, 224);

QString plain(int value) {
    return QString::number(value);
}

}  // namespace

KENO::KENO(Orbex& app)
    : app_(app),
      keys_(app, *this, List2,
            {QStringLiteral("ykulcs.txt"), QStringLiteral("YKULCS.TXT"), 5925, 2854, 50, true}) {
    setCaption(QStringLiteral("Lefedettség"));
    setCloseAction(CloseAction::Unload);
    setBackColor(QColor(192, 192, 192));
    setSizeTwips(8100, 4350);
    // Without tracking, Qt sends move events only while a button is held, and Label3 would not be
    // cleared by plain hovering.
    setMouseTracking(true);
    // Comes after keys_ is constructed, since the tool tips are taken from it.
    layOut();
    connectHandlers();
}

void KENO::layOut() {
    // The grid: numbers from the hidden template's place, one 360-twip step right of it.
    controls::NumberGrid::Layout grid;
    grid.firstLeft = 465 + 360;
    grid.firstTop = 240;
    grid.size = 350;
    grid.pitch = 360;
    grid.foreColor = kDark;
    Command3D2.build(*this, grid, 465, 240);

    Shape1.setParent(this);
    Shape1.setFrameShape(QFrame::Box);
    placeChild(Shape1, 765, 180, 1910, 2630);
    // Parented after the grid was built, the frame would lie on top of it and take its clicks; the
    // same holds for Shape2 and the buttons it surrounds.
    Shape1.lower();

    placeChild(Label3, 90, 240, 330, 315);
    for (controls::Label* label : {&Label1, &Label2, &Label3}) {
        label->setBorder(true);
        label->setCaptionAlignment(controls::Label::Alignment::Centre);
    }

    // The captions are UTF-8 bytes and need fromUtf8 below for their accented letters. All buttons
    // share the height 375, so the table leaves it out.
    const struct {
        controls::Button3D* button;
        const char* caption;
        int left, top, width;
    } buttons[] = {
        {&Command3D1, "Lefedettség", 2850, 240, 1215}, {&Command3D6, "Hányszor", 2850, 660, 1215},
        {&Command3D8, "Átfedés", 2850, 1080, 1215},    {&Command3D4, "Hét", 2850, 1620, 700},
        {&Command3D14, "Létrehoz", 2850, 2340, 855},   {&Command3D15, "Bővít", 3745, 2340, 700},
        {&Command3D16, "Db", 4485, 2340, 450},         {&Command3D17, "?", 4975, 2340, 330},
        {&Command3D5, "Töröl", 825, 3000, 900},        {&Command3D7, "Térkép", 1775, 3000, 900},
        {&Command3D3, "Kilép", 2850, 3000, 900},
    };
    for (const auto& b : buttons) {
        b.button->setParent(this);
        placeChild(*b.button, b.left, b.top, b.width, 375);
        b.button->setCaption(QString::fromUtf8(b.caption));
    }
    Command3D14.setToolTip(keys_.createTip());
    Command3D15.setToolTip(keys_.appendTip());

    Shape2.setParent(this);
    Shape2.setFrameShape(QFrame::Box);
    placeChild(Shape2, 2800, 2290, 2555, 475);
    Shape2.lower();

    placeChild(Text1, 4185, 270, 600, 315);
    placeChild(Spin2, 4815, 270, 240, 315);
    placeChild(Label1, 4185, 690, 870, 315);

    placeChild(Text2, 3600, 1650, 600, 315);
    placeChild(Spin1, 4230, 1650, 240, 315);
    placeChild(Check3D1, 4560, 1680, 240, 255);
    Check3D1.setCaption(QString());
    placeChild(Label2, 4860, 1650, 450, 315);

    placeChild(List1, 5520, 240, 2400, 3135);
    // The rows have a meaningful order of their own, such as number 1 to 35 after the load, which
    // sorting would destroy.
    List1.setSorted(false);
    List2.setParent(this);
}

void KENO::connectHandlers() {
    Command3D2.connect(&controls::Button3D::Click, [this](int index) { Command3D2_Click(index); });
    Command3D2.trackMouse([this](int index) { Command3D2_MouseMove(index); });
    connect(&Command3D1, &controls::Button3D::Click, this, &KENO::Command3D1_Click);
    connect(&Command3D6, &controls::Button3D::Click, this, &KENO::Command3D6_Click);
    connect(&Command3D4, &controls::Button3D::Click, this, &KENO::Command3D4_Click);
    connect(&Command3D8, &controls::Button3D::Click, this, &KENO::Command3D8_Click);
    connect(&Command3D5, &controls::Button3D::Click, this, &KENO::Command3D5_Click);
    connect(&Command3D7, &controls::Button3D::Click, this, &KENO::Command3D7_Click);
    connect(&Command3D3, &controls::Button3D::Click, this, &KENO::Command3D3_Click);
    connect(&Command3D14, &controls::Button3D::Click, this, &KENO::Command3D14_Click);
    connect(&Command3D15, &controls::Button3D::Click, this, &KENO::Command3D15_Click);
    connect(&Command3D16, &controls::Button3D::Click, this, &KENO::Command3D16_Click);
    connect(&Command3D17, &controls::Button3D::Click, this, &KENO::Command3D17_Click);
    connect(&Spin1, &controls::SpinButton::SpinUp, this, &KENO::Spin1_SpinUp);
    connect(&Spin1, &controls::SpinButton::SpinDown, this, &KENO::Spin1_SpinDown);
    connect(&Spin2, &controls::SpinButton::SpinUp, this, &KENO::Spin2_SpinUp);
    connect(&Spin2, &controls::SpinButton::SpinDown, this, &KENO::Spin2_SpinDown);
    connect(&List1, &controls::ListBox::KeyPress, this, &KENO::List1_KeyPress);
    connect(&List2, &controls::ListBox::KeyUp, this, &KENO::List2_KeyUp);
    connect(&List2, &controls::ListBox::DblClick, this, &KENO::List2_DblClick);
    connect(&Text1, &controls::TextBox::DblClick, this, &KENO::Text1_DblClick);
    connect(&Text2, &controls::TextBox::DblClick, this, &KENO::Text2_DblClick);
}

QString KENO::sinceCaption(int number) const {
    // The draws since the number last came up: with huzasdb 1200 and a last position of 1195 the
    // caption is 5, and 0 means the latest draw held it. The number must be 1 to 35, and
    // utolsohuzas filled by Form_Load.
    return plain(app_.huzasdb - utolsohuzas[static_cast<std::size_t>(number)]);
}

QString KENO::numberCaption(int number) const {
    return common::szamszoveg(number) + QStringLiteral(" ");
}

void KENO::Form_Load() {
    common::kozepre(*this);
    // Starts at the last item of the main window's list, so the first use of Command3D4 shows that
    // draw.
    Text2.setText(plain(app_.drawList().count()));
    utolsomuvelet = 1;
    racsmod = 1;
    jelolt.fill(0);
    jeloltdb = 0;

    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    // Has to precede the loop, where both the rows and the captions subtract these positions.
    utolsohuzas = lastDrawPositions(draws);

    QStringList rows;
    for (int i = 1; i <= 35; ++i) {
        Command3D2[i].setToolTip(numberCaption(i));
        rows.append(sinceRow(i, app_.huzasdb - utolsohuzas[static_cast<std::size_t>(i)]));
        Command3D2[i].setCaption(sinceCaption(i));
        Command3D2[i].show();
    }
    List1.setItems(rows);
}

void KENO::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

void KENO::Form_MouseMove() {
    Label3.setCaption(QString());
}

void KENO::mouseMoveEvent(QMouseEvent* event) {
    // Clears the number shown in Label3 only when the pointer is over the bare form; over a grid
    // button Command3D2_MouseMove sets it.
    if (childAt(event->position().toPoint()) == nullptr) {
        Form_MouseMove();
    }
    controls::Form::mouseMoveEvent(event);
}

void KENO::Command3D2_MouseMove(int index) {
    Label3.setCaption(common::szamszoveg(index));
}

void KENO::Form_Paint(QPainter& painter) {
    common::outliness(painter, Spin1, drawWidth());
    common::outliness(painter, Spin2, drawWidth());
}

// Toggles the mark of one number. The flag, the counter and the button's face change together, so
// that Label1 shows the right count.
void KENO::Command3D2_Click(int index) {
    // Keeps an index that is no grid number away from the arrays below.
    if (!Command3D2.isNumber(index)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (jelolt[slot] == 1) {
        QString caption;
        // The mark replaced the caption, so unmarking must rebuild the one the current mode shows:
        // the number itself in mode 4, its count in mode 2, otherwise the draws since it last came
        // up.
        switch (racsmod) {
            case 4:
                caption = numberCaption(index);
                break;
            case 2:
                caption = plain(hanyszordb[slot]);
                break;
            default:
                caption = sinceCaption(index);
                break;
        }
        Command3D2.showCaption(index, caption);
        jelolt[slot] = 0;
        --jeloltdb;
    } else {
        ++jeloltdb;
        Command3D2.showMark(index, programPicture(app_.folder(), QStringLiteral("XX.BMP")));
        jelolt[slot] = 1;
    }
    Label1.setCaption(common::szamszoveg(jeloltdb));
}

void KENO::Command3D1_Click() {
    utolsomuvelet = 1;
    racsmod = 1;
    // Every number starts dark and unmarked; the covered ones are lightened afterwards, so those
    // still dark are the ones left out.
    for (int i = 1; i <= 35; ++i) {
        Command3D2[i].setForeColor(kDark);
        Command3D2.showCaption(i, sinceCaption(i));
        jelolt[static_cast<std::size_t>(i)] = 0;
    }
    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    const std::array<bool, 36> covered =
        coveredNumbers(draws, app_.huzasdb, common::ertek(Text1.text()));
    int leftOut = 0;
    for (int i = 1; i <= 35; ++i) {
        if (covered[static_cast<std::size_t>(i)]) {
            Command3D2[i].setForeColor(kLight);
        } else {
            ++leftOut;
        }
    }
    // Label1 shows how many numbers are left out: 28 covered ones give 7. A later click on the
    // grid replaces this with the count of marks.
    Label1.setCaption(common::szamszoveg(leftOut));
    jelolt.fill(0);
    jeloltdb = 0;
}

void KENO::Command3D6_Click() {
    utolsomuvelet = 2;
    racsmod = 2;
    List1.clear();
    Label1.setCaption(QString());
    jelolt.fill(0);
    jeloltdb = 0;
    double n = common::ertek(Text1.text());
    // The fallback is written back to the field too, so that the text agrees with the counts
    // shown.
    if (n == 0) {
        Text1.setText(QStringLiteral("10"));
        n = 10;
    }
    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    // Kept in a member, because unmarking a number in mode 2 takes its caption from here.
    hanyszordb = drawCounts(draws, app_.huzasdb, n);
    const int limit = countLimit(n);
    for (int i = 1; i <= 35; ++i) {
        const int count = hanyszordb[static_cast<std::size_t>(i)];
        // Strictly above the limit: a count equal to it is shown light.
        Command3D2[i].setForeColor(count > limit ? kDark : kLight);
        Command3D2.showCaption(i, plain(count));
    }
}

// Marks the numbers of the draw whose place in the main window's list stands in Text2. It leaves
// utolsomuvelet alone, so Spin2 goes on repeating the last analysis.
void KENO::Command3D4_Click() {
    racsmod = 4;
    controls::ListBox& draws = app_.drawList();
    app_.listadb = draws.count();
    // With Check3D1 off, each draw starts from a clean grid. With it on, the earlier marks stay
    // and the draws add up.
    if (Check3D1.value() == 0) {
        jelolt.fill(0);
        for (int i = 1; i <= 35; ++i) {
            Command3D2[i].setForeColor(kLight);
            Command3D2.showCaption(i, numberCaption(i));
        }
    }
    double w = common::ertek(Text2.text());
    if (w < 1) {
        w = 1;
        Text2.setText(common::szamszoveg(1));
    }
    // Comes after the lower bound on purpose: an empty list brings w to 0, which makes item -1,
    // and the range check below then skips the marking.
    if (w > app_.listadb) {
        w = app_.listadb;
        Text2.setText(common::szamszoveg(app_.listadb));
    }
    // The field counts from 1, the list box from 0: 1 in Text2 is item 0.
    const int item = common::toInt(w - 1);
    if (item >= 0 && item < draws.count()) {
        const common::Huzas draw = common::readHuzassor(draws.item(item));
        for (int n : draw.numbers) {
            if (Command3D2.isNumber(n)) {
                Command3D2.showMark(n, programPicture(app_.folder(), QStringLiteral("xx.bmp")));
                jelolt[static_cast<std::size_t>(n)] = 1;
            }
        }
    }
    // Recounted from the flags, because the loop above sets them without touching jeloltdb. A
    // number found in two collected draws counts once: 3 and 8, then 8 and 12, make three.
    const int marked = static_cast<int>(countMarked().size());
    Label2.setCaption(plain(marked));
    Label1.setCaption(plain(marked));
}

// Lists the overlaps in List1 and leaves the grid alone. As racsmod is not changed either,
// unmarking a number still restores the caption of the earlier mode.
void KENO::Command3D8_Click() {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    utolsomuvelet = 3;
    List1.clear();
    double k = common::ertek(Text1.text());
    // Anything below 2 is raised to 2, in the field as well.
    if (k < 2) {
        Text1.setText(QStringLiteral("2"));
        k = 2;
    }
    const std::vector<common::Huzas> draws =
        readWorkingDraws(app_.folder().programFile(QStringLiteral("orbex.txt")));
    // A window longer than the file has no room anyway.
    const double longest = static_cast<double>(draws.size()) + 1;
    // The cap is applied while k is still a double, so a huge entry is cut before it becomes an
    // int: with 500 draws, 9000 is passed on as 501.
    List1.setItems(overlapRows(draws, common::toInt(k > longest ? longest : k)));
    desktop.setBusy(false);
}

void KENO::Command3D5_Click() {
    Label1.setCaption(QString());
    Label2.setCaption(QString());
    Label3.setCaption(QString());
    for (int i = 1; i <= 35; ++i) {
        Command3D2[i].setForeColor(kLight);
        Command3D2.showCaption(i, numberCaption(i));
    }
    jelolt.fill(0);
    jeloltdb = 0;
}

void KENO::Command3D7_Click() {
    app_.showModal<terkep>();
}

// Saves the rows of List1 to huzas.txt and hides the window, whether or not the save succeeded.
void KENO::Command3D3_Click() {
    const QString path = app_.folder().programFile(QStringLiteral("huzas.txt"));
    // Done before the writer opens the file, so that attributes left on an earlier copy do not
    // stand in the way.
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path);
    for (const QString& item : List1.items()) {
        writer.writeQuoted(item);
    }
    if (!writer.commit()) {
        app_.desktop().messageBox(markingSaveFailedMessage(QFileInfo(path).fileName()),
                                  platform::MsgIcon::Critical, platform::MsgButtons::Ok,
                                  QStringLiteral("Kesmar-Soft/2010"));
    }
    // Hidden, not unloaded: the same window with its marks comes back at the next show, and
    // Form_Load does not run again. Closing the form itself unloads it.
    hide();
}

// Lists the marked numbers from the flags and brings jeloltdb into line with them. The key file
// buttons go through here, so they work from the flags and not from a running count.
std::vector<int> KENO::countMarked() {
    std::vector<int> numbers = flaggedNumbers(jelolt);
    jeloltdb = static_cast<int>(numbers.size());
    return numbers;
}

void KENO::Command3D14_Click() {
    keys_.create(countMarked());
}

void KENO::Command3D15_Click() {
    keys_.append(countMarked());
}

void KENO::Command3D16_Click() {
    keys_.count();
}

void KENO::Command3D17_Click() {
    keys_.show();
}

void KENO::List2_KeyUp(int key) {
    keys_.viewerKeyUp(key);
}

void KENO::List2_DblClick() {
    keys_.viewerDblClick();
}

// Repeats the last analysis after Spin2 has changed Text1. The value 1 set by Form_Load falls
// under default, so the first spin runs the coverage.
void KENO::rerunLast() {
    switch (utolsomuvelet) {
        case 2:
            Command3D6_Click();
            return;
        case 3:
            Command3D8_Click();
            return;
        default:
            Command3D1_Click();
            return;
    }
}

void KENO::Spin1_SpinUp() {
    Text2.setText(common::szamszoveg(common::ertek(Text2.text()) + 1));
    // Turned off before the call, so stepping up shows the next draw alone. Stepping down leaves
    // the box as it is, and with it on the marks add up.
    Check3D1.setValue(0);
    Command3D4_Click();
}

void KENO::Spin1_SpinDown() {
    // May go below 1 here; Command3D4_Click brings it back into range and corrects the field.
    Text2.setText(common::szamszoveg(common::ertek(Text2.text()) - 1));
    Command3D4_Click();
}

void KENO::Spin2_SpinUp() {
    Text1.setText(common::szamszoveg(common::ertek(Text1.text()) + 1));
    rerunLast();
}

void KENO::Spin2_SpinDown() {
    double v = common::ertek(Text1.text()) - 1;
    // Stops at 2: from 3 the step gives 2, and from 2 it gives 2 again, with the analysis still
    // rerun.
    if (v < 2) {
        v = 2;
    }
    Text1.setText(common::szamszoveg(v));
    rerunLast();
}

void KENO::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

}  // namespace orbex
