/*
 * Loads a key file into a list, runs the optimiser on it and shows, saves or summarises what is
 * left. A number button calls optimise, which hands fastRun a KeyList; through it the run reads,
 * removes and puts back List1 lines, reports progress and lets events in. Handlers can therefore
 * run in the middle of optimise: running_ turns away those that would change the key or start
 * another run, while the stop button and the close box set leallit for the run to see. Loading
 * must come first, as it sets the number count a run is given.
 */
#include "optimiser/hibasak.h"

#include "common/core/numbers.h"
#include "optimiser/core/keyline.h"
#include "optimiser/core/run.h"
#include "optimiser/gyari.h"
#include "optimiser/tomvikapp.h"
#include "platform/core/files.h"

#include <QEvent>
#include <QMouseEvent>

#include <vector>

namespace tomvik {

namespace {

const QString kTitle = QStringLiteral("Kesmar-Soft/2010");

QString plainNumber(long long value) {
    return QString::number(value);
}

}  // namespace

// List1 as a run sees it. A line taken out for its test and put back at the same place is
// never moved in the list box; the removal reaches the box only when the line stays deleted,
// another change follows or pending events are let in. The list view lays out changed rows
// only from a timer that runs after the paints of an event pass, so a list changed since the
// last pass would be painted blank: each pass lays it out first.
class hibasak::KeyList final : public RunHost {
  public:
    explicit KeyList(hibasak& w) : w_(w) {}
    // Ends the run's view: a removal still pending reaches the box here, so List1 is exact for
    // whoever reads it next.
    ~KeyList() override { settle(); }
    KeyList(const KeyList&) = delete;
    KeyList& operator=(const KeyList&) = delete;

    int lineCount() const override { return w_.List1.count() - (pending_ >= 0 ? 1 : 0); }
    QString line(int index) const override {
        return w_.List1.item(pending_ >= 0 && index >= pending_ ? index + 1 : index);
    }
    void removeLine(int index) override {
        // The index is in the run's numbering, so the earlier removal has to reach the box first;
        // only then do both numberings agree.
        flush();
        pending_ = index;
    }
    void insertLine(const QString& text) override {
        // Cancelling the pending removal is the whole insertion here: the box never lost the line,
        // so nothing needs a new layout.
        if (pending_ >= 0 && landsInPlace(text)) {
            pending_ = -1;
            return;
        }
        flush();
        w_.List1.addItem(text);
        changed_ = true;
    }
    void processEvents() override {
        // Handlers called from here read List1 itself, not this view, so a pending removal must be
        // carried out before they run. If the line comes back later, insertLine really adds it.
        settle();
        w_.app_.desktop().processEvents();
    }
    int leallit() const override { return w_.app_.leallit; }
    void setLeallit(int value) override { w_.app_.leallit = value; }
    void haladas(int tested) override { w_.Picture2.haladas(tested, w_.app_.osszsor); }
    void showDeleted(int deleted) override { w_.Label7.setCaption(plainNumber(deleted)); }

  private:
    // A sorted list puts a line after its equals: back at its old place unless an equal but
    // different text follows it.
    bool landsInPlace(const QString& text) const {
        if (w_.List1.item(pending_) != text) {
            return false;
        }
        if (pending_ + 1 >= w_.List1.count()) {
            return true;
        }
        const QString next = w_.List1.item(pending_ + 1);
        return next == text || controls::ListBox::compareItems(text, next) < 0;
    }
    void flush() {
        if (pending_ >= 0) {
            w_.List1.removeItem(pending_);
            pending_ = -1;
            changed_ = true;
        }
    }
    // The list as it stands, laid out for the next paint.
    void settle() {
        flush();
        if (changed_) {
            w_.List1.doItemsLayout();
            changed_ = false;
        }
    }

