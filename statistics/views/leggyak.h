#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/textbox.h"

#include <QPushButton>

namespace orbex {

class Orbex;

// How often each number, pair and triplet was drawn in the last N draws. "Kilép" hides it; the
// close box unloads it.
class leggyak : public controls::Form {
    Q_OBJECT

  public:
    explicit leggyak(Orbex& app);

    controls::ListBox List5, List6, List1, List2, List3, List4;
    controls::Label Label1;
    controls::TextBox Text1;
    QPushButton Command1, Command2;

    // Nothing to read at load: the lists fill on "Kezdés".
    void Form_Load() {}
    void Command1_Click();  // "Kezdés"
    void Command2_Click();  // "Kilép"
    void List_KeyPress(controls::ListBox& list, QChar key);

  private:
    Orbex& app_;
};

}  // namespace orbex
