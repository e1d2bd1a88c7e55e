#pragma once

#include "controls/button3d.h"
#include "controls/checkbox.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/numbergrid.h"
#include "controls/spinbutton.h"
#include "controls/textbox.h"
#include "statistics/coverage/core/coverage.h"
#include "statistics/coverage/keyfilecommands.h"

#include <QChar>
#include <QFrame>

namespace orbex {

class Orbex;

// The coverage window: the numbers on a ticket-shaped grid with what the recent draws say of
// them (draws since last drawn, how often, one draw's numbers), the overlap of consecutive draws
// in a list, and the key file ykulcs.txt of the marked numbers. "Kilép" hides it with its whole
// state; the close box unloads it.
class KENO : public controls::Form {
    Q_OBJECT

  public:
    explicit KENO(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::NumberGrid Command3D2;
    controls::Button3D Command3D1, Command3D6, Command3D8, Command3D4, Command3D5, Command3D7,
        Command3D3, Command3D14, Command3D15, Command3D16, Command3D17;
    controls::CheckBox Check3D1;
    controls::SpinButton Spin1, Spin2;
    controls::TextBox Text1, Text2;
    controls::Label Label1, Label2, Label3;
    controls::ListBox List1, List2;
    QFrame Shape1, Shape2;

    // --- window state -------------------------------------------------------------------
    NumberTable jelolt{};
    int jeloltdb = 0;
    NumberTable utolsohuzas{};
    NumberTable hanyszordb{};
    int racsmod = 1;
    int utolsomuvelet = 1;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Form_DblClick() override;
    void Form_MouseMove();
    void Command3D2_Click(int index);
    void Command3D2_MouseMove(int index);
    void Command3D1_Click();   // "Lefedettség"
    void Command3D6_Click();   // "Hányszor"
    void Command3D4_Click();   // "Hét"
    void Command3D8_Click();   // "Átfedés"
    void Command3D5_Click();   // "Töröl"
    void Command3D7_Click();   // "Térkép"
    void Command3D3_Click();   // "Kilép"
    void Command3D14_Click();  // "Létrehoz"
    void Command3D15_Click();  // "Bővít"
    void Command3D16_Click();  // "Db"
    void Command3D17_Click();  // "?"
    void Spin1_SpinUp();
    void Spin1_SpinDown();
    void Spin2_SpinUp();
    void Spin2_SpinDown();
    void List1_KeyPress(QChar key);
    void List2_KeyUp(int key);
    void List2_DblClick();
    void Text1_DblClick() { Text1.clear(); }
    void Text2_DblClick() { Text2.clear(); }

  protected:
    void Form_Paint(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void layOut();
    void connectHandlers();
    QString sinceCaption(int number) const;
    QString numberCaption(int number) const;
    void rerunLast();
    // The marked numbers, ascending; jeloltdb becomes their count.
    std::vector<int> countMarked();

    Orbex& app_;
    KeyFileCommands keys_;
};

}  // namespace orbex
