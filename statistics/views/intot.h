#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/textbox.h"

#include <QChar>

namespace orbex {

class Orbex;

// The row and column distribution window: per draw the numbers in each row and column of the
// ticket grid, the current runs of rows and columns below the minimum, the draws by occupied
// rows and columns, and "Kezdés" over up to four chosen rows. Shown modally by the decade
// interval window, whose Text5 holds the minimum; "Kilép" and the close box unload it.
class intot : public controls::Form {
    Q_OBJECT

  public:
    explicit intot(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::ControlArray<controls::Label> Label1;  // 0 to 4
    controls::ControlArray<controls::Label> Label2;  // 0 to 3
    controls::ListBox List1;
    controls::ListBox List3;
    controls::ListBox List2;
    controls::TextBox Text1;
    controls::TextBox Text2;
    controls::TextBox Text3;
    controls::TextBox Text4;
    controls::Button3D Command3D2;
    controls::Button3D Command3D1;
    controls::Label Label3;
    controls::Label Label5;
    controls::Grid Grid1;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Command3D2_Click();
    void Command3D1_Click();
    void List1_KeyPress(QChar key);
    void List2_KeyPress(QChar key);
    void List3_KeyPress(QChar key);
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_DblClick();
    void Text4_DblClick();

  private:
    void layOut();
    void lineUpColumns();
    void connectHandlers();

    Orbex& app_;
    controls::Label captionLabels_[6];
};

}  // namespace orbex
