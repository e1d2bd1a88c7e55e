#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"

#include <QChar>

namespace orbex {

class Orbex;

// The map of draws: one line a draw of orbex.txt, a mark for each of the 35 numbers, under and
// over the column numbers. Shown modally by the coverage window; built afresh on every show.
class terkep : public controls::Form {
    Q_OBJECT

  public:
    explicit terkep(Orbex& app);

    controls::ListBox List1;
    controls::Button3D Kilep;                        // "Kilép"
    controls::ControlArray<controls::Label> Label1;  // units digits, 1 above, 0 below
    controls::ControlArray<controls::Label> Label2;  // tens digits, 1 above, 0 below

    void Form_Load();
    void Form_DblClick() override;
    void Kilep_Click();
    void List1_DblClick();
    void List1_KeyPress(QChar key);

  private:
    Orbex& app_;
};

}  // namespace orbex
