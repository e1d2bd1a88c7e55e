#include "statistics/views/kihagy.h"

#include "common/core/draws.h"
#include "common/kozepre.h"
#include "controls/columns.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/kihagy.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace orbex {

namespace {

using controls::bgr;

const QColor kBlue = bgr(0x00FF0000);
const QColor kRed = bgr(0x000000FF);

}  // namespace

kihagy::kihagy(Orbex& app) : app_(app) {
    setCaption(QStringLiteral(" Maximális kihagyások") + QString(30, QChar(u' ')) +
               QStringLiteral("Kesmar-Soft/2010"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(9900, 5865);

    // Each left edge is the previous one plus its width and a gap of 120 twips: 120 + 2295 + 120
    // gives 2535. Widening a list means moving those to its right.
    const struct {
        controls::Label* heading;
        controls::ListBox* list;
        int left, width;
        bool sorted;
        const char* caption;
    } columns[] = {
        {&Label1, &List1, 120, 2295, true, "Max kihagyás, szám, kih.-vége"},
        {&Label2, &List2, 2535, 2295, true, "Húzás, kihagyás, szám"},
        {&Label3, &List3, 4950, 1695, false, "Kihagyás, hányszor"},
        {&Label4, &List4, 6765, 2895, false, "Szám, max kihagy. jelen. kihagy."},
    };
    for (const auto& c : columns) {
        // Two lines high: the longer headings wrap within the width of their lists.
        placeChild(*c.heading, c.left, 60, c.width, 420);
        c.heading->setCaption(QString::fromUtf8(c.caption));
        c.heading->setForeColor(kBlue);
        c.heading->setCaptionAlignment(controls::Label::Alignment::Centre);
        placeChild(*c.list, c.left, 540, c.width, 4155);
        c.list->setSorted(c.sorted);
        // Fields padded with blanks stand in columns only in a font of one width.
        c.list->setFont(controls::fixedPitchFont(font()));
        // The list pointer is captured by value: c belongs to a local table that is gone once the
        // constructor returns, while the list is a member of the window.
        connect(c.list, &controls::ListBox::KeyPress, this,
                [this, list = c.list](QChar key) { List_KeyPress(*list, key); });
    }

    placeChild(Command3D1, 2535, 4905, 1695, 420);
    Command3D1.setCaption(QStringLiteral("Kezdés"));
    Command3D1.setForeColor(kBlue);
    placeChild(Command3D2, 5670, 4905, 1695, 420);
    Command3D2.setCaption(QStringLiteral("Vége"));
    Command3D2.setForeColor(kRed);
    connect(&Command3D1, &controls::Button3D::Click, this, &kihagy::Command3D1_Click);
    connect(&Command3D2, &controls::Button3D::Click, this, &kihagy::Command3D2_Click);
}

void kihagy::Form_Load() {
    common::kozepre(*this);
}

QString kihagy::kitolt(const QString& text, int n) const {
    // Measured in the lists' font, so that the lines, and the files saved from them, are the
    // same on every machine.
    const QFontMetrics metrics(List1.font());
    // List1 can stand for all four lists because each gets the same font. Text already as wide as
    // the target comes back unchanged; in a fixed-pitch font with n = 4, "17" gets two blanks.
    const int target = metrics.horizontalAdvance(QString(n, QChar(u'6')));
    QString padded = text;
    // A font whose blank has no width could never reach the target.
    for (int guard = 0; guard < 4 * n + 8 && metrics.horizontalAdvance(padded) < target; ++guard) {
        padded.prepend(QChar(u' '));
    }
    return padded;
}

void kihagy::Command3D1_Click() {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    List1.clear();
    List2.clear();

    QStringList records;
    common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), records);
    const SkipTables tables = computeSkips(records);

    // Serials repeat seven times a draw: each padding is measured once. In a font of one
    // width, a text of blanks and digits needs as many blanks as any other of its length, so
    // the 10 000 serials of a long archive are measured once for each length.
    QHash<QString, QString> measured;
    QHash<int, int> blanksByLength;
    const bool onePitch = QFontInfo(List1.font()).fixedPitch();
    const Kitolt pad = [this, &measured, &blanksByLength, onePitch](const QString& text, int n) {
        const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
            return ch == u' ' || (ch >= u'0' && ch <= u'9');
        });
        if (onePitch && plain && n >= 0 && n < 1000) {
            const int key = static_cast<int>(text.size()) * 1000 + n;
            auto it = blanksByLength.constFind(key);
            if (it == blanksByLength.constEnd()) {
                it = blanksByLength.insert(key,
                                           static_cast<int>(kitolt(text, n).size() - text.size()));
            }
            return QString(*it, QChar(u' ')) + text;
        }
        const QString key = QString::number(n) + QChar(u'|') + text;
        auto it = measured.constFind(key);
        if (it == measured.constEnd()) {
            it = measured.insert(key, kitolt(text, n));
        }
        return *it;
    };

    const int width = skipFieldWidth(tables);
    SkipLineMaker maker(width, pad);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(tables.skips.size()));
    for (const Skip& skip : tables.skips) {
        lines.append(maker.line(skip));
    }
    List1.setItems(lines);
    List1.setTopIndex(List1.count() - 1);

    QStringList bySerial;
    bySerial.reserve(List1.count());
    for (const QString& line : List1.items()) {
        bySerial.append(serialLine(line, width));
    }
    List2.setItems(bySerial);
    List2.setTopIndex(List2.count() - 1);

    List3.setItems(skipCountLines(tables, pad));
    List4.setItems(numberLines(tables, app_.huzasdb, pad));
    desktop.setBusy(false);
}

void kihagy::Command3D2_Click() {
    unload();
}

void kihagy::List_KeyPress(controls::ListBox& list, QChar key) {
    app_.listKeyPress(list, key);
}

}  // namespace orbex
