/*
 * Lets the user browse and edit the catalogue lines of ktippek.inf. Form_Load fills List1, the one
 * list that is edited and saved; deleting and adding change it in memory, and kilép_click writes
 * it back. List2 is a second view, rebuilt from List1 whenever the other option is picked, and
 * source_ leads a click there back to the List1 line and its text. Loading also decides the end:
 * after an unreadable file, unreadable_ keeps kilép_click from writing.
 */
#include "optimiser/gyari.h"

#include "optimiser/core/catalogue.h"
#include "platform/core/userfile.h"

#include <QFontDatabase>

#include <map>
#include <queue>

namespace tomvik {

namespace {

const QString kTitle = QStringLiteral("Kesmar-Soft/2010");

}  // namespace

gyari::gyari(const platform::UserFolder& folder, platform::Desktop& desktop)
    : List1(this),
      List2(this),
      Text1(this),
      Label1(this),
      Command3D2(QStringLiteral("Töröl"), this),
      Command3D3(QStringLiteral("Hozzáad"), this),
      Kilép(QStringLiteral("Kilép"), this),
      folder_(folder),
      desktop_(desktop) {
    setCaption(QStringLiteral(" Eddigi beépített kulcsok !"));
    setBackColor(QColor(192, 192, 192));
    setSizeTwips(8400, 6300);
    setCloseAction(CloseAction::Hide);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    for (controls::ListBox* list : {&List1, &List2}) {
        list->setSorted(true);
        list->setFont(fixed);
        placeChild(*list, 120, 120, 8040, 4200);
    }
    List2.hide();
    placeChild(Text1, 120, 4440, 8040, 315);

    Option1.create(0, QStringLiteral("Típus"), this);
    Option1.create(1, QStringLiteral("Szám db."), this);
    placeChild(Option1[0], 120, 5040, 1200, 255);
    placeChild(Option1[1], 1380, 5040, 1320, 255);
    // Set before the handlers are connected, so Option1_Click does not run here; List2 was hidden
    // by hand above to match.
    Option1[0].setValue(true);

    placeChild(Label1, 2880, 5000, 900, 315);
    Label1.setBorder(true);
    Label1.setCaptionAlignment(controls::Label::Alignment::Centre);

    placeChild(Command3D2, 4020, 4920, 1260, 495);
    Command3D2.setForeColor(QColor(0, 0, 255));
    placeChild(Command3D3, 5400, 4920, 1260, 495);
    Command3D3.setForeColor(QColor(255, 0, 255));
    placeChild(Kilép, 6780, 4920, 1380, 495);
    Kilép.setForeColor(QColor(255, 0, 0));

    // Each call links one pair, so a call has to start from the widget the one before ended with,
    // or the chain breaks.
    setTabOrder(&Kilép, &Command3D2);
    setTabOrder(&Command3D2, &Command3D3);
    setTabOrder(&Command3D3, &Text1);
    setTabOrder(&Text1, &List1);
    setTabOrder(&List1, &Option1[0]);
    setTabOrder(&Option1[0], &Option1[1]);
    setTabOrder(&Option1[1], &List2);

    connect(&List1, &controls::ListBox::Click, this, [this] { List1_Click(); });
    connect(&List2, &controls::ListBox::Click, this, [this] { List2_Click(); });
    connect(&Text1, &controls::TextBox::DblClick, this, [this] { Text1_DblClick(); });
    Option1.connect(&controls::OptionButton::Click, [this](int index) { Option1_Click(index); });
    connect(&Command3D2, &controls::Button3D::Click, this, [this] { Command3D2_Click(); });
    connect(&Command3D3, &controls::Button3D::Click, this, [this] { Command3D3_Click(); });
    connect(&Kilép, &controls::Button3D::Click, this, [this] { kilép_click(); });

    // Loading comes last because it fills the sorted list, writes the count and may open a message
    // box.
    Form_Load();
}

void gyari::showCount() {
    Label1.setCaption(QString::number(List1.count()));
    // The descriptions run past the list's right edge: it scrolls sideways to the longest.
    List1.fitHorizontalExtentToItems();
}

void gyari::Form_Load() {
    const QString path = folder_.programFile(QStringLiteral("ktippek.inf"));
    const Catalogue catalogue = loadCatalogue(path);
    List1.addItems(catalogue.lines);
    List1.fitHorizontalExtentToItems();
    // Without counted the label keeps what it had, so the width is fitted separately above.
    if (catalogue.counted) {
        showCount();
    }
    // Stored before any message, since kilép_click relies on it whichever message follows; for a
    // too large file the size message takes the place of the unreadable one.
    unreadable_ = catalogue.unreadable;
    if (catalogue.tooLarge) {
        platform::refuseTooLarge(desktop_, path);
    } else if (unreadable_) {
        unreadableMessage();
    }
}

void gyari::unreadableMessage() {
    desktop_.messageBox(QStringLiteral("A %1 nem olvasható !")
                            .arg(folder_.shownName(QStringLiteral("ktippek.inf"))),
                        platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
}

void gyari::List1_Click() {
    if (List1.listIndex() >= 0) {
        Text1.setText(List1.item(List1.listIndex()));
    }
}

void gyari::List2_Click() {
    const int index = List2.listIndex();
    if (index < 0 || index >= static_cast<int>(source_.size())) {
        return;
    }
    const int line = source_[static_cast<std::size_t>(index)];
    // A row without a known origin holds -1: that clears the selection in List1, and List1_Click
    // then leaves the text alone.
    if (line < List1.count()) {
        List1.setListIndex(line);
        // Called directly, so the text box follows whether or not setting the index raises a
        // click.
        List1_Click();
    }
}

void gyari::Text1_DblClick() {
    Text1.clear();
}

void gyari::Option1_Click(int index) {
    if (index == 0) {
        List2.hide();
        List1.show();
        Command3D2.setEnabled(true);
        Command3D3.setEnabled(true);
        return;
    }
    List1.hide();
    List2.show();
    QStringList items;
    // Which List1 lines gave each text, in List1's order, to map the sorted List2 back.
    std::map<QString, std::queue<int>> origin;
    for (int p = 0; p < List1.count(); ++p) {
        const QString item = numberCountItem(List1.item(p));
        items.append(item);
        origin[item].push(p);
    }
    List2.setItems(items);
    List2.fitHorizontalExtentToItems();
    // Example: if List1's rows 0, 1 and 2 give the texts C, A and A, the sorted List2 reads A, A,
    // C and source_ becomes 1, 2, 0.
    source_.assign(static_cast<std::size_t>(List2.count()), -1);
    for (int i = 0; i < List2.count(); ++i) {
        auto& from = origin[List2.item(i)];
        if (!from.empty()) {
            // Taking the front uses each List1 row once, so equal texts lead to different rows.
            source_[static_cast<std::size_t>(i)] = from.front();
            from.pop();
        }
    }
    // source_ holds row numbers of List1, which a deletion or addition would shift, so both
    // buttons rest while List2 shows.
    Command3D2.setEnabled(false);
    Command3D3.setEnabled(false);
}

void gyari::Command3D2_Click() {
    const int index = List1.listIndex();
    if (index < 0) {
        desktop_.messageBox(QStringLiteral("Nincs listasor kiválasztva "),
                            platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
        return;
    }
    if (desktop_.messageBox(
            QStringLiteral("Biztos, hogy törölni akarja a kiválasztott kulcsleírást ?"),
            platform::MsgIcon::Question, platform::MsgButtons::OkCancel,
            kTitle) != platform::MsgResult::Ok) {
        return;
    }
    List1.removeItem(index);
    // The following line has moved up to this index; without the reset a second click could delete
    // it. Text1 keeps its text, so a deleted line can be corrected there and added again.
    List1.setListIndex(-1);
    showCount();
}

void gyari::Command3D3_Click() {
    if (Text1.text().isEmpty()) {
        return;
    }
    if (desktop_.messageBox(QStringLiteral("Biztos, hogy új kulcsleírást akar megadni ?"),
                            platform::MsgIcon::Question, platform::MsgButtons::OkCancel,
                            kTitle) != platform::MsgResult::Ok) {
        return;
    }
    List1.addItem(Text1.text());
    Text1.clear();
    showCount();
}

void gyari::kilép_click() {
    if (unreadable_) {
        // What the window shows is not the catalogue: the file stays as it is, and the user
        // learns that this opening's changes are not kept.
        unreadableMessage();
        hide();
        return;
    }
    if (!saveCatalogue(folder_.programFile(QStringLiteral("ktippek.inf")), List1.items())) {
        desktop_.messageBox(QStringLiteral("A %1 nem írható !")
                                .arg(folder_.shownName(QStringLiteral("ktippek.inf"))),
                            platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
        // The window stays open after a failed write, so the edits are still there for another
        // try.
        return;
    }
    hide();
}

}  // namespace tomvik