    hibasak& w_;
    // Row of the line the run has taken out but the box still holds; -1 when both agree.
    int pending_ = -1;
    bool changed_ = false;
};

hibasak::hibasak(Tomvik& app)
    : List1(this),
      List2(this),
      Picture2(this),
      Label1(this),
      Label2(this),
      Command3D12(QStringLiteral("Eloszlás"), this),
      Label5(this),
      Label4(QStringLiteral("Eltalált esemény szám"), this),
      Command3D4(QStringLiteral("3"), this),
      Command3D5(QStringLiteral("4"), this),
      Command3D3(QStringLiteral("5"), this),
      Command3D6(QStringLiteral("6"), this),
      Command3D7(QStringLiteral("7"), this),
      Command3D8(QStringLiteral("8"), this),
      Command3D9(QStringLiteral("9"), this),
      Command3D10(QStringLiteral("10"), this),
      Command3D13(QStringLiteral("11"), this),
      Command3D14(QStringLiteral("12"), this),
      Command3D15(QStringLiteral("13"), this),
      Command3D16(QStringLiteral("14"), this),
      Command3D17(QStringLiteral("15"), this),
      Command3D18(QStringLiteral("16"), this),
      Command3D19(QStringLiteral("17"), this),
      Command3D20(QStringLiteral("18"), this),
      Command3D21(QStringLiteral("19"), this),
      Command3D22(QStringLiteral("20"), this),
      Frame3D1(QStringLiteral("Hiba megadás"), this),
      Label3(QStringLiteral("Törölt sorok száma:"), this),
      Label7(this),
      Command3D23(QStringLiteral("Kulcs betöltése"), this),
      Label6(this),
      Command3D11(QStringLiteral("Állományba ment"), this),
      Command3D1(QStringLiteral("Meglévő k."), this),
      Command3D24(QStringLiteral("Állj"), this),
      Command3D2(QStringLiteral("Vége"), this),
      app_(app) {
    setCaption(QStringLiteral("TOMVIK kulcsoptimalizáló  ") + kTitle);
    setBackColor(QColor(236, 233, 216));
    setSizeTwips(9720, 6960);
    setCloseAction(CloseAction::Custom);
    // Closing is decided by Form_Close, which can put the end off until a run is over.
    setCloseHandler([this] { Form_Close(); });
    // Qt reports moves without a pressed button only with tracking on; the pointer changes in
    // Form_MouseMove depend on them.
    setMouseTracking(true);

    List1.setSorted(true);
    placeChild(List1, 120, 120, 3600, 6000);
    placeChild(List2, 120, 120, 3600, 6000);
    List2.hide();

    placeChild(Picture2, 3840, 120, 5640, 375);
    placeChild(Label1, 3840, 540, 2400, 255);
    placeChild(Label2, 7080, 540, 2400, 255);
    Label2.setCaptionAlignment(controls::Label::Alignment::Right);

    placeChild(Command3D12, 3840, 900, 1320, 420);
    Command3D12.setForeColor(QColor(0, 128, 0));
    placeChild(Label5, 5280, 980, 495, 255);
    Label5.setCaptionAlignment(controls::Label::Alignment::Right);
    placeChild(Label4, 5880, 980, 2880, 255);

    // The order here is that of the captions, not of the member names, because the click passes i
    // + 3 as e. For i = 10 this is Command3D15 with caption 13, in the second column of the second
    // row.
    controls::Button3D* grid[18] = {
        &Command3D4,  &Command3D5,  &Command3D3,  &Command3D6,  &Command3D7,  &Command3D8,
        &Command3D9,  &Command3D10, &Command3D13, &Command3D14, &Command3D15, &Command3D16,
        &Command3D17, &Command3D18, &Command3D19, &Command3D20, &Command3D21, &Command3D22};
    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    for (int i = 0; i < 18; ++i) {
        placeChild(*grid[i], 3840 + (i % 9) * 627, 1440 + (i / 9) * 540, 600, 495);
        grid[i]->setForeColor(QColor(0, 0, 255));
        grid[i]->setFont(big);
        connect(grid[i], &controls::Button3D::Click, this, [this, i] { optimise(i + 3); });
    }

    placeChild(Frame3D1, 3840, 2580, 5640, 660);
    // Left to right on the screen; the element index is the control array's.
    const int order[5] = {4, 0, 1, 2, 3};
    for (int place = 0; place < 5; ++place) {
        const int index = order[place];
        auto& option = Option3D1.create(index, QStringLiteral("%1 hiba").arg(place), &Frame3D1);
        Frame3D1.placeChild(option, 120 + place * 1100, 300, 1020, 255);
    }
    // Element 0 is "1 hiba", so one miss is allowed until the user picks another option.
    Option3D1[0].setValue(true);

    placeChild(Label3, 3840, 3420, 2160, 255);
    placeChild(Label7, 6060, 3380, 1200, 315);
    Label7.setBorder(true);
    Label7.setCaptionAlignment(controls::Label::Alignment::Centre);

    placeChild(Command3D23, 3840, 3960, 2160, 435);
    Command3D23.setForeColor(QColor(255, 0, 255));
    placeChild(Label6, 6120, 4050, 1200, 255);

    placeChild(Command3D11, 3840, 5640, 1800, 495);
    Command3D11.setForeColor(QColor(0, 128, 128));
    placeChild(Command3D1, 5700, 5640, 1260, 495);
    Command3D1.setForeColor(QColor(255, 0, 255));
    placeChild(Command3D24, 7020, 5640, 1140, 495);
    Command3D24.setForeColor(QColor(192, 96, 0));
    Command3D24.setMouseTracking(true);
    // Moves over the stop button go to the button first, so they are picked up in eventFilter.
    Command3D24.installEventFilter(this);
    placeChild(Command3D2, 8220, 5640, 1260, 495);
    Command3D2.setForeColor(QColor(255, 0, 0));

    connect(&Command3D23, &controls::Button3D::Click, this, [this] { Command3D23_Click(); });
    connect(&Command3D11, &controls::Button3D::Click, this, [this] { Command3D11_Click(); });
    connect(&Command3D1, &controls::Button3D::Click, this, [this] { Command3D1_Click(); });
    connect(&Command3D24, &controls::Button3D::Click, this, [this] { Command3D24_Click(); });
    connect(&Command3D2, &controls::Button3D::Click, this, [this] { Command3D2_Click(); });
    connect(&Command3D12, &controls::Button3D::Click, this, [this] { Command3D12_Click(); });
    connect(&List1, &controls::ListBox::DblClick, this, [this] { List1_DblClick(); });
    connect(&List2, &controls::ListBox::DblClick, this, [this] { List2_DblClick(); });
    connect(&List2, &controls::ListBox::KeyPress, this,
            [this](QChar character) { List2_KeyPress(character); });

    // Form_Load
    app_.leallit = 1;
}

int hibasak::misses() const {
    // "0 hiba" is element 4, "1 hiba" to "4 hiba" are elements 0 to 3.
    if (Option3D1[4].value()) {
        return 0;
    }
    for (int index = 0; index < 4; ++index) {
        if (Option3D1[index].value()) {
            return index + 1;
        }
    }
    return 1;
}

platform::FileDialogOptions hibasak::dialogOptions() const {
    platform::FileDialogOptions options;
    const platform::DialogStart start = platform::rememberedFile(app_.folder(), fileName_);
    options.initialDir = start.dir;
    options.fileName = start.fileName;
    options.filter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");
    options.filterIndex = 1;
    options.defaultExt = QStringLiteral("txt");
    return options;
}

void hibasak::optimise(int e) {
    // A run lets events in, so a second click on a number button can arrive before the first has
    // returned.
    if (running_) {
        return;
    }
    const double start = app_.monotonic();
    if (List1.count() == 0) {
        app_.desktop().messageBox(QStringLiteral("Nincs kulcs betöltve !"),
                                  platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
        return;
    }
    Label5.setCaption(plainNumber(e));
    // Taken once, since List1 shrinks during the run while the progress needs a fixed total.
    app_.osszsor = List1.count();
    Picture2.clear();
    const int t = misses();
    // At most e - 2 misses are accepted: with 3 misses, button 4 stops here because 3 > 2, while
    // button 5 goes on.
    if (t > e - 2) {
        return;
    }

    running_ = true;
    app_.desktop().setBusy(true);
    RunResult result;
    {
        // The inner block ends the KeyList before List1 is counted below; its destructor carries
        // out a last pending removal.
        KeyList host(*this);
        const auto pacer = app_.makePacer();
        result = fastRun(host, {e, t, app_.szamdb}, *pacer);
    }
    if (!result.stopped) {
        Label2.setCaption(formatDuration(app_.monotonic() - start));
        Label1.setCaption(plainNumber(List1.count()));
        // Counted from the loaded key, not from this run: 100 lines loaded, 80 left by one run and
        // 70 by the next give 30. Label1 is read back, so it has to be set first.
        Label7.setCaption(plainNumber(static_cast<long long>(common::ertek(Label6.caption()) -
                                                             common::ertek(Label1.caption()))));
        app_.leallit = 1;
    }
    app_.desktop().setBusy(false);
    running_ = false;
    // Form_Close asked for this during the run; the end waits until the host is gone and running_
    // is reset.
    if (endAfterRun_) {
        app_.desktop().endProgram();
    }
}

void hibasak::Command3D23_Click() {
    if (running_) {
        return;
    }
    const auto chosen = app_.desktop().openFileDialog(dialogOptions());
    if (!chosen) {
        return;
    }
    // Kept even if reading fails, so the next dialog starts from this file.
    fileName_ = *chosen;
    // A key of the limits' size loads in a moment; the pointer says so while it does, and the
    // window is drawn again where the dialog was, without letting a click in meanwhile.
    app_.desktop().setBusy(true);
    repaint();
    const KeyFile key = readKeyFile(*chosen);
    if (key.state != KeyFile::State::Read) {
        app_.desktop().setBusy(false);
        // The key loaded before stays, with everything that describes it.
        if (key.state == KeyFile::State::BeyondLimits) {
            app_.desktop().messageBox(beyondLimitsMessage(*chosen), platform::MsgIcon::Critical,
                                      platform::MsgButtons::Ok, kTitle);
        }
        return;
    }
    List1.setItems(key.lines);
    app_.desktop().setBusy(false);
    // The marks must come from the new list: szamdb goes to fastRun with every later run on this
    // key.
    const NumberMarks marks = markNumbers(List1.items());
    hasznalt_ = marks.hasznalt;
    app_.szamdb = marks.szamdb;
    // optimise reads this caption back as the starting count; the other labels describe the former
    // key and are emptied.
    Label6.setCaption(plainNumber(List1.count()));
    Label1.setCaption(QString());
    Label2.setCaption(QString());
    Label7.setCaption(QString());
    Label5.setCaption(QString());
}

void hibasak::Command3D11_Click() {
    if (running_ || List1.count() == 0) {
        return;
    }
    const auto chosen = app_.desktop().saveFileDialog(dialogOptions());
    if (!chosen) {
        return;
    }
    fileName_ = *chosen;
    if (!writeKeyFile(*chosen, List1.items())) {
        app_.desktop().messageBox(QStringLiteral("Az állomány nem írható !"),
                                  platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
    }
}

void hibasak::Command3D1_Click() {
    if (running_) {
        return;
    }
    // A new window for each opening, so the catalogue is read afresh; it is destroyed when this
    // call ends, after showModal returns.
    gyari catalogue(app_.folder(), app_.desktop());
    app_.desktop().showModal(catalogue);
}

void hibasak::Command3D24_Click() {
    // Only the flag is set. During a run the click arrives while events are let in, and the run
    // reads the flag through KeyList.
    app_.leallit = 1;
}

// Gives back the normal pointer over the stop button; the next move over the form during a run
// makes it busy again through Form_MouseMove.
void hibasak::Command3D24_MouseMove() {
    app_.desktop().setBusy(false);
}

void hibasak::Form_MouseMove() {
    if (app_.leallit == 0) {
        app_.desktop().setBusy(true);
    }
}

void hibasak::Command3D2_Click() {
    if (running_) {
        return;
    }
    app_.desktop().endProgram();
}

void hibasak::Form_Close() {
    if (running_) {
        // Called from inside the run's event pass, with optimise still on the stack, so ending the
        // program is left to optimise.
        app_.leallit = 1;
        endAfterRun_ = true;
        return;
    }
    app_.desktop().endProgram();
}

void hibasak::Command3D12_Click() {
    if (running_ || List1.count() == 0) {
        return;
    }
    const QStringList items = distribution_.build(List1.items());
    List2.show();
    List2.setItems(items);
    List1.hide();
}

void hibasak::List1_DblClick() {
    // Goes back to a distribution built earlier; before the first one there is nothing to show.
    if (List2.count() >= 1) {
        List1.hide();
        List2.show();
    }
}

void hibasak::List2_DblClick() {
    List2.hide();
    List1.show();
}

void hibasak::List2_KeyPress(QChar character) {
    if (character == QLatin1Char('L') || character == QLatin1Char('l')) {
        listakiir(List2.items(), app_.folder().programFile(QStringLiteral("lista.txt")));
    }
}

void hibasak::Form_Paint(QPainter& painter) {
    controls::Form::Form_Paint(painter);
    const int extent = List1.width() * 3;
    // Three times the list's width, for example 720 for 240; compared first so that a paint
    // without a size change leaves the list alone.
    if (List1.horizontalExtent() != extent) {
        List1.setHorizontalExtent(extent);
    }
}

void hibasak::mouseMoveEvent(QMouseEvent* event) {
    controls::Form::mouseMoveEvent(event);
    Form_MouseMove();
}

bool hibasak::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Command3D24 && event->type() == QEvent::MouseMove) {
        Command3D24_MouseMove();
    }
    return controls::Form::eventFilter(watched, event);
}

}  // namespace tomvik
