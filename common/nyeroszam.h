#pragma once

#include "controls/form.h"
#include "controls/listbox.h"
#include "controls/textbox.h"

#include <QString>

namespace platform {
class Desktop;
}

namespace common {

// The winning-numbers window: the draws in a list and one line of free text the user keeps.
// Orbex and Druvan each have one; they differ in caption, width and whether it stays above
// every other window.
class nyeroszam : public controls::Form {
    Q_OBJECT

  public:
    struct Options {
        QString caption = QStringLiteral("Nyerőszámok");
        int widthTwips = 2850;
        // Druvan's copy stays above all other windows from its load.
        bool topmost = false;
    };

    nyeroszam();
    explicit nyeroszam(const Options& options, QWidget* parent = nullptr);

    controls::ListBox List5;
    controls::TextBox Text1;

    // Hides the window; it keeps its list and text (a modal show ends with it).
    void List5_DblClick();
    // Empties the text.
    void Text1_DblClick();

    // Shows the window modally through the desktop, hiding a modeless show of it first.
    void showModal(platform::Desktop& desktop);

    // Whether the user changed the text (typing or the double-click) since the last reset.
    bool textChangedByUser() const { return textChanged_; }
    void resetTextChanged() { textChanged_ = false; }

  private:
    bool textChanged_ = false;
};

}  // namespace common
