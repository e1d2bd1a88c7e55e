#include "statistics/main/rogz7.h"

#include "common/core/numbers.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "platform/core/userfile.h"
#include "statistics/app/orbex.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <algorithm>

namespace orbex {

namespace {

constexpr int kRows = archiveWeeks;  // week rows 1 to 5000
constexpr int kCols = 14;            // number columns 1 to 14
constexpr int kNumberColWidth = 395;

const QString kTitle = QStringLiteral("ORBEX");

// Digits arrive under two ranges of codes: 48 to 57, and 96 to 105 from the numeric keypad.
// Grid1_KeyUp subtracts the start of the range to get the digit, so the ranges here and the
// arithmetic there must agree.
bool isDigitKey(int keyCode) {
    return (keyCode >= 48 && keyCode <= 57) || (keyCode >= 96 && keyCode <= 105);
}

// These keys move the grid's own cursor before their release is handled, so Grid1_KeyUp only has
// to let the editor follow.
bool movesTheGridCursor(int keyCode) {
    return (keyCode >= 37 && keyCode <= 40) || keyCode == 33 || keyCode == 34;
}

}  // namespace

rogz7::rogz7(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("Első hét szám a gépi, a második hét szám a kézi húzás !"));
    setCloseAction(CloseAction::Unload);
    layOut();
    connectHandlers();
}

void rogz7::layOut() {
    setSizeTwips(9270, 5610);

    Grid1.setRows(kRows + 1);
    Grid1.setCols(kCols + 1);
    // The first key typed goes to the current cell: the user must see it.
    Grid1.setKeepsCurrentCellInView(true);
    placeChild(Grid1, 120, 120, 6630, 4440);

    placeChild(Label7, 6960, 120, 2055, 255);
    Label7.setCaption(QStringLiteral("cella érték"));
    Label7.setBackColor(controls::bgr(0x0000FFFF));
    Label7.setBorder(true);
    Label7.setCaptionAlignment(controls::Label::Alignment::Centre);

    placeChild(Text2, 6960, 375, 2055, 315);
    Text2.setToolTip(QStringLiteral(" Számok bevitele "));
    // Only typing and the filtered paste below change the editor's text.
    Text2.setContextMenuPolicy(Qt::NoContextMenu);
    Text2.setAcceptDrops(false);
    Text2.setDragEnabled(false);

    placeChild(Command1, 6960, 810, 375, 315);
    Command1.setCaption(QStringLiteral("R"));

    placeChild(Command3D2, 6960, 1245, 2055, 375);
    Command3D2.setCaption(QStringLiteral("Sor beszúr"));
    placeChild(Command3D1, 6960, 1695, 2055, 375);
    Command3D1.setCaption(QStringLiteral("Sor kihagy"));

    placeChild(List2, 7440, 810, 1575, 315);
    List2.setSorted(true);
    List2.hide();

    placeChild(Command3D3, 6960, 2190, 2055, 375);
    Command3D3.setCaption(QStringLiteral("Txt 888"));
    placeChild(List1, 6960, 2640, 2055, 1005);

    placeChild(Command3D4, 6960, 3735, 2055, 375);
    Command3D4.setCaption(QStringLiteral("Rögzít"));
    Command3D4.setToolTip(QStringLiteral(" A kitöltött táblázat adatait rögzíti "));
    placeChild(Command3D5, 6960, 4185, 2055, 375);
    Command3D5.setCaption(QStringLiteral("Mégsem"));
    Command3D5.setToolTip(QStringLiteral(" Rögzítés nélkül kilép"));

    placeChild(Label1, 120, 4680, 6630, 255);
    Label1.setCaptionAlignment(controls::Label::Alignment::Centre);
    Label1.setForeColor(controls::bgr(0x00FF0000));
}

