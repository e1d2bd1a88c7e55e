#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/optionbutton.h"
#include "controls/textbox.h"
#include "platform/core/desktop.h"
#include "platform/core/files.h"

#include <vector>

namespace tomvik {

// The catalogue of key descriptions kept in ktippek.inf: shown by type or by number count,
// edited line by line and written back by "Kilép".
class gyari final : public controls::Form {
    Q_OBJECT

  public:
    gyari(const platform::UserFolder& folder, platform::Desktop& desktop);

    controls::ListBox List1;
    controls::ListBox List2;
    controls::TextBox Text1;
    controls::ControlArray<controls::OptionButton> Option1;
    controls::Label Label1;
    controls::Button3D Command3D2;
    controls::Button3D Command3D3;
    controls::Button3D Kilép;

    void Form_Load();
    void List1_Click();
    void List2_Click();
    void Text1_DblClick();
    void Option1_Click(int index);
    void Command3D2_Click();
    void Command3D3_Click();
    void kilép_click();

  private:
    void showCount();
    void unreadableMessage();

    const platform::UserFolder& folder_;
    platform::Desktop& desktop_;
    // For each item of List2, the position in List1 of the line it was built from.
    std::vector<int> source_;
    // ktippek.inf exists but could not be read: "Kilép" must not write over it.
    bool unreadable_ = false;
};

}  // namespace tomvik
