#pragma once

#include "controls/button3d.h"
#include "controls/controlarray.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

namespace controls {

class Form;

// The 35 number buttons of a ticket, laid out as the ticket is: 7 rows of 5, 1 to 5 on the top
// row from left to right, down to 31 to 35. Element 0 is the hidden template the numbers are
// made from; elements 1 to 35 are the numbers. A marked number shows a mark picture in place of
// its caption; the window keeps its own mark flags.
class NumberGrid : public ControlArray<Button3D> {
  public:
    static constexpr int count = 35;
    static constexpr int columns = 5;

    struct Layout {
        int firstLeft = 0;  // number 1's place, in twips
        int firstTop = 0;
        int size = 350;  // square buttons
        int pitch = 360;
        // The template's caption colour, which every number takes; none keeps the button's.
        std::optional<QColor> foreColor;
    };

    // Creates the hidden template at its place and the 35 visible numbers.
    void build(Form& form, const Layout& layout, int templateLeft, int templateTop);

    // 0 to 6 and 0 to 4 for the numbers 1 to 35.
    static int rowOf(int number) { return (number - 1) / columns; }
    static int columnOf(int number) { return (number - 1) % columns; }

    bool isNumber(int number) const { return number >= 1 && number <= count && contains(number); }

    // The mark picture in place of the caption. A null picture (a file that is missing) leaves
    // the button blank.
    void showMark(int number, const QPixmap& picture);
    // No picture, the caption given.
    void showCaption(int number, const QString& caption);

    // Calls onNumber with the number whenever the mouse enters or moves over its button. Call
    // after build().
    void trackMouse(const std::function<void(int)>& onNumber);
};

}  // namespace controls