void rogz7::connectHandlers() {
    connect(&Grid1, &controls::Grid::Click, this, &rogz7::Grid1_Click);
    connect(&Grid1, &controls::Grid::DblClick, this, &rogz7::Grid1_DblClick);
    // A digit typed on the grid starts an entry as soon as it is pressed, so that the next
    // digit, pressed before this one comes up, already reaches the editor. Every other key
    // acts on its release, after the grid has moved.
    connect(&Grid1, &controls::Grid::KeyDown, this, [this](int keyCode, int) {
        if (isDigitKey(keyCode)) {
            Grid1_KeyUp(keyCode);
        }
    });
    connect(&Grid1, &controls::Grid::KeyUp, this, [this](int keyCode, int) {
        if (!isDigitKey(keyCode)) {
            Grid1_KeyUp(keyCode);
        }
    });
    connect(&Text2, &controls::TextBox::Change, this, &rogz7::Text2_Change);
    connect(&Text2, &controls::TextBox::KeyPress, this, &rogz7::Text2_KeyPress);
    Text2.installEventFilter(this);
    connect(&Command1, &controls::Button3D::Click, this, &rogz7::Command1_Click);
    connect(&Command3D2, &controls::Button3D::Click, this, &rogz7::Command3D2_Click);
    connect(&Command3D1, &controls::Button3D::Click, this, &rogz7::Command3D1_Click);
    connect(&List1, &controls::ListBox::DblClick, this, &rogz7::List1_DblClick);
    connect(&Command3D3, &controls::Button3D::Click, this, &rogz7::Command3D3_Click);
    connect(&Command3D4, &controls::Button3D::Click, this, &rogz7::Command3D4_Click);
    connect(&Command3D5, &controls::Button3D::Click, this, &rogz7::Command3D5_Click);
    // Escape leaves as "Mégsem" does, from the grid or the cell editor alike.
    setCancelAction([this] { escapePressed(); });
}

void rogz7::Form_Load() {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);

    Grid1.setCellText(0, 0, QStringLiteral("Ssz."));
    for (int j = 1; j <= kCols; ++j) {
        Grid1.setColWidth(j, kNumberColWidth);
        Grid1.setCellText(0, j, common::formaz(j, QStringLiteral("00")));
    }

    int k = 1;
    const ArchiveContents contents =
        readArchive(app_.folder().programFile(QStringLiteral("orbex.arh")));
    archiveState_ = contents.state;
    tooManyWeeks_ = contents.tooManyWeeks();
    if (contents.state == ArchiveContents::State::Loaded) {
        for (std::size_t i = 0; i < contents.weeks.size(); ++i) {
            for (int j = 1; j <= kCols; ++j) {
                Grid1.setCellText(static_cast<int>(i) + 1, j, contents.weeks[i][j - 1]);
            }
        }
        k = static_cast<int>(contents.weeks.size()) + 1;
        Label1.setCaption(utolsoLine(contents.records));
    }

    for (int i = 1; i <= kRows; ++i) {
        Grid1.setCellText(i, 0, common::formaz(i, QStringLiteral("###")));
    }

    // A full archive has no empty row after its last week: the editor starts on the last row.
    k = std::min(k, kRows);
    Grid1.setCurrentCell(k, 1);
    elozosor = aktsor = k;
    elozooszlop = aktoszlop = 1;
    Text2.setText(Grid1.text());
    if (k >= 2) {
        Grid1.setTopRow(k - 1);
    }
    Grid1.setSelection(k, 1, k, 1);
    loadedCells_.clear();
    loadedCells_.reserve(kRows * kCols);
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            loadedCells_.append(Grid1.cellText(r, c));
        }
    }
    desktop.setBusy(false);

    if (archiveState_ == ArchiveContents::State::Unreadable) {
        critical(unreadableArchiveMessage());
    } else if (archiveState_ == ArchiveContents::State::TooLarge) {
        platform::refuseTooLarge(desktop, app_.folder().programFile(QStringLiteral("orbex.arh")));
        Text2.setFocus();
    }
    if (!contents.damagedLines.empty()) {
        reportDamagedWeeks(desktop, app_.folder().programFile(QStringLiteral("orbex.arh")),
                           contents.damagedLines);
        Text2.setFocus();
    }
}

void rogz7::showEvent(QShowEvent* event) {
    controls::Form::showEvent(event);
    Text2.setFocus();
}

QString rogz7::unreadableArchiveMessage() const {
    return QStringLiteral("Az %1 nem olvasható !")
        .arg(app_.folder().shownName(QStringLiteral("orbex.arh")));
}

QString rogz7::saveFailedMessage(const QString& name) const {
    return QStringLiteral("Hiba a %1 mentésekor - sikertelen mentés !")
        .arg(app_.folder().shownName(name));
}

void rogz7::critical(const QString& text) {
    app_.desktop().messageBox(text, platform::MsgIcon::Critical, platform::MsgButtons::Ok, kTitle);
    Text2.setFocus();
}

// Loading the editor fires Text2_Change, which writes the text back to the cell it just came from
// and so alters nothing. With the first two steps swapped, the new cell's text would overwrite the
// old cell.
void rogz7::editCell(int row, int col) {
    Grid1.setCurrentCell(row, col);
    Text2.setText(Grid1.text());
    elozosor = row;
    elozooszlop = col;
}

