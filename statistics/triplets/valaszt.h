#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/picturebox.h"
#include "platform/core/clock.h"

#include <QFrame>
#include <QPixmap>
#include <QPushButton>

#include <array>

namespace orbex {

class Orbex;

// The number picker: up to ten of the 35 numbers, marked by hand or ten at random; "Kiválaszt"
// hands them to the triplet window in ascending order. Modeless; every close unloads it.
class valaszt : public controls::Form {
    Q_OBJECT

  public:
    explicit valaszt(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::ControlArray<controls::Button3D> Command3D2;  // 1 to 35; element 0 the template
    QFrame Shape1;
    controls::Label Label1;
    controls::PictureBox Picture1;
    QPushButton Command1;
    controls::Button3D Command3D3;
    controls::Button3D Command3D1;

    // --- state ----------------------------------------------------------------------------
    std::array<int, 36> jelolt{};
    int darab = 0;
    std::array<int, 36> sorsolt{};
    platform::Random random;

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Form_Click() override;
    void Command3D2_Click(int index);
    void Command3D3_Click();  // "Véletlen"
    void Command1_Click();    // "Kiválaszt"
    void Command3D1_Click();  // "Mégsem"

    // The mark of a picked number: XX.BMP, the program folder's or the built-in one.
    QPixmap markPicture() const;

  private:
    void mark(int n);
    void unmark(int n);

    Orbex& app_;
};

}  // namespace orbex
