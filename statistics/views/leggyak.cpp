/*
 * Takes a number of draws from Text1 and fills six lists with the result of one lookBackLists
 * call. The constructor lays out the controls and sends key presses from the lists to the handler
 * shared through app_. Nothing is computed until Command1_Click, which reads the draw file afresh
 * on each run with a nonzero count and then replaces the contents of the six lists together.
 */
#include "statistics/views/leggyak.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "platform/core/desktop.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/leggyak.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace orbex {

namespace {

// Three balls counted backwards: the window's own icon.
QIcon lookBackIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(0xC0, 0, 0), QColor(0, 0x80, 0), QColor(0, 0, 0xC0)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(colours[i]);
        // Each ball is 12 wide and sits 9 to the right of and 7 above the one before: the corners
        // are (2, 18), (11, 11) and (20, 4), so the last one ends exactly at the right edge, 32.
        painter.drawEllipse(2 + i * 9, 18 - i * 7, 12, 12);
    }
    return QIcon(icon);
}

}  // namespace

leggyak::leggyak(Orbex& app) : app_(app) {
    setCaption(QStringLiteral(" Visszamenőleg: számok, párok, triádok. Kesmar-Soft"));
    setCloseAction(CloseAction::Unload);
    setSizeTwips(5940, 5685);
    setPositionTwips(2055, 2280);
    setWindowIcon(lookBackIcon());

    const struct {
        controls::ListBox* list;
        int left, top, width;
        bool sorted;
    } lists[] = {
        {&List5, 203, 195, 1140, false},  {&List6, 203, 2620, 1140, true},
        {&List1, 1605, 195, 1935, false}, {&List2, 1605, 2620, 1935, true},
        {&List3, 3803, 195, 1935, false}, {&List4, 3803, 2620, 1935, true},
    };
    for (const auto& l : lists) {
        placeChild(*l.list, l.left, l.top, l.width, 2205);
        l.list->setSorted(l.sorted);
        // The lambda copies the list pointer, because the table that l refers to is gone once the
        // constructor returns.
        connect(l.list, &controls::ListBox::KeyPress, this,
                [this, list = l.list](QChar key) { List_KeyPress(*list, key); });
    }

    placeChild(Label1, 200, 5205, 1620, 255);
    Label1.setCaption(QStringLiteral("Visszamenőleg :"));
    placeChild(Text1, 1841, 5175, 735, 285);
    connect(&Text1, &controls::TextBox::DblClick, this, [this] { Text1.clear(); });

    // The buttons are members as well as children: they are destroyed before the base class of the
    // window, so the parent never deletes them itself.
    Command1.setParent(this);
    Command2.setParent(this);
    placeChild(Command1, 2884, 5085, 1155, 405);
    placeChild(Command2, 4339, 5085, 1155, 405);
    Command1.setText(QStringLiteral("Kezdés"));
    Command2.setText(QStringLiteral("Kilép"));
    QFont plain = Command1.font();
    plain.setBold(false);
    Command1.setFont(plain);
    QFont bold = Command2.font();
    bold.setBold(true);
    Command2.setFont(bold);
    connect(&Command1, &QPushButton::clicked, this, &leggyak::Command1_Click);
    connect(&Command2, &QPushButton::clicked, this, &leggyak::Command2_Click);

    growToShowChildren();
}

void leggyak::Command1_Click() {
    const double n = common::ertek(Text1.text());
    if (n == 0) {
        return;
    }
    QStringList records;
    // Both early returns stand before setBusy(true), so neither can leave the desktop busy, and
    // the lists keep what they showed.
    if (!common::readDrawRecords(app_.folder().programFile(QStringLiteral("orbex.txt")), records)) {
        return;
    }
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    const LookBackLists lists = lookBackLists(records, app_.huzasdb, n);
    List5.setItems(lists.List5);
    List6.setItems(lists.List6);
    List1.setItems(lists.List1);
    List2.setItems(lists.List2);
    List3.setItems(lists.List3);
    List4.setItems(lists.List4);
    desktop.setBusy(false);
}

void leggyak::Command2_Click() {
    hide();
}

void leggyak::List_KeyPress(controls::ListBox& list, QChar key) {
    app_.listKeyPress(list, key);
}

}  // namespace orbex
