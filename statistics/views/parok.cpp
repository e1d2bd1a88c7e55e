/*
 * Shows pair statistics from tables held in app_ and answers queries on them. Form_Load fills
 * List1 to List4, and two queries work on those filled lists rather than on the tables: the search
 * for one number's pairs reads List1, and the search by last draw walks List4. List7 and its
 * counter Label4 are shared by the never-drawn pairs and the life path, so whichever ran last is
 * what they show. Only the life path reads the draw file.
 */
#include "statistics/views/parok.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "common/nyeroszam.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/parok.h"

#include <QPainter>
#include <QPixmap>

namespace orbex {

namespace {

using controls::bgr;

// The lowest byte is red and the third one blue, the reverse of the usual RGB notation: 0x00FF0000
// is blue here.
const QColor kYellow = bgr(0x0000FFFF);
const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);

// Two linked balls: a drawn pair.
QPixmap pairIcon(int size) {
    QPixmap icon(size, size);
    icon.fill(bgr(0x00C0C0C0));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const int d = size / 2;
    // The line goes first so that the balls cover its ends. With size 40, d is 20 and the line
    // runs from 12 to 28, the centres of the two balls, which leaves only the short piece between
    // them visible.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(size / 4 + 2, size / 4 + 2, size - size / 4 - 2, size - size / 4 - 2);
    painter.setBrush(QColor(0xC0, 0, 0));
    painter.drawEllipse(2, 2, d, d);
    painter.setBrush(QColor(0, 0, 0xC0));
    painter.drawEllipse(size - d - 2, size - d - 2, d, d);
    return icon;
}

}  // namespace

parok::parok(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Számpárok gyakorisága"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(9135, 6555);
    setPositionTwips(270, 465);
    setBackColor(bgr(0x00C0C0C0));

    const struct {
        controls::ListBox* list;
        int left, top, width, height;
        bool sorted;
        const char* tip;
    } lists[] = {
        {&List1, 120, 480, 1815, 2595, true, " Hányszor melyik pár "},
        {&List2, 2220, 480, 1875, 2595, true, " Melyik pár, hányszor, mikor utóljára "},
        {&List3, 4440, 480, 1395, 2595, false, "  Gyakoriság hányszor "},
        {&List5, 6120, 480, 1395, 2595, true, " Melyik pár, hányszor"},
        {&List6, 7620, 480, 1395, 2595, true, " Hányszor, melyik pár"},
        {&List4, 2100, 3720, 1995, 2595, true, " Utóljára melyik hányszor "},
        {&List7, 4380, 3720, 1515, 2595, false, ""},
    };
    for (const auto& l : lists) {
        placeChild(*l.list, l.left, l.top, l.width, l.height);
        l.list->setSorted(l.sorted);
        l.list->setToolTip(QString::fromUtf8(l.tip));
        l.list->setKeepItemsWhole(true);
        connect(l.list, &controls::ListBox::KeyPress, this,
                [this, list = l.list](QChar key) { List_KeyPress(*list, key); });
    }

    // The yellow headers stand directly above their lists.
    const struct {
        controls::Label* label;
        const controls::ListBox* list;
        const char* caption;
    } headers[] = {
        {&Label1.create(0, this), &List1, "hányszor melyik"},
        {&Label1.create(1, this), &List2, "melyik hányszor"},
        {&Label3, &List3, "gyakoriság"},
        {&Label1.create(2, this), &List4, "utóljára melyik"},
        {&Label1.create(3, this), &List7, "számpár húzása"},
    };
    for (const auto& h : headers) {
        // The position is read back from the list, so the lists must be placed before this loop. A
        // header starts 330 twips above its list and is 255 high, which leaves a gap of 75.
        const QRect g = h.list->geometry();
        placeChild(*h.label, controls::pixelsToTwips(g.x()), controls::pixelsToTwips(g.y()) - 330,
                   controls::pixelsToTwips(g.width()), 255);
        h.label->setCaption(QString::fromUtf8(h.caption));
        h.label->setBackColor(kYellow);
        h.label->setBorder(true);
        h.label->setCaptionAlignment(controls::Label::Alignment::Centre);
        // A caption that wraps in our font grows upwards, still ending above its list.
        const int needed = h.label->heightForWidth(h.label->width());
        // QRect::bottom() is the last row inside the label, hence the + 1. A label at y 100 with
        // height 17 has its bottom at 116; if it needs 34, it moves to 117 - 34 = 83 and still
        // ends at 116.
        if (needed > h.label->height()) {
            h.label->setGeometry(h.label->x(), h.label->geometry().bottom() + 1 - needed,
                                 h.label->width(), needed);
        }
    }

    // Label2 shows how many pairs the search for one number found; Label4 shows the count that
    // belongs to List7.
    placeChild(Label2, 7380, 120, 375, 315);
    placeChild(Label4, 6510, 4755, 435, 315);
    for (controls::Label* label : {&Label2, &Label4}) {
        label->setBorder(true);
        label->setCaptionAlignment(controls::Label::Alignment::Centre);
    }
    Label2.setBackColor(palette().color(QPalette::Base));

    // Text1 feeds the pair search, Text4 the search in List4, and Text2 with Text3 the two numbers
    // of the life path.
    placeChild(Text1, 7110, 3645, 435, 315);
    Text1.setToolTip(QStringLiteral("A pár főtagja."));
    placeChild(Text4, 915, 4275, 435, 315);
    placeChild(Text2, 6150, 5355, 435, 315);
    placeChild(Text3, 6810, 5355, 435, 315);
    for (controls::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) {
        connect(box, &controls::TextBox::DblClick, this, [box] { box->clear(); });
    }

    const struct {
        controls::Button3D* button;
        int left, top, width, height;
        const char* caption;
        const char* tip;
        QColor color;
    } buttons[] = {
        {&Command3D2, 7680, 3600, 1275, 375, "Pár keres", " A párkeresés indítása ", QColor()},
        {&Command3D7, 6120, 4140, 1215, 375, "Húzatlanok", "", kBlue},
        {&Command3D3, 7680, 4140, 1275, 375, "print screen", " Nyomtatás", QColor()},
        {&Command3D5, 540, 4800, 1155, 375, "Keres", "", QColor()},
        {&Command3D6, 540, 5280, 1155, 375, "Következő", "", QColor()},
        {&Command3D4, 6060, 5820, 1275, 375, "Életút", "", QColor()},
        {&Command3D1, 7680, 5820, 1275, 375, "Kilép", "", kRed},
    };
    for (const auto& b : buttons) {
        placeChild(*b.button, b.left, b.top, b.width, b.height);
        b.button->setCaption(QString::fromUtf8(b.caption));
        b.button->setToolTip(QString::fromUtf8(b.tip));
        // A default-constructed QColor is invalid and marks a button that keeps its normal text
        // colour.
        if (b.color.isValid()) {
            b.button->setForeColor(b.color);
        }
    }

    placeChild(Picture1, 7920, 4800, 795, 735);
    Picture1.setPicture(pairIcon(controls::twips(600)));

    using B = controls::Button3D;
    connect(&Command3D1, &B::Click, this, &parok::Command3D1_Click);
    connect(&Command3D2, &B::Click, this, &parok::Command3D2_Click);
    connect(&Command3D3, &B::Click, this, &parok::Command3D3_Click);
    connect(&Command3D4, &B::Click, this, &parok::Command3D4_Click);
    connect(&Command3D5, &B::Click, this, &parok::Command3D5_Click);
    connect(&Command3D6, &B::Click, this, &parok::Command3D6_Click);
    connect(&Command3D7, &B::Click, this, &parok::Command3D7_Click);

    growToShowChildren();
}

