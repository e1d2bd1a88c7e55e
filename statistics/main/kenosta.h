#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/menubar.h"
#include "controls/optionbutton.h"
#include "controls/spinbutton.h"
#include "controls/textbox.h"
#include "statistics/app/core/tables.h"

#include <QChar>
#include <QFrame>

#include <array>

namespace orbex {

class Orbex;

// Orbex's main window: the menu of every other window, Start and its statistics, the draw kind,
// and the single-number analyses' lists and buttons.
class kenosta : public controls::Form {
    Q_OBJECT

  public:
    explicit kenosta(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::MenuBar menu;
    controls::ControlArray<controls::Label> Label1;  // headers 0 to 6
    controls::Label Label2;
    controls::ControlArray<controls::Label> Label3;  // even and odd counts
    controls::ListBox List1, List2, List3, List4, List5, List6, List7, List8, List9, List10, List11,
        List12, List13;
    controls::ControlArray<controls::OptionButton> Option1;  // the draw kind
    QFrame Shape1;
    controls::TextBox Text1;
    controls::SpinButton Spin1;
    controls::Button3D Command3D2, Command3D3, Command3D4, Command3D5, Command3D6, Command3D7,
        Command3D8;
    // The frequency table (hidden until its analysis lays it over the window).
    controls::Grid Grid1;

    // The menu items by name: menu["statstart"], ...
    controls::MenuItem& statstart;
    controls::MenuItem& rogzites;
    controls::MenuItem& szuk;
    controls::MenuItem& teljes;
    controls::MenuItem& elso;
    controls::MenuItem& utolso;
    controls::MenuItem& tolig;
    controls::MenuItem& tetszov;
    controls::MenuItem& triadstart;
    controls::MenuItem& parokmenu;
    controls::MenuItem& leggyak1;
    controls::MenuItem& intervalstart;
    controls::MenuItem& tapadd;
    controls::MenuItem& lefedstart;
    controls::MenuItem& kihagy0;
    controls::MenuItem& vissza;
    controls::MenuItem& infoo;
    controls::MenuItem& doku;

    // 1 once Start has completed in this run.
    int statkesz = 0;
    // The life path's run counts: element k, the runs of exactly k draws.
    std::array<int, 11> futamdb{};
    // The last life path's gaps by draw serial, which "Grafikon" charts.
    ChartSeries lifePathSeries;
    // The repetitions' counts: element k, the draws repeating k numbers of the draw before.
    std::array<int, 8> azonosdb{};

    // The draw kind the option buttons show (0, 1 or 2).
    int huzasfajta() const;
    // Whether the winning-numbers note was restored by Start in this run.
    bool noteRestored() const { return noteRestored_; }

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Form_DblClick() override;
    void statstart_Click();
    void rogzites_Click();
    void teljes_Click();
    void elso_Click();
    void utolso_Click();
    void tolig_Click();
    void tetszov_Click();
    void triadstart_Click();
    void parokmenu_Click();
    void leggyak1_Click();
    void intervalstart_Click();
    void tapadd_Click();
    void lefedstart_Click();
    void kihagy0_Click();
    void vissza_Click();
    void infoo_Click();
    void doku_Click();
    void Command3D2_Click();  // "VÉGE"
    void Command3D3_Click();  // "print screen"
    void Command3D4_Click();  // "Életút"
    void Command3D5_Click();  // "LOTTO görbe"
    void Command3D6_Click();  // "Azonosság"
    void Command3D7_Click();  // "Egyenletes"
    void Command3D8_Click();  // "Grafikon"
    void Spin1_SpinUp();
    void Spin1_SpinDown();
    void Text1_DblClick();
    void List9_DblClick();
    void List13_DblClick();
    void Grid1_DblClick();
    void List12_DblClick();

    void List1_KeyPress(QChar key) { listKey(List1, key); }
    void List2_KeyPress(QChar key) { listKey(List2, key); }
    void List3_KeyPress(QChar key) { listKey(List3, key); }
    void List4_KeyPress(QChar key) { listKey(List4, key); }
    void List5_KeyPress(QChar key) { listKey(List5, key); }
    void List6_KeyPress(QChar key) { listKey(List6, key); }
    void List7_KeyPress(QChar key) { listKey(List7, key); }
    void List8_KeyPress(QChar key) { listKey(List8, key); }
    void List9_KeyPress(QChar key) { listKey(List9, key); }
    void List10_KeyPress(QChar key) { listKey(List10, key); }
    void List11_KeyPress(QChar key) { listKey(List11, key); }
    void List12_KeyPress(QChar key) { listKey(List12, key); }
    void List13_KeyPress(QChar key) { listKey(List13, key); }

  protected:
    void Form_Paint(QPainter& painter) override;

  private:
    void layOut();
    void connectHandlers();
    void setAnalysesEnabled(bool enabled);
    void listKey(controls::ListBox& list, QChar key);
    QStringList workingRecords() const;

    Orbex& app_;
    bool noteRestored_ = false;
};

}  // namespace orbex
