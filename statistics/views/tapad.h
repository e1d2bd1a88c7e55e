#pragma once

#include "controls/button3d.h"
#include "controls/form.h"
#include "controls/listbox.h"

namespace orbex {

class Orbex;

// The numbers drawn together with a neighbour, counted when the window loads. "Kilép" hides it
// with its lists; the close box unloads it, so the next opening counts again.
class tapad : public controls::Form {
    Q_OBJECT

  public:
    explicit tapad(Orbex& app);

    controls::ListBox List1, List2, List3;
    controls::Button3D Command3D1;

    void Form_Load();
    void Command3D1_Click();  // "Kilép"
    void List_KeyPress(controls::ListBox& list, QChar key);

  private:
    Orbex& app_;
};

}  // namespace orbex
