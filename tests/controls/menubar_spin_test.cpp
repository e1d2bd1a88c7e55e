/*
 * Checks that menu items are found by name and raise Click, and that a spin button reports its two
 * directions separately. Both are driven by direct calls; the last test also uses the keyboard in
 * an active window, where the focus has to move, act and show.
 */
#include "controls/form.h"
#include "controls/menubar.h"
#include "controls/spinbutton.h"
#include "controls/textbox.h"
#include "tests/support/keyboard.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Names form one space across the bar and its submenus, so the bar finds "teljes" although it sits
// under "szuk". The form with three arguments takes the parent's name first: "statstart" is a
// plain item and cannot be one. The last call fails because its name is taken.
TEST(MenuBar, ItemsByNameWithSubmenusAndEnabledState) {
    controls::MenuBar bar;
    controls::MenuItem& start = bar.addItem("statstart", "&Start");
    controls::MenuItem& narrow = bar.addSubmenu("szuk", "&Szűkít");
    controls::MenuItem& whole = bar.addItem("szuk", "teljes", "Teljes");
    EXPECT_EQ(&bar["teljes"], &whole);
    EXPECT_EQ(narrow.submenu()->actions().size(), 1);
    EXPECT_THROW(bar.item("nincs"), std::out_of_range);
    EXPECT_THROW(bar.addItem("statstart", "x", "y"), std::logic_error);
    EXPECT_THROW(bar.addItem("statstart", "again"), std::logic_error);

    int clicks = 0;
    QObject::connect(&start, &controls::MenuItem::Click, [&] { ++clicks; });
    start.choose();
    start.action().trigger();
    EXPECT_EQ(clicks, 2);
    start.setEnabled(false);
    start.choose();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(start.caption(), "&Start");
}

TEST(SpinButton, ArrowsAreTwoEventsAndDisabledIsSilent) {
    controls::SpinButton spin;
    int up = 0;
    int down = 0;
    QObject::connect(&spin, &controls::SpinButton::SpinUp, [&] { ++up; });
    QObject::connect(&spin, &controls::SpinButton::SpinDown, [&] { ++down; });
    spin.clickUp();
    spin.clickDown();
    spin.clickDown();
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 2);
    spin.setEnabled(false);
    spin.clickUp();
    EXPECT_EQ(up, 1);
}

TEST(SpinButton, TakesTheTabFocusShowsItAndStepsWithTheArrowKeys) {
    controls::Form form;
    controls::TextBox text(&form);
    controls::SpinButton spin(&form);
    form.placeChild(text, 60, 60, 600, 315);
    form.placeChild(spin, 900, 60, 330, 435);
    int up = 0;
    int down = 0;
    QObject::connect(&spin, &controls::SpinButton::SpinUp, [&] { ++up; });
    QObject::connect(&spin, &controls::SpinButton::SpinDown, [&] { ++down; });
    ASSERT_TRUE(testsupport::showActive(form));
    text.setFocus();
    // Taken while the text box has the focus, as the picture that the focused button must differ
    // from.
    const QImage unfocused = spin.grab().toImage();

    // Tab goes to the button because it was created right after the text box in the same form.
    testsupport::pressKey(text, Qt::Key_Tab);
    ASSERT_TRUE(spin.hasFocus());
    testsupport::pressKey(spin, Qt::Key_Up);
    testsupport::pressKey(spin, Qt::Key_Down);
    testsupport::pressKey(spin, Qt::Key_Down);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 2);
    EXPECT_NE(spin.grab().toImage(), unfocused) << "the focus does not show";
}

}  // namespace