// The grid's cursor is already on the clicked cell when this runs. The target is therefore saved
// first, the cursor goes back to the edited cell to commit the editor's text, and only then does
// editCell move on. Enter and the arrow keys call it too, with the cursor still on the edited
// cell.
void rogz7::Grid1_Click() {
    aktsor = Grid1.row();
    aktoszlop = Grid1.col();
    Grid1.setCurrentCell(elozosor, elozooszlop);
    // Until now the cell held the raw text mirrored while typing; this replaces it with the form
    // that committedCellText returns.
    Grid1.setText(committedCellText(Text2.text()));
    // A value of 1 steps right, 2 steps left, and 0 leaves the target as it is, as for a plain
    // click.
    if (irany == 1) {
        ++aktoszlop;
    } else if (irany == 2) {
        --aktoszlop;
    }
    // Stepping left from column 1 gives 0, the heading column, and right from column 14 gives 15;
    // both are brought back to the edge.
    aktoszlop = std::clamp(aktoszlop, 1, kCols);
    editCell(aktsor, aktoszlop);
    irany = 0;
}

void rogz7::Grid1_DblClick() {
    // Clearing the editor also clears the current cell, through Text2_Change.
    Text2.setText(QString());
    Text2.setFocus();
}

// Serves both grid key signals: connectHandlers sends digits on the press and other keys on the
// release, so despite the name a digit is handled while still down.
void rogz7::Grid1_KeyUp(int keyCode) {
    if (keyCode == 13) {
        // Enter changes row only when Text2_KeyPress has found the row complete; otherwise that
        // handler has already moved the editor one cell to the right.
        if (sorvege != 1) {
            return;
        }
        // Row 5000 has no next row: the editor stays there.
        aktsor = std::min(Grid1.row() + 1, kRows);
        aktoszlop = 1;
        editCell(aktsor, 1);
        // Scrolls so that the new row lies 13 below the top one: row 21 gives top row 8. Rows up
        // to 13 would give a top row below 1, so the view is left alone.
        if (aktsor - 13 >= 1) {
            Grid1.setTopRow(aktsor - 13);
        }
        Grid1.setFocus();
        Grid1.setSelection(aktsor, 1, aktsor, 1);
        return;
    }
    if (movesTheGridCursor(keyCode)) {
        aktsor = Grid1.row();
        aktoszlop = Grid1.col();
        editCell(aktsor, aktoszlop);
        return;
    }
    if (isDigitKey(keyCode)) {
        // Taken at the key press: an arrow still held down may have moved the grid's cursor
        // without its key-up, so the edited cell follows the cursor first.
        aktsor = elozosor = Grid1.row();
        aktoszlop = elozooszlop = Grid1.col();
        // Both code ranges give the same character: 50 - 48 and 98 - 96 are both 2.
        const QChar digit(u'0' + (keyCode >= 96 ? keyCode - 96 : keyCode - 48));
        // The digit replaces the old content of the cell instead of being added to it. Focus then
        // moves to the editor with the cursor behind the digit, so the next one is appended.
        Text2.setText(QString(digit));
        Text2.setFocus();
        Text2.setCursorPosition(1);
        // The filter only checks the digit here: it is in the text already.
        bool refuse = false;
        Text2_KeyPress(digit, refuse);
    }
}

void rogz7::Text2_Change() {
    Grid1.setText(Text2.text());
}

void rogz7::Text2_KeyPress(QChar character, bool& refuse) {
    if (character == u'\r') {
        // Enter is a command here, so it is withheld from the editor's text.
        refuse = true;
        sorvege = 0;
        irany = 0;
        // With irany at 0 this commits the text and stays on the same cell; the step to the right
        // follows below, where the end of the row can be noticed.
        Grid1_Click();
        aktoszlop = Grid1.col() + 1;
        // After column 14 the next would be 15, so the editor stays on 14 and sorvege tells the
        // coming key release to start the next row.
        if (aktoszlop > kCols) {
            sorvege = 1;
            aktoszlop = kCols;
        }
        aktsor = Grid1.row();
        editCell(aktsor, aktoszlop);
        // The Enter key comes up on the grid, whose key-up then makes the row jump.
        Grid1.setFocus();
        Grid1.setSelection(aktsor, aktoszlop, aktsor, aktoszlop);
        return;
    }
    // Delete comes as a character here but is no typed character on Windows.
    if (character == QChar(0x7F)) {
        return;
    }
    // On real typing the text does not yet contain the character, so the check sees the two
    // separately.
    if (!cellKeyAccepted(Text2.text(), character)) {
        refuse = true;
        app_.desktop().beep();
    }
}

