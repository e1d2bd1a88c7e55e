#pragma once

#include "controls/button3d.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/spinbutton.h"
#include "controls/textbox.h"

#include <QChar>

namespace orbex {

class Orbex;

// The number endings window: per draw how many numbers end in each digit, counts below a
// threshold blanked, and per draw the counts of two chosen end digits. Opened modeless by the
// decade interval window; "Kilép" hides it, the close box unloads it.
class szamveg : public controls::Form {
    Q_OBJECT

  public:
    explicit szamveg(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::Label Label1;
    controls::ListBox List1;
    controls::Label Label2;
    controls::TextBox Text3;
    controls::Button3D Command1;
    controls::SpinButton Spin1;
    controls::Button3D Command3D1;
    controls::Button3D Kezdés;
    controls::TextBox Text1;
    controls::TextBox Text2;
    controls::ListBox List2;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Command1_Click();
    void Spin1_SpinDown();
    void Spin1_SpinUp();
    void Kezdés_Click();
    void Command3D1_Click();
    void List1_KeyPress(QChar key);
    void List2_KeyPress(QChar key);
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_DblClick();

  protected:
    void Form_Paint(QPainter& painter) override;

  private:
    void layOut();
    void connectHandlers();
    void spin(int step);

    Orbex& app_;
};

}  // namespace orbex
