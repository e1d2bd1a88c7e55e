#pragma once

#include "controls/button3d.h"
#include "controls/checkbox.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/picturebox.h"
#include "controls/spinbutton.h"
#include "controls/textbox.h"

#include <QFrame>
#include <QPushButton>

#include <vector>

namespace orbex {

class Orbex;

// The triplet workbench: builds and fills the triplet store, queries it, searches the working
// draws for three or four numbers, lists the never-drawn subsets of the picked numbers and
// opens the number picker and the never-drawn grid. One instance for the run: "Kilép" hides it,
// the close box unloads it.
class triad : public controls::Form {
    Q_OBJECT

  public:
    explicit triad(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::ListBox List7, List8, List3, List4, List9, List12, List1, List2, List5, List6, List10,
        List11;
    QFrame Shape1, Shape2, Shape3;
    controls::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7;
    controls::Button3D Command3D1, Command3D2, Command3D3, Command3D4, Command3D5, Command3D6,
        Command3D7, Command3D8, Command3D9, Command3D10, Command3D11, Command3D12, Command3D13,
        Command3D14, SSCommand1;
    controls::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;
    controls::ControlArray<controls::Label> Label9;
    controls::SpinButton Spin1, Spin2, Spin3, Spin4;
    controls::CheckBox Check1;
    controls::PictureBox Picture1;
    QPushButton Command1;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Form_DblClick() override;
    void Form_MouseMove();
    void Command3D1_Click();  // "Kilép"
    void SSCommand1_Click();  // "Print Screen"
    void Command1_Click();    // "10"
    void Label9_DblClick(int index);
    void List1_DblClick();
    void List2_DblClick();
    void List3_DblClick();
    void List5_DblClick();
    void List_KeyPress(controls::ListBox& list, QChar key);
    // The triplet store.
    void Command3D2_Click();  // "Ujragenerálás"
    void Command3D3_Click();  // "Triádok gen."
    void Command3D3_MouseMove();
    // The queries.
    void Command3D4_Click();   // "Triád keres"
    void Command3D6_Click();   // "Pár-triád"
    void Command3D5_Click();   // "Leggyakoribb"
    void Command3D11_Click();  // "M"
    void Command3D7_Click();   // "Legkevesebbszer"
    // The searches for three or four numbers.
    void Command3D13_Click();  // "Keresés 3"
    void Command3D8_Click();   // "Keresés 4"
    void List9_DblClick();
    void Spin1_SpinUp();
    void Spin1_SpinDown();
    void Spin2_SpinUp();
    void Spin2_SpinDown();
    void Spin3_SpinUp();
    void Spin3_SpinDown();
    void Spin4_SpinUp();
    void Spin4_SpinDown();
    // The never-drawn subsets of the picks.
    void Command3D12_Click();  // "Nem húzott 3-s"
    void Command3D9_Click();   // "4-s"
    void Command3D10_Click();  // "5-s"
    void Command3D14_Click();  // "6-s"

  protected:
    void Form_Paint(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void search(const std::vector<controls::TextBox*>& boxes, const QString& refusal);
    void neverDrawn(int k);
    static void step(controls::TextBox& box, int delta);
    bool storeMissingForQuery();
    void critical(const QString& text);
    // Label9 from valasztott: slot i + 1 in element i.
    void showPicks();
    // A file of the folder as the messages name it: as it stands on disk.
    QString onDisk(const char* name) const;

    Orbex& app_;
};

}  // namespace orbex
