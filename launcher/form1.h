#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/optionbutton.h"
#include "controls/panel3d.h"
#include "controls/picturebox.h"
#include "launcher/core/programtable.h"
#include "platform/core/files.h"

#include <QString>

#include <array>
#include <memory>

namespace platform {
class Desktop;
class SingleCopy;
}  // namespace platform

namespace zendra {

// Zendra's one window: the tiles that start the suite's programs, the option pairs that
// choose a tile's variant, the two program buttons, "Kilépés" and the notice panel.
class Form1 : public controls::Form {
    Q_OBJECT

  public:
    // exeName: the program's file name without extension (the single-copy lock and message);
    // lockDir: where the single-copy lock lives (empty: the system's temporary folder).
    // The window loads (Form_Load) as it is built; when the load ends the program,
    // desktop.endRequested() tells so and the window must not be shown.
    Form1(platform::Desktop& desktop, QString installDir, QString exeName,
          QString lockDir = QString());
    ~Form1() override;

    void Form_Load();
    void Picture1_DblClick(int index);
    void Label1_DblClick(int index);
    void Option1_Click(int index);
    void Command3D1_Click();
    void Command3D2_Click();
    void SSCommand1_Click();
    void Label2_Click();
    void Label3_Click();
    void Panel3D1_Click();

    const std::array<QString, kProgramtablaSize>& programtablaEntries() const {
        return programtabla;
    }

    controls::ControlArray<controls::PictureBox> Picture1;
    controls::ControlArray<controls::Label> Label1;
    controls::ControlArray<controls::Frame> Frame1;
    controls::ControlArray<controls::OptionButton> Option1;
    controls::Button3D Command3D2{this};
    controls::Button3D SSCommand1{this};
    controls::Button3D Command3D1{this};
    controls::Panel3D Panel3D1{this};
    controls::Label Label2{&Panel3D1};
    controls::Label Label3{&Panel3D1};

  protected:
    void Form_Paint(QPainter& painter) override;

  private:
    void buildTiles();
    void buildButtonsAndPanel();
    void startTile(int tile);
    void startProgram(const QString& fileName);

    platform::Desktop& desktop_;
    QString installDir_;  // the folder Zendra and the programs it starts are installed in
    QString exeName_;
    QString lockDir_;
    std::unique_ptr<platform::SingleCopy> singleCopy_;
    std::array<QString, kProgramtablaSize> programtabla;
};

}  // namespace zendra
