#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/picturebox.h"

#include <QPushButton>

namespace orbex {

// The information window: the program's picture and notice, closed with "OK".
class INFO : public controls::Form {
    Q_OBJECT

  public:
    INFO();

    controls::PictureBox Image1;
    QPushButton Command1;
    controls::Label Label1, Label2, Label3, Label4, Label5;

    void Command1_Click();
};

}  // namespace orbex
