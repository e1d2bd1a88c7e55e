/*
 * Exercises two controls directly, with no window shown. Menu items are found by name, whether
 * added at the top or under a submenu, and clashing names are refused. A spin button reports up
 * and down as separate signals. In both, a disabled control stays silent.
 */
#include "controls/menubar.h"
#include "controls/spinbutton.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MenuBar, ItemsByNameWithSubmenusAndEnabledState) {
    controls::MenuBar bar;
    controls::MenuItem& start = bar.addItem("statstart", "&Start");
    controls::MenuItem& narrow = bar.addSubmenu("szuk", "&Szűkít");
    controls::MenuItem& whole = bar.addItem("szuk", "teljes", "Teljes");
    EXPECT_EQ(&bar["teljes"], &whole);
    EXPECT_EQ(narrow.submenu()->actions().size(), 1);
    EXPECT_THROW(bar.item("nincs"), std::out_of_range);
    // The name belongs to an item added without a submenu, so it can neither take a child nor be
    // added a second time.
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

}  // namespace
