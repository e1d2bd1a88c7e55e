#pragma once

#include "controls/button3d.h"
#include "controls/form.h"
#include "controls/listbox.h"

namespace orbex {

class Orbex;

// The distances window: for every draw the six distances between neighbouring numbers and the
// smallest, then how many draws had each smallest distance. Everything is built when it loads;
// opened modeless by the decade interval window; "Kilépés" and the close box unload it.
class tapadas : public controls::Form {
    Q_OBJECT

  public:
    explicit tapadas(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::ListBox List1;
    controls::Button3D Command3D1;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Command3D1_Click();
    void Form_DblClick() override;

  private:
    Orbex& app_;
};

}  // namespace orbex
