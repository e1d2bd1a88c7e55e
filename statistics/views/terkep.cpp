#include "statistics/views/terkep.h"

#include "common/gui/nyeroszam.h"
#include "controls/twips.h"
#include "statistics/main/orbex.h"
#include "statistics/views/core/drawmap.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStyle>

namespace orbex {

terkep::terkep(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Húzások eloszlása"));
    setCloseAction(CloseAction::Unload);
    setBackColor(QColor(192, 192, 192));
    setSizeTwips(6300, 5400);
    setPositionTwips(1200, 900);

    // The marks stand under the column numbers only in a font of one width.
    // The headings place their digits with blanks, as drawn in the window's font; the map takes
    // a font of one width, spaced so that every mark is as wide as a heading digit.
    const QFont heading = font();
    const QFontMetricsF headingMetrics(heading);
    const qreal digit = headingMetrics.horizontalAdvance(u'0');
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    fixed.setPointSize(8);
    fixed.setLetterSpacing(QFont::AbsoluteSpacing,
                           digit - QFontMetricsF(fixed).horizontalAdvance(u'0'));

    const QString units = QStringLiteral("       12345678901234567890123456789012345");
    const QString tens =
        QStringLiteral("                       1                2               3");
    struct Heading {
        controls::ControlArray<controls::Label>* array;
        int index;
        const QString* caption;
        int top;
    };
    const Heading headings[] = {
        {&Label2, 1, &tens, 60},
        {&Label1, 1, &units, 300},
        {&Label1, 0, &units, 4020},
        {&Label2, 0, &tens, 4260},
    };
    for (const Heading& h : headings) {
        controls::Label& label = h.array->create(h.index, this);
        placeChild(label, 60, h.top, 5400, 240);
        label.setFont(heading);
        label.setForeColor(QColor(0, 0, 255));
        label.setCaption(*h.caption);
    }

    placeChild(List1, 60, 540, 5460, 3450);
    List1.setFont(fixed);
    // Number 1 stands after seven blanks of the headings and after five places of the map.
    const int shift = List1.frameWidth() +
                      List1.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &List1) +
                      1 + static_cast<int>(5 * digit - 7 * headingMetrics.horizontalAdvance(u' '));
    for (controls::ControlArray<controls::Label>* array : {&Label1, &Label2}) {
        array->forEach(
            [shift](int, controls::Label& label) { label.move(label.x() + shift, label.y()); });
    }
    List1.setSorted(false);

    placeChild(Kilep, 5580, 540, 600, 375);
    Kilep.setCaption(QStringLiteral("Kilép"));
    Kilep.setForeColor(QColor(255, 0, 0));

    connect(&Kilep, &controls::Button3D::Click, this, &terkep::Kilep_Click);
    connect(&List1, &controls::ListBox::DblClick, this, &terkep::List1_DblClick);
    connect(&List1, &controls::ListBox::KeyPress, this, &terkep::List1_KeyPress);
}

void terkep::Form_Load() {
    List1.addItems(drawMapLines(app_.folder().programFile(QStringLiteral("orbex.txt"))));
    List1.setTopIndex(List1.count() - 15);
}

void terkep::Form_DblClick() {
    app_.nyeroszamForm().showModal(app_.desktop());
}

void terkep::List1_DblClick() {
    app_.nyeroszamForm().showModal(app_.desktop());
}

void terkep::Kilep_Click() {
    unload();
}

void terkep::List1_KeyPress(QChar key) {
    app_.listKeyPress(List1, key);
}

}  // namespace orbex
