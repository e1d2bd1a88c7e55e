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

// The decade interval window: per draw the counts of the groups 1-9, 10-19, 20-29 and 30-35,
// two chosen groups with their sum, and the numbers of one group. It holds the minimum of the
// row-and-column window (Text5) and opens that window, the number endings and the distances.
// Shown modeless by the main window's "&Interval"; "Kilép" and the close box unload it.
class interval : public controls::Form {
    Q_OBJECT

  public:
    explicit interval(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::Label Label1;
    controls::ListBox List1;
    controls::Label Label4;
    controls::TextBox Text4;
    controls::Button3D Command3D4;
    controls::SpinButton Spin1;
    controls::Label Label2;
    controls::ListBox List2;
    controls::TextBox Text1;
    controls::TextBox Text2;
    controls::Button3D Command3D2;
    controls::Button3D Command3D3;
    controls::Button3D Command3D6;
    controls::Button3D Command3D5;
    controls::Label Label3;
    controls::TextBox Text5;
    controls::Button3D Command3D7;
    controls::Button3D Command3D1;
    controls::TextBox Text3;
    controls::Button3D Command1;
    controls::ListBox List3;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Command3D4_Click();
    void Spin1_SpinDown();
    void Spin1_SpinUp();
    void Command3D2_Click();
    void Command1_Click();
    void Text5_LostFocus();
    void Command3D5_Click();
    void Command3D6_Click();
    void Command3D7_Click();
    void Form_DblClick() override;
    void Command3D3_Click();
    void Command3D1_Click();
    void List1_KeyPress(QChar key);
    void List2_KeyPress(QChar key);
    void List3_KeyPress(QChar key);
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_DblClick();
    void Text4_DblClick();
    void Text5_DblClick();

  protected:
    void Form_Paint(QPainter& painter) override;

  private:
    void layOut();
    void connectHandlers();
    void spin(int step);

    Orbex& app_;
};

}  // namespace orbex
