/*
 * Checks how numbers drawn next to each other are counted, first through the bare counting
 * function and then through the window that lists the counts. The window tests share a fixture
 * that writes three draws to orbex.txt, so their expected rows can be worked out from those draws.
 * The last test swaps the file between two showings to tell kept counts from fresh ones.
 */
#include "orbex_fixture.h"
#include "statistics/views/core/tapad.h"
#include "statistics/views/tapad.h"
#include "tests/support/core/drawfiles.h"

#include <QCoreApplication>

namespace orbextest {
namespace {

using orbex::tapad;
using testsupport::drawLine;

// The numbers form a ring in which 35 and 1 are neighbours. In the first draw 1 has 35 below and 2
// above, so it counts in the total only; 3 has just 2, so it is also lower only, and 34 has just
// 35, so upper only.
TEST(TapadCore, NeighboursOfEachDraw) {
    struct Case {
        std::initializer_list<int> draw;
        // number, total, lower only, upper only; every other number counts nothing
        std::vector<std::array<int, 4>> expected;
    } cases[] = {
        {{1, 2, 3, 10, 20, 34, 35},
         {{1, 1, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {34, 1, 0, 1}, {35, 1, 0, 0}}},
        {{1, 5, 10, 15, 20, 25, 30}, {}},
        {{5, 6, 7, 12, 18, 25, 30}, {{5, 1, 0, 1}, {6, 1, 0, 0}, {7, 1, 1, 0}}},
        {{1, 8, 9, 10, 20, 33, 34},  // no wrap without 35
         {{8, 1, 0, 1}, {9, 1, 0, 0}, {10, 1, 1, 0}, {33, 1, 0, 1}, {34, 1, 1, 0}}},
        {{2, 5, 9, 14, 20, 25, 35}, {}},
    };
    for (const Case& c : cases) {
        const orbex::NeighbourCounts counts = orbex::countNeighbours({drawLine(1, c.draw)});
        std::array<std::array<int, 3>, 36> want{};
        for (const auto& e : c.expected) {
            // The table starts zeroed, so a number missing from the case must come out as 0, 0, 0.
            want[static_cast<std::size_t>(e[0])] = {e[1], e[2], e[3]};
        }
        for (std::size_t n = 1; n <= 35; ++n) {
            EXPECT_EQ(
                (std::array<int, 3>{counts.total[n], counts.lowerOnly[n], counts.upperOnly[n]}),
                want[n])
                << drawLine(1, c.draw).toStdString() << " number " << n;
        }
    }
}

class Tapad : public OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        temp.writeLines(
            "orbex.txt",
            {drawLine(1, {1, 2, 3, 10, 20, 34, 35}), drawLine(2, {1, 5, 10, 15, 20, 25, 30}),
             drawLine(3, {5, 6, 7, 12, 18, 25, 30})},
            true);
    }
    tapad& window() { return app->form<orbex::tapad>(); }
};

TEST_F(Tapad, LoadFillsBothTables) {
    tapad& w = window();
    // Three heading rows precede the 35 numbers, so number n stands in row n + 2 of this list.
    ASSERT_EQ(w.List1.count(), 38);
    EXPECT_EQ(w.List1.items().mid(0, 3),
              QStringList({"Szám  Összes   Alul     Felül", "     tapadás  tapadás  tapadás", ""}));
    EXPECT_EQ(w.List1.item(3), "  01      1      0      0");
    EXPECT_EQ(w.List1.item(5), "  03      1      1      0");
    EXPECT_EQ(w.List1.item(6), "  04      0      0      0");
    ASSERT_EQ(w.List2.count(), 38);
    EXPECT_EQ(w.List2.items().mid(0, 3),
              QStringList({" Összes Szám  Alul     Felül", " tapadás     tapadás  tapadás", ""}));
    EXPECT_EQ(w.List2.item(3), "    0    04      0      0");
    QStringList ones;
    // Sorted by total, then by number: 27 numbers without a neighbour fill rows 3 to 29, and the
    // eight with a total of 1 start at row 30. The number takes columns 9 and 10.
    for (const QString& row : w.List2.items().mid(30)) {
        ones.append(row.mid(9, 2));
    }
    EXPECT_EQ(ones, QStringList({"01", "02", "03", "05", "06", "07", "34", "35"}));
    EXPECT_EQ(w.List2.item(37), "    1    35      0      0");
    EXPECT_FALSE(w.List3.isVisibleTo(&w));
}

TEST_F(Tapad, KilepKeepsTheCountsTheCloseBoxRecounts) {
    app->showModeless<orbex::tapad>();
    EXPECT_TRUE(window().isVisible());
    temp.writeLines("orbex.txt", {drawLine(1, {1, 2, 3, 4, 5, 6, 7})}, true);
    window().Command3D1_Click();
    EXPECT_FALSE(window().isVisible());
    app->showModeless<orbex::tapad>();
    EXPECT_EQ(window().List1.item(6), "  04      0      0      0");
    window().List2.KeyPress(QChar('l'));
    EXPECT_EQ(temp.readFile("lista001.txt"), testsupport::linesBytes(window().List2.items()));

    window().close();
    // A deferred delete happens only when its event is delivered, and the test runs no event loop
    // here, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->loaded<orbex::tapad>(), nullptr);
    // The reloaded window counts the draw 1 to 7: 4 has both neighbours, while 1 has only 2, as 35
    // was not drawn.
    EXPECT_EQ(window().List1.item(6), "  04      1      0      0");
    EXPECT_EQ(window().List1.item(3), "  01      1      0      1");
}

}  // namespace
}  // namespace orbextest
