#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/picturebox.h"
#include "controls/textbox.h"

namespace orbex {

class Orbex;

// The pairs of numbers over the working draw file: counts and last draws from the pair tables,
// the count distribution, the pairs of one number, the never-drawn pairs and the life path of
// one pair. "Kilép" hides it; the close box unloads it.
class parok : public controls::Form {
    Q_OBJECT

  public:
    explicit parok(Orbex& app);

    controls::ListBox List1, List2, List3, List5, List6, List4, List7;
    controls::ControlArray<controls::Label> Label1;
    controls::Label Label3, Label2, Label4;
    controls::TextBox Text1, Text4, Text2, Text3;
    controls::Button3D Command3D2, Command3D7, Command3D3, Command3D5, Command3D6, Command3D4,
        Command3D1;
    controls::PictureBox Picture1;

    void Form_Load();
    void Form_DblClick() override;
    void Command3D2_Click();  // "Pár keres"
    void Command3D5_Click();  // "Keres"
    void Command3D6_Click();  // "Következő"
    void Command3D7_Click();  // "Húzatlanok"
    void Command3D4_Click();  // "Életút"
    void Command3D3_Click();  // "print screen"
    void Command3D1_Click();  // "Kilép"
    void List_KeyPress(controls::ListBox& list, QChar key);

  private:
    void findInLastList(int from);

    Orbex& app_;
};

}  // namespace orbex
