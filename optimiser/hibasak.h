/*
 * Declares the main window, which owns the controls, the marks of the loaded key and the state of
 * a run. Eighteen number buttons share one path into optimise, which takes their number, and the
 * remaining handlers load, save, stop or switch views. running_ is the guard between them, since
 * handlers can be called while a run lets events in; endAfterRun_ carries a close request over to
 * the end of that run.
 */
#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/optionbutton.h"
#include "optimiser/core/distribution.h"
#include "optimiser/progressbox.h"
#include "platform/core/desktop.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tomvik {

// Named only, because tomvikapp.h in turn names hibasak; a reference member needs no more.
class Tomvik;

// The main window: the key list, the optimiser buttons, the misses options, the progress bar,
// the result labels, the number distribution and the catalogue button.
class hibasak final : public controls::Form {
    Q_OBJECT

  public:
    // Keeps a reference to app, which therefore has to outlive the window; Tomvik owns the window
    // and so meets this.
    explicit hibasak(Tomvik& app);

    controls::ListBox List1;
    controls::ListBox List2;
    ProgressBox Picture2;
    // Lines left after the last finished run; empty after a load.
    controls::Label Label1;
    controls::Label Label2;
    controls::Button3D Command3D12;
    controls::Label Label5;
    controls::Label Label4;
    // The optimiser buttons "3" to "20".
    controls::Button3D Command3D4;
    controls::Button3D Command3D5;
    // Carries "5", after "3" and "4" on the two before: member numbers do not follow the captions.
    controls::Button3D Command3D3;
    controls::Button3D Command3D6;
    controls::Button3D Command3D7;
    controls::Button3D Command3D8;
    controls::Button3D Command3D9;
    controls::Button3D Command3D10;
    controls::Button3D Command3D13;
    controls::Button3D Command3D14;
    controls::Button3D Command3D15;
    controls::Button3D Command3D16;
    controls::Button3D Command3D17;
    controls::Button3D Command3D18;
    controls::Button3D Command3D19;
    controls::Button3D Command3D20;
    controls::Button3D Command3D21;
    controls::Button3D Command3D22;
    controls::Frame Frame3D1;
    // Element 4 stands for no miss and elements 0 to 3 for 1 to 4; misses() translates.
    controls::ControlArray<controls::OptionButton> Option3D1;
    controls::Label Label3;
    controls::Label Label7;
    controls::Button3D Command3D23;
    // Lines in the key as loaded; optimise subtracts Label1 from it for Label7.
    controls::Label Label6;
    controls::Button3D Command3D11;
    controls::Button3D Command3D1;
    controls::Button3D Command3D24;
    controls::Button3D Command3D2;

    // Whether an optimiser run is in progress (the busy rule).
    bool running() const { return running_; }
    // Indexed by the number itself, 0 to 90, which is why there are 91 places.
    const std::array<std::int16_t, 91>& hasznalt() const { return hasznalt_; }
    const Distribution& distribution() const { return distribution_; }

    // Handlers, as the controls call them.
    void Command3D4_Click() { optimise(3); }
    void Command3D5_Click() { optimise(4); }
    void Command3D3_Click() { optimise(5); }
    void Command3D6_Click() { optimise(6); }
    void Command3D7_Click() { optimise(7); }
    void Command3D8_Click() { optimise(8); }
    void Command3D9_Click() { optimise(9); }
    void Command3D10_Click() { optimise(10); }
    void Command3D13_Click() { optimise(11); }
    void Command3D14_Click() { optimise(12); }
    void Command3D15_Click() { optimise(13); }
    void Command3D16_Click() { optimise(14); }
    void Command3D17_Click() { optimise(15); }
    void Command3D18_Click() { optimise(16); }
    void Command3D19_Click() { optimise(17); }
    void Command3D20_Click() { optimise(18); }
    void Command3D21_Click() { optimise(19); }
    void Command3D22_Click() { optimise(20); }
    void Command3D23_Click();
    void Command3D11_Click();
    void Command3D1_Click();
    void Command3D24_Click();
    void Command3D24_MouseMove();
    void Command3D2_Click();
    void Command3D12_Click();
    void List1_DblClick();
    void List2_DblClick();
    void List2_KeyPress(QChar character);
    void Form_MouseMove();
    // The close box: ends the program, during a run at the run's next event pass.
    void Form_Close();

  protected:
    void Form_Paint(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Nested so that it can reach the private app_ as well as the controls.
    class KeyList;

    void optimise(int e);
    // The allowed misses of the selected option.
    int misses() const;
    platform::FileDialogOptions dialogOptions() const;

    Tomvik& app_;
    bool running_ = false;
    // Set by Form_Close during a run and acted on by optimise.
    bool endAfterRun_ = false;
    QString fileName_;
    std::array<std::int16_t, 91> hasznalt_{};
    Distribution distribution_;
};

}  // namespace tomvik
