/*
 * Shows eight windows of a started Orbex one after another and compares each control's place with
 * the window's client area. The windows come from app->form, so they are the run's own ones. A
 * failure prints the window, the control's class and both sizes.
 */
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/triplets/notriad.h"
#include "statistics/triplets/triad.h"
#include "statistics/triplets/valaszt.h"
#include "statistics/views/leggyak.h"
#include "statistics/views/parok.h"
#include "statistics/views/tapad.h"

#include <QApplication>
#include <QRect>

namespace orbextest {
namespace {

class Layout : public OrbexRun {};

// Every visible control, nested ones included, lies wholly inside its window once shown: the
// design's outer sizes leave room for a caption bar and frame that ours exceed.
TEST_F(Layout, TheWindowsShowEveryControlWhole) {
    const std::pair<const char*, QWidget*> windows[] = {
        {"nyeroszam", &app->form<common::nyeroszam>()}, {"triad", &app->form<orbex::triad>()},
        {"valaszt", &app->form<orbex::valaszt>()},      {"notriad", &app->form<orbex::notriad>()},
        {"kiertekel", &app->form<orbex::kiertekel>()},  {"leggyak", &app->form<orbex::leggyak>()},
        {"tapad", &app->form<orbex::tapad>()},          {"parok", &app->form<orbex::parok>()}};
    for (const auto& [name, w] : windows) {
        w->show();
        // Lets Qt deliver the pending show and layout events before any geometry is read.
        QApplication::processEvents();
        for (const QWidget* child : w->findChildren<QWidget*>()) {
            if (child->isWindow() || !child->isVisibleTo(w)) {
                continue;
            }
            // A nested control's position is relative to its parent, so it is mapped first: a
            // label at (5, 5) in a box at (100, 40) counts as (105, 45).
            const QRect place(child->mapTo(w, QPoint(0, 0)), child->size());
            EXPECT_TRUE(w->rect().contains(place))
                << name << " " << child->metaObject()->className() << " at " << place.x() << ","
                << place.y() << " " << place.width() << "x" << place.height() << " in "
                << w->width() << "x" << w->height();
        }
    }
}

}  // namespace
}  // namespace orbextest
