#pragma once

#include "controls/button3d.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/textbox.h"
#include "statistics/main/core/archive.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace orbex {

class Orbex;

// The draw archive editor: the weeks of orbex.arh in a grid, typed cell by cell through the
// cell editor Text2, with row insert, delete and sort, the import "Txt 888" and "Rögzít".
// Shown modally by the main window's "&Rögzít"; destroyed when it closes.
//
// The cell editor mirrors into the grid's current cell on every change, so every step below
// sets the current cell first and the editor's text second.
class rogz7 : public controls::Form {
    Q_OBJECT

  public:
    explicit rogz7(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::Grid Grid1;
    controls::TextBox Text2;
    controls::Label Label7;
    controls::Label Label1;
    controls::Button3D Command1;
    controls::Button3D Command3D2;
    controls::Button3D Command3D1;
    controls::ListBox List2;
    controls::ListBox List1;
    controls::Button3D Command3D3;
    controls::Button3D Command3D4;
    controls::Button3D Command3D5;

    // --- window-level state -------------------------------------------------------------
    int elozosor = 0;
    int elozooszlop = 0;
    int aktsor = 0;
    int aktoszlop = 0;
    int sorvege = 0;
    int irany = 0;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Grid1_Click();
    void Grid1_DblClick();
    void Grid1_KeyUp(int keyCode);
    void Text2_Change();
    void Text2_KeyPress(QChar character, bool& refuse);
    void Text2_KeyUp(int keyCode);
    void Command1_Click();
    void Command3D2_Click();
    void Command3D1_Click();
    void List1_DblClick();
    void Command3D4_Click();
    void Command3D5_Click();
    void Command3D3_Click();
    // Escape: leaves as "Mégsem" does, after asking when the grid differs from what was loaded.
    void escapePressed();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layOut();
    // Whether any cell differs from what Form_Load put there.
    bool gridEdited() const;
    void connectHandlers();
    // The critical message of this window; the editor has the focus again afterwards.
    void critical(const QString& text);
    // The messages name the files as they stand on disk ("orbex.arh", or "ORBEX.ARH" from
    // Windows).
    QString unreadableArchiveMessage() const;
    QString saveFailedMessage(const QString& name) const;
    bool wholeRowSelected();
    // The highest row whose column-1 cell holds a number other than 0; 0 when there is none.
    int lastFilledRow() const;
    void copyRow(int from, int to);
    void emptyRow(int row);
    // The edited cell moves to (row, col) and the editor takes its text.
    void editCell(int row, int col);
    void pasteIntoEditor();

    Orbex& app_;
    ArchiveContents::State archiveState_ = ArchiveContents::State::Missing;
    bool tooManyWeeks_ = false;
    // The cells of the weeks as loaded, row by row, so that Escape can tell whether anything
    // typed would be lost.
    QStringList loadedCells_;
};

}  // namespace orbex