void rogz7::Text2_KeyUp(int keyCode) {
    // Any other key released in the editor cancels a pending sideways step, so that a later mouse
    // click is not shifted by a column.
    if (keyCode != 37 && keyCode != 39) {
        irany = 0;
        return;
    }
    // Code 37 is the left arrow and 39 the right one. From column 5 they lead to columns 4 and 6,
    // and the old cell is committed on the way.
    irany = keyCode == 37 ? 2 : 1;
    Grid1_Click();
    Grid1.setSelection(aktsor, aktoszlop, aktsor, aktoszlop);
    irany = 0;
}

// Returning true swallows the event, as for paste and the middle button. Key releases are handled
// here and still passed on to the base class.
bool rogz7::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Text2) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->matches(QKeySequence::Paste)) {
                    pasteIntoEditor();
                    return true;
                }
                break;
            }
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                // Holding a key down makes Qt send repeated releases; skipping those moves the
                // editor one cell per arrow press, at the real release.
                if (!key->isAutoRepeat()) {
                    Text2_KeyUp(controls::Grid::keyCode(key->key(), key->modifiers()));
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                // The middle button pastes the X11 selection past the key filter.
                if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return controls::Form::eventFilter(watched, event);
}

void rogz7::pasteIntoEditor() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty()) {
        return;
    }
    // The pasted text is judged as a whole against the present content: it goes in complete or not
    // at all.
    if (!cellPasteAccepted(Text2.text(), pasted)) {
        app_.desktop().beep();
        return;
    }
    Text2.insert(pasted);
}

bool rogz7::wholeRowSelected() {
    // Exactly one row: a taller selection would act on its first row, perhaps out of view.
    if (Grid1.selStartCol() == 1 && Grid1.selEndCol() == kCols &&
        Grid1.selStartRow() == Grid1.selEndRow()) {
        return true;
    }
    critical(QStringLiteral("Nincs sor kíválasztva !"));
    return false;
}

// The last row with any cell filled, as "Rögzít" counts the weeks: a week whose first cell
// was cleared to retype it is still a week that the row operations must move, never overwrite.
int rogz7::lastFilledRow() const {
    // The search runs from the bottom and stops at the first filled cell, so gaps higher up do not
    // matter: with rows 1 to 3 and 7 filled the result is 7. An empty grid gives 0.
    for (int r = kRows; r >= 1; --r) {
        for (int c = 1; c <= kCols; ++c) {
            if (!Grid1.cellText(r, c).isEmpty()) {
                return r;
            }
        }
    }
    return 0;
}

// Column 0 is left out, so the serials stay with their rows while the weeks move. The source row
// keeps its content, and callers must overwrite or empty it.
void rogz7::copyRow(int from, int to) {
    for (int c = 1; c <= kCols; ++c) {
        Grid1.setCellText(to, c, Grid1.cellText(from, c));
    }
}

void rogz7::emptyRow(int row) {
    for (int c = 1; c <= kCols; ++c) {
        Grid1.setCellText(row, c, QString());
    }
}

void rogz7::Command3D2_Click() {
    if (!wholeRowSelected()) {
        return;
    }
    const int s = Grid1.selStartRow();
    const int last = lastFilledRow();
    if (last >= kRows) {
        // Row 5000 holds a week that would be pushed out of the grid.
        app_.desktop().beep();
        return;
    }
    // Works upwards from the last week so that no row is overwritten before it is copied. With s =
    // 3 and last = 5 the copies are 5 to 6, 4 to 5 and 3 to 4; row 3 is then emptied.
    for (int r = last; r >= s; --r) {
        copyRow(r, r + 1);
    }
    emptyRow(s);
    // The current cell must be in the emptied row before the editor is cleared, or the clearing
    // would blank the cell edited before.
    Grid1.setCurrentCell(s, 1);
    elozosor = s;
    elozooszlop = 1;
    Text2.setText(QString());
}

void rogz7::Command3D1_Click() {
    if (!wholeRowSelected()) {
        return;
    }
    const int s = Grid1.selStartRow();
    const int last = lastFilledRow();
    if (s <= last) {
        // Copies downwards from s, the reverse of the insert: with s = 3 and last = 5, row 4 goes
        // to 3, 5 to 4 and the empty 6 to 5. Row 5000 has no row below it to copy, so emptyRow
        // removes its leftover.
        for (int r = s; r <= last && r < kRows; ++r) {
            copyRow(r + 1, r);
        }
        emptyRow(last);
    }
    // Reloads the editor with the week that has moved up into row s.
    editCell(s, 1);
}

