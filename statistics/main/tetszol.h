#pragma once

#include "controls/button3d.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/textbox.h"

namespace orbex {

class Orbex;

// The arbitrary selection: week serials typed one by one into a sorted list; "Elfogad" writes
// those weeks of orbex.arh, renumbered from 0001, into orbex.old. Shown modally by the main
// window's "Tetszőleges"; destroyed when it closes.
class tetszol : public controls::Form {
    Q_OBJECT

  public:
    explicit tetszol(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::ListBox List1;
    controls::Label Label2;
    controls::Label Label1;
    controls::TextBox Text1;
    controls::Button3D Command3D1;
    controls::Button3D Command3D4;
    controls::Button3D Command3D2;
    controls::Button3D Command3D3;

    // The number of records of orbex.arh as counted at the last paint.
    int archivdb = 0;

    // --- handlers -----------------------------------------------------------------------
    void Command3D1_Click();
    void Command3D4_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Text1_DblClick();

  protected:
    // Every paint counts the archive again, so the count follows it while the window is open.
    void Form_Paint(QPainter& painter) override;

  private:
    Orbex& app_;
};

}  // namespace orbex
