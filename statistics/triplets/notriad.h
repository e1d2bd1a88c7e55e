#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/form.h"

#include <QFrame>

#include <array>

namespace orbex {

class Orbex;

// The never-drawn triplet grid: how many rows of the triplet window's List3 or List5 hold each
// number, on 35 number buttons. Counted once per load; modeless, every close unloads it.
class notriad : public controls::Form {
    Q_OBJECT

  public:
    explicit notriad(Orbex& app);

    // --- controls -----------------------------------------------------------------------
    controls::ControlArray<controls::Button3D> Command3D1;  // 1 to 35; element 0 the template
    QFrame Shape1;
    controls::Button3D Command3D3;

    // The count of each number, 1 to 35.
    std::array<int, 36> counts{};

    // --- handlers -----------------------------------------------------------------------
    void Form_Load();
    void Command3D3_Click();  // "Kilép"

  private:
    Orbex& app_;
};

}  // namespace orbex
