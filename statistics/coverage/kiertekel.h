#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/numbergrid.h"
#include "controls/optionbutton.h"
#include "controls/picturebox.h"
#include "controls/textbox.h"
#include "platform/core/clock.h"
#include "statistics/app/core/tables.h"
#include "statistics/coverage/core/ticket.h"
#include "statistics/coverage/keyfilecommands.h"

#include <QChar>
#include <QFrame>

#include <array>

namespace orbex {

class Orbex;

// The ticket evaluator: a ticket of pool and fixed numbers marked on the grid, evaluated against
// every draw, random lines drawn and scored, markings saved and loaded, and the pool numbers
// written to the key file xkulcs.txt. "Kilép" and the close box unload it.
class kiertekel : public controls::Form {
    Q_OBJECT

  public:
    explicit kiertekel(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::NumberGrid Command3D2;
    controls::ControlArray<controls::Button3D> Command3D10;  // row toggles 1 to 7
    controls::ControlArray<controls::Button3D> Command3D9;   // column toggles 0 to 4
    controls::ControlArray<controls::OptionButton> Option1;  // 0 "Variált", 1 "Fix"
    controls::Label Label1, Label2, Label3, Label4, Label5, Label6;
    controls::Button3D Command3D5, Command3D1, Command3D4, Command3D8, Command3D11, Command3D3,
        Command3D12, Command3D13, Command3D18, Command3D7, Command3D6, Command3D14, Command3D15,
        Command3D16, Command3D17;
    controls::TextBox Text1, Text2, Text3, Text4;
    controls::ListBox List1, List2, List3, List4, List5, List6;
    controls::PictureBox Picture1;
    QFrame Shape1, Shape2, Shape3;

    // --- window state -------------------------------------------------------------------
    std::array<int, 36> variszam{};
    std::array<int, 36> fixszam{};
    std::array<int, 36> sorsolt{};
    int jeloltdb = 0;
    HitTable talalatdb{};
    SumTable osszegdb{};
    // The hits of every draw in the last "Vizsgál", by draw: what the chart picture charts.
    ChartSeries hitSeries;

    // The generator behind "Véletlen" and "Generál"; each run reseeds it from this clock.
    platform::Random random;
    void setClock(const platform::Clock& clock) { clock_ = &clock; }

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Form_DblClick() override;
    void Form_MouseMove();
    void Command3D2_Click(int index);
    void Command3D2_MouseMove(int index);
    void Command3D10_Click(int index);
    void Command3D9_Click(int index);
    void Command3D5_Click();   // "Töröl"
    void Command3D1_Click();   // "Kilép"
    void Command3D4_Click();   // "Vizsgál"
    void Command3D8_Click();   // "Húzás"
    void Command3D11_Click();  // "Számok összege"
    void Picture1_Click();     // the chart
    void Command3D3_Click();   // "Véletlen"
    void Command3D12_Click();  // "Generál"
    void Command3D13_Click();  // the selected line onto the grid
    void Command3D18_Click();  // "Betölt", a saved list
    void Command3D7_Click();   // "Ment"
    void Command3D6_Click();   // "Betölt", a marking
    void Command3D14_Click();  // "Létrehoz"
    void Command3D15_Click();  // "Bővít"
    void Command3D16_Click();  // "Db"
    void Command3D17_Click();  // "?"
    void List1_KeyPress(QChar key);
    void List2_KeyPress(QChar key);
    void List5_KeyPress(QChar key);
    void List4_KeyUp(int key);
    void List4_DblClick();
    void Text1_DblClick() { Text1.clear(); }
    void Text2_DblClick() { Text2.clear(); }
    void Text3_DblClick() { Text3.clear(); }
    void Text4_DblClick() { Text4.clear(); }

    // The file name the shared open and save dialog holds (the last one chosen).
    const QString& dialogFileName() const { return dialogFileName_; }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void layOut();
    void connectHandlers();
    Ticket ticket() const;
    void markPool(int number);
    void unmark(int number);
    void toggleInPool(int number);
    void showCount();
    QString numberCaption(int number) const;
    QPixmap picture(const QString& name) const;
    int takeLineSize();
    std::optional<QString> runDialog(bool save, const QString& fileName);

    Orbex& app_;
    KeyFileCommands keys_;
    platform::SystemClock systemClock_;
    const platform::Clock* clock_ = &systemClock_;
    QString dialogFileName_;
};

}  // namespace orbex