// The distribution is counted once per run; a window loaded again after its close box builds
// the same lists from the unchanged pair tables.
void parok::Form_Load() {
    // The flag lives in app_ and so outlasts this window. While it is 1, pargyak is reused as it
    // stands: a change to pardb during the run would reach the pair lists on the next load but not
    // List3, unless parkesz is reset too.
    if (app_.parkesz != 1) {
        countPairDistribution(app_.pardb, app_.pargyak);
        app_.parkesz = 1;
    }
    const PairItems items = pairItems(app_.pardb, app_.parutolso);
    List1.setItems(items.List1);
    List2.setItems(items.List2);
    List4.setItems(items.List4);
    List3.setItems(distributionItems(app_.pargyak));
}

void parok::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

void parok::Command3D2_Click() {
    List5.clear();
    List6.clear();
    const double v = common::ertek(Text1.text());
    // An empty result is shown for zero or a number above 35, since both lists were cleared before
    // the check.
    if (v == 0 || v > 35) {
        return;
    }
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    // The search reads the lines shown in List1, so it depends on Form_Load having run and on the
    // line format that pairItems produces.
    const PairsOfNumber found = pairsOfNumber(List1.items(), v);
    List5.setItems(found.List5);
    List6.setItems(found.List6);
    Label2.setCaption(common::szamszoveg(found.found));
    desktop.setBusy(false);
}

// Searches List4 from the given row on. The rows come from the list itself, not from pairItems,
// because the result is used as an index into the list in its displayed order.
void parok::findInLastList(int from) {
    if (!common::isNumeric(Text4.text())) {
        return;
    }
    const int found = findPairInLastList(List4.items(), common::ertek(Text4.text()), from);
    // A negative result means no match; the selection then stays, so a further "Következő" starts
    // from the same row.
    if (found >= 0) {
        List4.setListIndex(found);
        List4.setTopIndex(found);
    }
}

void parok::Command3D5_Click() {
    findInLastList(0);
}

void parok::Command3D6_Click() {
    // Continues after the selected row, including one the user picked by hand: with row 7 selected
    // the search starts at 8. With the last row selected, the start passed on is one past the end.
    findInLastList(List4.listIndex() + 1);
}

void parok::Command3D7_Click() {
    List7.setItems(neverDrawnPairs(app_.pardb));
    Label4.setCaption(QString::number(List7.count()));
}

void parok::Command3D4_Click() {
    const double a = common::ertek(Text2.text());
    const double b = common::ertek(Text3.text());
    // The range check also protects the conversion in whole below: casting a double that does not
    // fit into an int is undefined behaviour, and here both values are already between 1 and 35.
    if (a < 1 || a > 35 || b < 1 || b > 35 || a == b) {
        return;
    }
    QStringList records;
    // Start made the file; should it be gone, the window keeps what it shows.
    if (!common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), records)) {
        return;
    }
    // The numbers of a draw are whole, so a box holding 7.5 matches nothing.
    const auto whole = [](double x) { return x == static_cast<int>(x) ? static_cast<int>(x) : -1; };
    // Boxes holding 7.5 and 12 are passed on as -1 and 12.
    const PairLifePath path = pairLifePath(records, whole(a), whole(b));
    List7.setItems(path.lines);
    // Label4 takes the number of draws from the result instead of counting the lines of List7, as
    // Command3D7_Click does.
    Label4.setCaption(QString::number(path.draws));
}

void parok::Command3D3_Click() {
    app_.printOnWhite(*this);
}

void parok::Command3D1_Click() {
    // Hiding leaves the window object alive with its lists and boxes filled, unlike the close box,
    // whose action is Unload.
    hide();
}

void parok::List_KeyPress(controls::ListBox& list, QChar key) {
    app_.listKeyPress(list, key);
}

}  // namespace orbex
