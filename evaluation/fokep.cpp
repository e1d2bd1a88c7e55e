/*
 * Lays out the main window and links its controls to the two evaluation runs. Form_Load has to
 * succeed first: it lists the key files and takes from the archive the last serial that both runs
 * need. Choosing a key puts its path in Label8, where Command3D1_Click picks it up, while
 * Command3D6_Click runs over the files of List4 in the order shown. Each run gets its box texts in
 * an input struct and returns an outcome, which is then copied into the boxes, lists and labels
 * before a stop is reported.
 */
#include "evaluation/fokep.h"

#include "common/core/numbers.h"
#include "common/kozepre.h"
#include "common/nyeroszam.h"
#include "controls/twips.h"
#include "evaluation/core/archive.h"
#include "evaluation/core/kezdes.h"
#include "evaluation/core/osszes.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace druvan {

namespace {

// Title of the refusal in List4_KeyUp; the other messageBox calls here use kMessageTitle.
const QString kTitle2011 = QStringLiteral("Kesmar-Soft/2011");
const QString kNoArchive = QStringLiteral("Nincs meg a HETES LOTTÓ állomány !");
const QString kDeleteInNameOrder = QStringLiteral("Csak NÉV szerinti rendezettségnél törölhet !");
const QString kTooManyLines = QStringLiteral("Maximum 32736 sorú kulcs jeleníthető meg!");
const QString kDialogFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

// The low byte is red and the third one blue, the reverse of the usual 0xRRGGBB order.
const QColor kGreen = controls::bgr(0x00008000);
const QColor kMagenta = controls::bgr(0x00FF00FF);
const QColor kRed = controls::bgr(0x000000FF);
const QColor kBlue = controls::bgr(0x00FF0000);

// Three times the list's width, so that long rows scroll sideways.
void widenScrolling(controls::ListBox& list) {
    list.setHorizontalExtent(3 * list.width());
}

void framed(controls::Label& label) {
    label.setBorder(true);
    label.setBackColor(Qt::white);
}

// The width a list needs to show a whole archive line (46 characters) beside its scroll bar.
int archiveLinePixels(const controls::ListBox& list) {
    // A four-character serial and fourteen groups of three characters, 4 + 14 * 3 = 46: seven
    // numbers for each of the two draws.
    const QString line = QStringLiteral("0000") + QStringLiteral(" 00").repeated(14);
    const QStyle* style = list.style();
    // Qt's styles inset an item's text by the focus frame margin plus one pixel on either side,
    // hence twice this value in the sum below.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.fontMetrics().horizontalAdvance(line) + 2 * textMargin + 2 * list.frameWidth() +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) + 2;
}

// Where the text layout of a list's rows puts its first tab stop.
double tabStopPixels(const QFont& font) {
    QTextLayout layout(QStringLiteral("\t"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The lone tab starts at x 0, so the cursor position behind it is the distance to the first
    // stop.
    return line.cursorToX(1);
}

// The week shown in Text3 is redrawn about ten times a second during a run, not every week:
// a run of thousands of weeks takes well under a second.
constexpr qint64 kProgressMillis = 100;

}  // namespace

FOKEP::FOKEP(const platform::UserFolder& folder, platform::Desktop& desktop, QWidget* parent)
    : Form(parent), folder_(folder), desktop_(desktop) {
    setCaption(QStringLiteral("  7-s LOTTÓ kiértékelés - összesen "));
    setBackColor(controls::bgr(0x00C0C0C0));
    // Sizes and positions in this constructor are twips, not pixels. Children have to fit into
    // 13920 by 7860: the frame Shape1, furthest to the right, ends at 8880 + 4800 = 13680.
    setSizeTwips(13920, 7860);
    setCloseAction(CloseAction::Custom);
    // Closing the window takes the same way out as Command3D2: both ask the desktop to end the
    // program.
    setCloseHandler([this] { Form_Unload(); });

    Command3D4.setCaption(QStringLiteral("Név"));
    Command3D4.setForeColor(kGreen);
    Command3D5.setCaption(QStringLiteral("Dátum"));
    Command3D5.setForeColor(kGreen);
    Command3D6.setCaption(QStringLiteral("Összes"));
    Command3D6.setForeColor(kMagenta);
    placeChild(Command3D4, 120, 120, 1340, 375);
    placeChild(Command3D5, 1550, 120, 1340, 375);
    placeChild(Command3D6, 2980, 120, 1340, 375);
    // Several rows can be selected at once, which is why List4_KeyUp tests every row instead of
    // using listIndex().
    List4.setSelectionKind(controls::ListBox::Selection::Extended);
    placeChild(List4, 120, 600, 4200, 5160);
    Command3D3.setCaption(QStringLiteral("Kulcs választás"));
    Command3D3.setForeColor(kBlue);
    placeChild(Command3D3, 120, 5880, 4200, 420);
    framed(Label8);
    placeChild(Label8, 120, 6420, 8640, 300);
    Check1.setCaption(QStringLiteral("Ha bejelölt, akkor tetszőleges típusú kulcsra ellenőriz !"));
    Check1.setForeColor(kBlue);
    placeChild(Check1, 120, 6840, 8640, 300);

    placeChild(List1, 4440, 120, 4320, 3480);
    // Lies exactly over List1 and starts hidden; the double-click handlers of the two lists swap
    // which one is seen.
    placeChild(List7, 4440, 120, 4320, 3480);
    List7.setSorted(true);
    List7.hide();
    framed(Label2);
    Label2.setCaptionAlignment(controls::Label::Alignment::Centre);
    placeChild(Label2, 4440, 3720, 1380, 300);
    framed(Label1);
    placeChild(Label1, 5940, 3720, 1380, 300);
    framed(Label11);
    placeChild(Label11, 7440, 3720, 1320, 300);
    placeChild(List3, 4440, 4140, 2100, 2160);
    placeChild(List2, 6660, 4140, 2100, 2160);

    Shape1.setFrameShape(QFrame::Box);
    // A shape takes no mouse: a double-click inside it is one on the window's background.
    Shape1.setAttribute(Qt::WA_TransparentForMouseEvents);
    placeChild(Shape1, 8880, 60, 4800, 6300);
    Label12.setCaption(QStringLiteral("Találattól:"));
    placeChild(Label12, 9000, 180, 1500, 285);
    Text1.setText(QStringLiteral("4"));
    placeChild(Text1, 10560, 150, 900, 315);
    Label3.setCaption(QStringLiteral("Húzástól:"));
    placeChild(Label3, 9000, 600, 1500, 285);
    placeChild(Text3, 10560, 570, 900, 315);
    Label4.setCaption(QStringLiteral("Ig:"));
    placeChild(Label4, 9000, 1020, 1500, 285);
    placeChild(Text2, 10560, 990, 900, 315);
    Label6.setCaption(QStringLiteral("Össz találat :"));
    placeChild(Label6, 9000, 1500, 1500, 285);
    framed(Label5);
    placeChild(Label5, 10560, 1470, 900, 300);
    framed(Label7);
    placeChild(Label7, 9000, 1890, 4560, 300);
    Label9.setCaption(QStringLiteral("Húzott számok:"));
    placeChild(Label9, 9000, 2310, 2000, 285);
    framed(Label10);
    placeChild(Label10, 9000, 2640, 4560, 300);
    placeChild(List8, 9000, 3060, 4560, 600);
    placeChild(Picture1, 9000, 3780, 4560, 1440);
    Command3D1.setCaption(QStringLiteral("Kezdés"));
    Command3D1.setForeColor(kGreen);
    placeChild(Command3D1, 9000, 5460, 2200, 600);
    Command3D2.setCaption(QStringLiteral("Vége"));
    Command3D2.setForeColor(kRed);
    placeChild(Command3D2, 11360, 5460, 2200, 600);

    connect(&Command3D1, &controls::Button3D::Click, this, &FOKEP::Command3D1_Click);
    connect(&Command3D2, &controls::Button3D::Click, this, &FOKEP::Command3D2_Click);
    connect(&Command3D3, &controls::Button3D::Click, this, &FOKEP::Command3D3_Click);
    connect(&Command3D4, &controls::Button3D::Click, this, &FOKEP::Command3D4_Click);
    connect(&Command3D5, &controls::Button3D::Click, this, &FOKEP::Command3D5_Click);
    connect(&Command3D6, &controls::Button3D::Click, this, &FOKEP::Command3D6_Click);
    connect(&List1, &controls::ListBox::Click, this, &FOKEP::List1_Click);
    connect(&List1, &controls::ListBox::DblClick, this, &FOKEP::List1_DblClick);
    connect(&List4, &controls::ListBox::Click, this, &FOKEP::List4_Click);
    connect(&List4, &controls::ListBox::DblClick, this, &FOKEP::List4_DblClick);
    connect(&List4, &controls::ListBox::KeyUp, this, &FOKEP::List4_KeyUp);
    connect(&List7, &controls::ListBox::DblClick, this, &FOKEP::List7_DblClick);
    connect(&Text1, &controls::TextBox::DblClick, this, &FOKEP::Text1_DblClick);
    connect(&Text2, &controls::TextBox::DblClick, this, &FOKEP::Text2_DblClick);
    connect(&Text3, &controls::TextBox::DblClick, this, &FOKEP::Text3_DblClick);
}

FOKEP::~FOKEP() = default;

// Returns false when the archive cannot be read, after asking the desktop to end the program;
// nyeroszam_ is then still null and utolsosorszam_ has not been set from the archive. The busy
// state is lifted separately on both ways out, so a new early return has to lift it too.
bool FOKEP::Form_Load() {
    desktop_.setBusy(true);
    common::kozepre(*this);
    // The extent comes from the list's width at this moment, so the constructor must have placed
    // the lists already.
    widenScrolling(List8);
    widenScrolling(List1);
    widenScrolling(List4);
    widenScrolling(List7);

    const QFontMetrics metrics(font());
    // Gives twips, rounded to the nearest by adding 0.5, because the limit below is in twips as
    // well. It holds metrics by reference and must not be kept beyond this method.
    const TextWidth width = [&metrics](const QString& text) {
        return static_cast<int>(metrics.horizontalAdvance(text) * controls::twipsPerPixel() + 0.5);
    };
    // The list draws a tab to its text layout's next stop, not where a Windows list box puts it.
    const int limit = nameColumnLimit(tabStopPixels(List4.font()) * controls::twipsPerPixel(),
                                      controls::twipsPerPixel());
    const std::vector<KeyFileItem> listed = listKeyFiles(folder_.path(), width, limit);
    // Both orders are made from one listing and kept, so they hold the same files and switching
    // between them reads no folder again. Passing the list box's own comparison keeps the sorting
    // consistent with that control.
    nameItems_ = nameOrder(listed, &controls::ListBox::compareItems);
    dateItems_ = dateOrder(listed, &controls::ListBox::compareItems);
    showKeyItems();

    const QString archivePath = folder_.programFile("orbex.arh");
    QStringList archive;
    const platform::FileRead read = readArchive(archivePath, archive);
    // A file over the size bound gets its own notice; any other failed read is reported as a
    // missing archive.
    if (read != platform::FileRead::Read) {
        desktop_.setBusy(false);
        if (read == platform::FileRead::TooLarge) {
            platform::refuseTooLarge(desktop_, archivePath);
        } else {
            desktop_.messageBox(kNoArchive, platform::MsgIcon::Critical, platform::MsgButtons::Ok,
                                kMessageTitle);
        }
        desktop_.endProgram();
        return false;
    }
    common::nyeroszam::Options options;
    options.caption = QStringLiteral("  Nyerőszámok");
    options.widthTwips = 4740;
    options.topmost = true;
    nyeroszam_ = std::make_unique<common::nyeroszam>(options);
    // The window shows whole archive lines; a font wider than the Windows system font needs more
    // room.
    const int missing = archiveLinePixels(nyeroszam_->List5) - nyeroszam_->List5.width();
    if (missing > 0) {
        options.widthTwips += controls::pixelsToTwips(missing);
        nyeroszam_ = std::make_unique<common::nyeroszam>(options);
    }
    nyeroszam_->List5.setItems(archive);

    const QString last = archive.isEmpty() ? QString() : archive.last();
    // The serial is the first four characters of the last archive line. The clamp to the signed
    // 16-bit range also makes the later cast to int fit.
    const double serial =
        std::clamp(common::ertek(u' ' + common::left(last, 4)), -32768.0, 32767.0);
    // Start and end both begin at the last serial, so an unchanged first run is about the latest
    // week alone. utolsosorszam_ is read back from the box through wholeBoxNumber, the same
    // reading chooseRange applies to the box texts.
    Text2.setText(common::szamszoveg(serial));
    Text3.setText(common::szamszoveg(serial));
    utolsosorszam_ = static_cast<int>(wholeBoxNumber(Text2.text()));

    // Brings the newest lines into view: with 100 lines, row 95 is asked to be the top one, the
    // first of the last five.
    nyeroszam_->List5.setTopIndex(nyeroszam_->List5.count() - 5);
    nyeroszam_->hide();
    // The same button state that Command3D4_Click leaves behind.
    Command3D4.setEnabled(false);
    Command3D5.setEnabled(true);
    desktop_.setBusy(false);
    return true;
}

void FOKEP::Form_DblClick() {
    // The window exists only once Form_Load has read the archive; before that a double-click does
    // nothing. Afterwards the one instance is shown again, not rebuilt.
    if (nyeroszam_) {
        nyeroszam_->showModeless();
    }
}

void FOKEP::Form_Unload() {
    desktop_.endProgram();
}

void FOKEP::Command3D2_Click() {
    desktop_.endProgram();
}

void FOKEP::Text1_DblClick() {
    Text1.clear();
}
void FOKEP::Text2_DblClick() {
    Text2.clear();
}
void FOKEP::Text3_DblClick() {
    Text3.clear();
}

QStringList FOKEP::nevsor() const {
    QStringList names;
    for (const KeyFileItem& i : nameItems_) {
        names.append(i.fullName);
    }
    return names;
}

QStringList FOKEP::datumsor() const {
    QStringList names;
    for (const KeyFileItem& i : dateItems_) {
        names.append(i.fullName);
    }
    return names;
}

QString FOKEP::keyPath(const QString& fullName) const {
    return folder_.path() + u'/' + fullName;
}

// Row i of List4 stands for element i of the vector chosen here, and List4_Click and List4_KeyUp
// index by that. Whoever changes the order or either vector has to call this before the next
// click.
void FOKEP::showKeyItems() {
    QStringList items;
    for (const KeyFileItem& i : nameOrderShown() ? nameItems_ : dateItems_) {
        items.append(i.item);
    }
    List4.setItems(items);
}

void FOKEP::Command3D4_Click() {
    // The buttons come first: their enabled state is all this handler changes before showKeyItems
    // asks nameOrderShown() which order to list.
    Command3D4.setEnabled(false);
    Command3D5.setEnabled(true);
    showKeyItems();
}

void FOKEP::Command3D5_Click() {
    Command3D5.setEnabled(false);
    Command3D4.setEnabled(true);
    showKeyItems();
}

void FOKEP::List4_Click() {
    const int i = List4.listIndex();
    const std::vector<KeyFileItem>& shown = nameOrderShown() ? nameItems_ : dateItems_;
    // With no row selected the index is -1 and Label8 keeps its path, but the results below are
    // cleared all the same.
    if (i >= 0 && static_cast<std::size_t>(i) < shown.size()) {
        Label8.setCaption(keyPath(shown[static_cast<std::size_t>(i)].fullName));
    }
    // These results belong to the key evaluated before, so they must not stand beside a newly
    // chosen path. Label10, List7 and List8 are left as they are.
    List1.clear();
    List2.clear();
    List3.clear();
    Label1.setCaption(QString());
    Label2.setCaption(QString());
    Label11.setCaption(QString());
    Label5.setCaption(QString());
    Label7.setCaption(QString());
}

void FOKEP::List4_DblClick() {
    // Has to come first, since Command3D1_Click takes the key's path from Label8.
    List4_Click();
    Command3D1_Click();
}

// Takes the selected rows out of the two lists in memory; no file is deleted here.
void FOKEP::List4_KeyUp(int key) {
    if (key != Qt::Key_Delete || List4.selectedCount() == 0) {
        return;
    }
    // The loop below matches row i with nameItems_[i], which holds only while the name order is
    // shown; in date order it would drop other files than those selected.
    if (!nameOrderShown()) {
        desktop_.messageBox(kDeleteInNameOrder, platform::MsgIcon::Critical,
                            platform::MsgButtons::Ok, kTitle2011);
        return;
    }
    std::vector<KeyFileItem> kept;
    for (std::size_t i = 0; i < nameItems_.size(); ++i) {
        // With four rows and rows 1 and 2 selected, elements 0 and 3 are kept, still in name
        // order, so nameItems_ needs no new sort.
        if (!List4.selected(static_cast<int>(i))) {
            kept.push_back(nameItems_[i]);
        }
    }
    // Copied before the next line moves kept away; swapping the two would leave nameItems_ with a
    // moved-from vector.
    nameItems_ = kept;
    dateItems_ = dateOrder(std::move(kept), &controls::ListBox::compareItems);
    showKeyItems();
    Label8.setCaption(QString());
    List4.setListIndex(0);
}

void FOKEP::Command3D3_Click() {
    platform::FileDialogOptions options;
    // The path of filenev.txt, else the dialog's previous file.
    QString remembered = dialogFileName_;
    platform::TextReader filenev;
    QString path;
    // filenev.txt holds one path.
    constexpr qint64 kRememberedLimit = 64 * 1024;
    const QString rememberedPath = folder_.programFile("filenev.txt");
    // The bound keeps an oversized file from being read whole just for one path. A file that is
    // too large is reported, yet the dialog still opens with the previous name.
    const platform::FileRead read = filenev.openWithin(rememberedPath, kRememberedLimit);
    if (read == platform::FileRead::TooLarge) {
        platform::refuseTooLarge(desktop_, rememberedPath);
    }
    // A missing file or one without a field leaves remembered at the dialog's previous file.
    if (read == platform::FileRead::Read && filenev.readField(path)) {
        remembered = path;
    }
    const platform::DialogStart start = platform::rememberedFile(folder_, remembered);
    options.initialDir = start.dir;
    options.fileName = start.fileName;
    // Stored before the dialog opens, so after a cancel the next use starts from this name unless
    // filenev.txt supplies another.
    dialogFileName_ = options.fileName;
    options.filter = kDialogFilter;
    options.filterIndex = 1;
    options.defaultExt = QStringLiteral("txt");
    const std::optional<QString> chosen = desktop_.openFileDialog(options);
    // Cancelling also empties Label8, so the earlier key is no longer the chosen one, although its
    // lines stay in List1.
    if (!chosen) {
        Label8.setCaption(QString());
        return;
    }
    // The whole path, as the dialog reports it: its next use opens in that file's folder.
    dialogFileName_ = *chosen;
    // Set ahead of loading, so Label8 names the new file even if it cannot be opened or is refused
    // as too large; the lists then keep their earlier contents.
    Label8.setCaption(*chosen);
    const std::optional<LoadedKey> key = loadKeyLines(*chosen);
    if (!key) {
        return;
    }
    if (key->tooLarge) {
        // The key shown before stays, as for a file that cannot be opened.
        platform::refuseTooLarge(desktop_, *chosen);
        return;
    }
    List1.clear();
    List2.clear();
    List3.clear();
    desktop_.setBusy(true);
    List1.setItems(key->lines);
    // The count can go beyond the number of lines that may be listed. That brings a notice, not a
    // refusal, and Label2 still gets the count itself.
    if (key->count > kMaxListedLines) {
        desktop_.messageBox(kTooManyLines, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                            kMessageTitle);
    }
    Label2.setCaption(u' ' + QString::number(key->count));
    Label1.setCaption(QString());
    Label5.setCaption(QString());
    Label7.setCaption(QString());
    Label11.setCaption(QString());
    desktop_.setBusy(false);
}

void FOKEP::List1_Click() {
    const int i = List1.listIndex();
    if (i >= 0) {
        // Rows count from 0 and key lines from 1, so row 0 shows as 1.
        Label2.setCaption(QString::number(i + 1));
    }
}

void FOKEP::List1_DblClick() {
    // Only Command3D6_Click fills List7; while it is empty, List1 stays in view rather than giving
    // way to a blank list.
    if (List7.count() > 0) {
        List1.hide();
        List7.show();
    }
}

void FOKEP::List7_DblClick() {
    List1.show();
    List7.hide();
}

// Takes the outcome of either run. A text that is not set leaves its box alone: Text2 keeps what
// was typed, and Text3 keeps that too, or the last week showWeekProgress wrote.
void FOKEP::showRangeBoxes(const RangeBoxes& boxes) {
    Text1.setText(boxes.text1);
    if (boxes.text2) {
        Text2.setText(*boxes.text2);
    }
    if (boxes.text3) {
        Text3.setText(*boxes.text3);
    }
}

void FOKEP::showWeekProgress(int week) {
    // Set for every reported week, even when the repaint is skipped, so the box ends up with the
    // last one.
    Text3.setText(common::szamszoveg(week));
    // An invalid timer means no week has been painted in this run yet, so the first one appears at
    // once; after that at least 100 ms pass between repaints. Weeks reported at 0, 40, 80 and 120
    // ms are painted at 0 and 120.
    if (!progressTimer_.isValid() || progressTimer_.elapsed() >= kProgressMillis) {
        // The run keeps the event loop waiting, so a plain update() would show nothing until it
        // ends; repaint() draws immediately.
        Text3.repaint();
        progressTimer_.restart();
    }
}

void FOKEP::Command3D1_Click() {
    List1.clear();
    List2.clear();
    List3.clear();

    KezdesInput input;
    input.minimumText = Text1.text();
    input.lastWeekText = Text2.text();
    input.firstWeekText = Text3.text();
    input.keyPath = Label8.caption();
    input.anyLength = Check1.value() != 0;
    input.archivePath = folder_.programFile("orbex.arh");
    input.utolsosorszam = utolsosorszam_;

    desktop_.setBusy(true);
    // Drops the time left from an earlier run, so that this run's first week is painted without
    // waiting.
    progressTimer_.invalidate();
    KezdesOutcome out = kezdes(input, [this](int week) { showWeekProgress(week); });
    showRangeBoxes(out);
    // Moved because a long run can hold millions of entries; out.run.entries must not be read
    // after this line.
    List3.setEntries(std::move(out.run.entries));
    List1.setItems(out.run.list1);
    desktop_.setBusy(false);

    // Boxes, List3 and List1 are filled by now, so a stopped run still shows what its outcome
    // carries, and the busy state is off before a message waits for the user. An empty range or a
    // missing week ends without a message.
    switch (out.stop) {
        case KezdesOutcome::Stop::EmptyRange:
        case KezdesOutcome::Stop::NoWeek:
            return;
        case KezdesOutcome::Stop::KeyNotOpened:
            desktop_.messageBox(kKeyNotOpened, platform::MsgIcon::Critical,
                                platform::MsgButtons::Ok, kMessageTitle);
            return;
        case KezdesOutcome::Stop::BadFormat:
            desktop_.messageBox(kBadKeyFormat, platform::MsgIcon::Critical,
                                platform::MsgButtons::Ok, kMessageTitle);
            return;
        case KezdesOutcome::Stop::TooLarge:
            platform::refuseTooLarge(desktop_, out.tooLargePath);
            return;
        case KezdesOutcome::Stop::Completed:
            break;
    }
    // Reached by completed runs only; after a stop, List2 stays empty and these labels keep their
    // earlier texts.
    List2.setItems(out.list2);
    Label1.setCaption(out.label1);
    Label11.setCaption(out.label11);
    Label5.setCaption(out.label5);
    Label7.setCaption(out.label7);
    Label10.setCaption(out.label10);
    List8.setItems({out.list8});
}

void FOKEP::Command3D6_Click() {
    List1.clear();
    List7.clear();
    List8.clear();
    List2.clear();
    List3.clear();

    OsszesInput input;
    input.minimumText = Text1.text();
    input.lastWeekText = Text2.text();
    input.firstWeekText = Text3.text();
    input.archivePath = folder_.programFile("orbex.arh");
    input.utolsosorszam = utolsosorszam_;
    // The files are evaluated in the order the user sees, so changing the order of List4 changes
    // the order of the input.
    const std::vector<KeyFileItem>& shown = nameOrderShown() ? nameItems_ : dateItems_;
    for (const KeyFileItem& i : shown) {
        // The name is cut from the displayed row, while the path is built from the full file name.
        input.files.push_back({nameColumn(i.item), keyPath(i.fullName)});
    }

    desktop_.setBusy(true);
    const OsszesOutcome out = osszes(input);
    showRangeBoxes(out);
    // Without a week the labels keep describing the earlier result; with one, those tied to a
    // single key are emptied and Label8 takes the outcome's text in place of a key path.
    if (out.weekFound) {
        Label10.setCaption(out.label10);
        Label5.setCaption(QString());
        Label7.setCaption(QString());
        Label1.setCaption(QString());
        Label2.setCaption(QString());
        Label11.setCaption(QString());
        Label8.setCaption(out.label8);
    }
    List1.setItems(out.list1);
    // List1 receives its rows in the outcome's order, whereas List7 is a sorted list; both are
    // filled before any message, so rows gathered before a stop can be seen behind it.
    List7.addItems(out.list7);
    desktop_.setBusy(false);

    switch (out.stop) {
        case OsszesOutcome::Stop::NotOneWeek:
            desktop_.messageBox(kOneWeekOnly, platform::MsgIcon::Critical, platform::MsgButtons::Ok,
                                kMessageTitle);
            break;
        case OsszesOutcome::Stop::KeyNotOpened:
            desktop_.messageBox(kKeyNotOpened, platform::MsgIcon::Critical,
                                platform::MsgButtons::Ok, kMessageTitle);
            break;
        case OsszesOutcome::Stop::BadFormat:
            desktop_.messageBox(kBadKeyFormat, platform::MsgIcon::Critical,
                                platform::MsgButtons::Ok, kMessageTitle);
            break;
        case OsszesOutcome::Stop::TooLarge:
            platform::refuseTooLarge(desktop_, out.tooLargePath);
            break;
        // The remaining outcomes need no message.
        default:
            break;
    }
}

}  // namespace druvan
