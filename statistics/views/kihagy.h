#pragma once

#include "controls/button3d.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"

#include <QString>

namespace orbex {

class Orbex;

// The longest and current skips of the numbers over the working draw file. Opens empty;
// "Kezdés" computes; "Vége" and the close box unload it.
class kihagy : public controls::Form {
    Q_OBJECT

  public:
    explicit kihagy(Orbex& app);

    controls::Label Label1, Label2, Label3, Label4;
    controls::ListBox List1, List2, List3, List4;
    controls::Button3D Command3D1, Command3D2;

    void Form_Load();
    void Command3D1_Click();  // "Kezdés"
    void Command3D2_Click();  // "Vége"
    void List_KeyPress(controls::ListBox& list, QChar key);

    // Blanks in front of the text until it is as wide as n sixes in the lists' font.
    QString kitolt(const QString& text, int n) const;

  private:
    Orbex& app_;
};

}  // namespace orbex