void rogz7::Command1_Click() {
    if (!wholeRowSelected()) {
        return;
    }
    const int row = Grid1.row();
    // Columns 1 to 7 and 8 to 14 are sorted apart, so no number crosses between the machine draw
    // and the manual one.
    for (const int first : {1, 8}) {
        List2.clear();
        for (int j = first; j < first + 7; ++j) {
            // Two digits make the list's text order the numeric order: 3 becomes 03 and comes
            // before 12, where a bare 3 would come after it.
            List2.addItem(common::formaz(Grid1.cellText(row, j), QStringLiteral("00")));
        }
        for (int j = first; j < first + 7; ++j) {
            Grid1.setCellText(row, j, List2.item(j - first));
        }
    }
    editCell(row, 1);
}

void rogz7::List1_DblClick() {
    List1.hide();
}

void rogz7::Command3D4_Click() {
    platform::Desktop& desktop = app_.desktop();
    desktop.setBusy(true);
    QString refusal;
    if (archiveState_ == ArchiveContents::State::Unreadable) {
        // An empty grid must never replace a history that could not be read.
        refusal = unreadableArchiveMessage();
    } else if (archiveState_ == ArchiveContents::State::TooLarge) {
        desktop.setBusy(false);
        platform::refuseTooLarge(desktop, app_.folder().programFile(QStringLiteral("orbex.arh")));
        Text2.setFocus();
        return;
    } else if (tooManyWeeks_) {
        refusal = QStringLiteral("Az archívum több mint 5000 hetet tartalmaz !");
    } else {
        std::vector<WeekCells> rows(kRows);
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kCols; ++c) {
                rows[r - 1][c - 1] = Grid1.cellText(r, c);
            }
        }
        const ArchiveCheck check = checkWeeks(rows);
        if (check.wrongRow != 0) {
            refusal = wrongRowMessage(check.wrongRow);
        } else {
            switch (saveArchive(app_.folder(), check.lines)) {
                case SaveResult::Saved:
                    break;
                case SaveResult::ArchiveFailed:
                    refusal = saveFailedMessage(QStringLiteral("orbex.arh"));
                    break;
                case SaveResult::SelectionFailed:
                    refusal = saveFailedMessage(QStringLiteral("orbex.old"));
                    break;
            }
        }
    }
    desktop.setBusy(false);
    if (!refusal.isEmpty()) {
        critical(refusal);
        return;
    }
    unload();
}

void rogz7::Command3D5_Click() {
    // Nothing has been written to disk by the cell edits, so closing here discards them.
    unload();
}

bool rogz7::gridEdited() const {
    qsizetype i = 0;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c, ++i) {
            if (i >= loadedCells_.size() || Grid1.cellText(r, c) != loadedCells_.at(i)) {
                return true;
            }
        }
    }
    return false;
}

void rogz7::escapePressed() {
    // A key pressed by mistake must not lose what was typed: "Mégsem" is a deliberate click.
    if (gridEdited() &&
        app_.desktop().messageBox(
            QStringLiteral("A módosítások nincsenek rögzítve. Kilép rögzítés nélkül ?"),
            platform::MsgIcon::Question, platform::MsgButtons::YesNo,
            kTitle) != platform::MsgResult::Yes) {
        Text2.setFocus();
        return;
    }
    Command3D5_Click();
}

void rogz7::Command3D3_Click() {
    if (!countRecords(app_.folder().programFile(QStringLiteral("orbex.arh")))) {
        return;
    }
    // After the grid's last week, so that weeks typed but not yet saved stay.
    const int t = lastFilledRow() + 1;
    if (t > kRows) {
        return;
    }
    const std::optional<ImportedWeek> week = readImportFile(importFilePath());
    if (!week) {
        return;
    }
    List1.setItems(week->preview);
    // The preview shows each line whole: it scrolls sideways as far as the longest needs.
    List1.fitHorizontalExtentToItems();
    for (int c = 1; c <= kCols; ++c) {
        Grid1.setCellText(t, c, week->cells[c - 1]);
    }
    const int next = std::min(t + 1, kRows);
    aktsor = next;
    aktoszlop = 1;
    editCell(next, 1);
    Grid1.setSelection(next, 1, next, 1);
}

}  // namespace orbex
