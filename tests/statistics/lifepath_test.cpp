/*
 * Checks how the gaps between a number's draws, and its runs of consecutive draws, are computed
 * and shown. The first tests call lifePath directly on made-up draw lines, with a fresh grafsor
 * table that it fills beside the returned lists. The window tests write a selection, run Start,
 * and then reach the same results through the text box, the button and the spin arrows. There the
 * lists and lifePathSeries keep their contents until a later valid number replaces them.
 */
#include "statistics/main/core/lifepath.h"
#include "statistics/main/kenosta.h"
#include "tests/statistics/orbex_fixture.h"
#include "tests/support/core/drawfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using orbex::lifePath;
using orbex::Table;
using testsupport::drawLine;

// Serial k holds the number 7 when k is in `with`; every draw holds 1.
QStringList drawsHolding7(int count, std::initializer_list<int> with) {
    QStringList records;
    for (int k = 1; k <= count; ++k) {
        const bool has = std::find(with.begin(), with.end(), k) != with.end();
        records.append(drawLine(k, {1, 2, 3, 4, 5, 6, has ? 7 : 8}));
    }
    return records;
}

// The distribution is the last 13 rows of List13: a blank, the heading, a blank and one row for
// each run length from 1 to 10.
QStringList runDistribution(const orbex::LifePath& path) {
    return path.List13.mid(path.List13.size() - 13);
}

// The 7 falls in draws 1, 2 and 4 of 6, so the gaps are 1, 1 and 2, and an open gap of 6 - 4 = 2
// closes List9 without a serial. Two of the four gaps are 1, hence 50.00 percent in List10.
TEST(LifePath, GapsRunsAndDistributions) {
    Table<int, 0, 10000> grafsor;
    grafsor.set(9, 99);  // an old value beyond the file is cleared too
    const orbex::LifePath path = lifePath(drawsHolding7(6, {1, 2, 4}), 7, grafsor);

    EXPECT_EQ(path.List9,
              (QStringList{"  0001    1", "  0002    1", "  0004    2", "           2"}));
    EXPECT_EQ(path.List11, (QStringList{"01", "01", "02", "02"}));
    EXPECT_EQ(path.List10, (QStringList{"  001   002   50.00", "  002   002   50.00"}));
    // A run's length stands on the first row after it: draws 1 and 2 form a run of 2, shown on row
    // 3, and draw 4 a run of 1, shown on row 5.
    EXPECT_EQ(path.List13.mid(0, 6), (QStringList{" 0001   1", " 0002   1", " 0003   0  2",
                                                  " 0004   1", " 0005   0  1", " 0006   0"}));
    EXPECT_EQ(runDistribution(path),
              (QStringList{"", " Eloszlás:", "", " 1   1", " 2   1", " 3   0", " 4   0", " 5   0",
                           " 6   0", " 7   0", " 8   0", " 9   0", " 10   0"}));
    EXPECT_EQ(path.futamdb[1], 1);
    EXPECT_EQ(path.futamdb[2], 1);
    // With 13 distribution rows, size - 12 is the index of the heading, just past the blank row.
    EXPECT_EQ(path.List13Top, path.List13.size() - 12);
    // Each gap is stored at the serial that ends it, and the open gap at the last serial: slot 4
    // holds 2 and slot 6 holds 2. Draws without the number stay 0.
    const int expected[] = {0, 1, 1, 0, 2, 0, 2, 0, 0, 0};
    for (int s = 0; s <= 9; ++s) {
        EXPECT_EQ(grafsor.get(s), expected[s]) << s;
    }
}

// When the last draw holds the number there is no open gap, so List9 has no closing row. No later
// row can show the run of draws 4 and 5 either, so its length 2 stands on row 5 itself.
TEST(LifePath, NumberInTheLastDrawEndsWithItsRun) {
    Table<int, 0, 10000> grafsor;
    const orbex::LifePath path = lifePath(drawsHolding7(5, {2, 4, 5}), 7, grafsor);
    EXPECT_EQ(path.List9, (QStringList{"  0002    2", "  0004    2", "  0005    1"}));
    EXPECT_EQ(path.List13.at(4), " 0005   1  2");
    EXPECT_EQ(path.List13.at(2), " 0003   0  1");
    EXPECT_EQ(grafsor.get(5), 1);
    EXPECT_EQ(path.futamdb[1], 1);
    EXPECT_EQ(path.futamdb[2], 1);
}

// 9 is in none of the draws and 7.5 can equal no drawn number, so both give one open gap as long
// as the file, 12, stored at serial 12. All eleven run counters stay 0.
TEST(LifePath, NumberNeverDrawnOrAFraction) {
    for (double n : {9.0, 7.5}) {
        Table<int, 0, 10000> grafsor;
        const orbex::LifePath path = lifePath(drawsHolding7(12, {3}), n, grafsor);
        EXPECT_EQ(path.List9, QStringList{"           12"}) << n;
        EXPECT_EQ(path.List10, QStringList{"  012   001   100.00"});
        for (int k = 0; k < 12; ++k) {
            EXPECT_TRUE(path.List13.at(k).endsWith("   0")) << path.List13.at(k).toStdString();
        }
        EXPECT_EQ(std::count(path.futamdb.begin(), path.futamdb.end(), 0), 11);
        for (int s = 1; s <= 12; ++s) {
            EXPECT_EQ(grafsor.get(s), s == 12 ? 12 : 0);
        }
    }
}

// Draws 1 to 11 make a run of 11, which row 12 still shows, but futamdb counts lengths only up to
// 10. Its sum is therefore 1, from the single draw 13.
TEST(LifePath, RunLongerThanTenIsShownButNotCounted) {
    Table<int, 0, 10000> grafsor;
    const orbex::LifePath path =
        lifePath(drawsHolding7(14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}), 7, grafsor);
    EXPECT_EQ(path.List13.at(11), " 0012   0  11");
    EXPECT_EQ(path.List13.at(13), " 0014   0  1");
    EXPECT_EQ(path.futamdb[1], 1);
    EXPECT_EQ(std::accumulate(path.futamdb.begin(), path.futamdb.end(), 0), 1);
}

// The gaps are 5, 125 - 5 = 120 and 150 - 125 = 25. List11 pads to two digits, so as text "120"
// comes before "25"; List10 pads to three, so there text order is also numeric order.
TEST(LifePath, GapsOfThreeDigitsKeepTheirDigitsAndSortAsText) {
    Table<int, 0, 10000> grafsor;
    const orbex::LifePath path = lifePath(drawsHolding7(150, {5, 125}), 7, grafsor);
    EXPECT_EQ(path.List11, (QStringList{"05", "120", "25"}));
    EXPECT_EQ(path.List10,
              (QStringList{"  005   001   33.33", "  025   001   33.33", "  120   001   33.33"}));
}

// --- the main window ----------------------------------------------------------------------------

class LifePathWindow : public orbextest::OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        // Week k's machine draw holds 7 in weeks 1, 2 and 4; the hand draw never does.
        QStringList weeks;
        for (int k = 1; k <= 5; ++k) {
            const int last = (k == 1 || k == 2 || k == 4) ? 7 : 8;
            weeks.append(testsupport::archiveLine(k, {1, 2, 3, 4, 5, 6, last},
                                                  {11, 12, 13, 14, 15, 16, 17}));
        }
        writeSelection(weeks);
        // Kind 1 takes the machine draw, the half in which the 7 occurs.
        start(1);
    }
};

// The gaps are 1, 1, 2 and an open 5 - 4 = 1, so three of four are 1, which gives 75.00 percent.
// The button also brings List9 back in place of List13, and the double clicks swap the two.
TEST_F(LifePathWindow, ButtonFillsTheListsAndTheSeries) {
    main().List9_DblClick();  // List13 in view before
    main().Text1.setText("7");
    main().Command3D4_Click();
    EXPECT_FALSE(main().List9.isHidden());
    EXPECT_TRUE(main().List13.isHidden());
    EXPECT_EQ(main().List9.items(),
              (QStringList{"  0001    1", "  0002    1", "  0004    2", "           1"}));
    EXPECT_EQ(main().List10.items(), (QStringList{"  001   003   75.00", "  002   001   25.00"}));
    EXPECT_EQ(main().List13.count(), 5 + 13);
    EXPECT_EQ(main().futamdb[2], 1);
    EXPECT_EQ(main().lifePathSeries.get(4), 2);
    EXPECT_EQ(main().lifePathSeries.get(5), 1);

    main().List9_DblClick();
    EXPECT_TRUE(main().List9.isHidden());
    EXPECT_FALSE(main().List13.isHidden());
    main().List13_DblClick();
    EXPECT_FALSE(main().List9.isHidden());
}

// A rejected text leaves the previous results untouched but still switches the view back to List9.
// The texts cover empty, not a number, just below 1, just above 35 and too large for a double.
TEST_F(LifePathWindow, OutOfRangeOrUnreadableNumberKeepsTheOldResults) {
    main().Text1.setText("7");
    main().Command3D4_Click();
    const QStringList before = main().List9.items();
    for (const char* text : {"", "abc", "0", "36", "1e999"}) {
        main().List9_DblClick();
        main().Text1.setText(text);
        main().Command3D4_Click();
        EXPECT_EQ(main().List9.items(), before) << text;
        EXPECT_FALSE(main().List9.isHidden()) << text;
        EXPECT_TRUE(main().List13.isHidden()) << text;
    }
}

// A step that would leave 1 to 35 changes nothing, so 0.5 stays when stepped down. A fraction
// keeps its part: 7.5 becomes 8.5. An empty box steps up to 1 but not down.
TEST_F(LifePathWindow, SpinButtonStepsWithinOneToThirtyFive) {
    struct Case {
        const char* text;
        bool up;
        const char* after;
    };
    const Case cases[] = {{"", true, "1"},       {"", false, ""},     {"1", false, "1"},
                          {"0.5", false, "0.5"}, {"35", true, "35"},  {"8", false, "7"},
                          {"6", true, "7"},      {"7.5", true, "8.5"}};
    for (const Case& c : cases) {
        main().Text1.setText(c.text);
        if (c.up) {
            main().Spin1_SpinUp();
        } else {
            main().Spin1_SpinDown();
        }
        EXPECT_EQ(main().Text1.text(), c.after) << c.text;
    }
    // Each step reran the life path: the last one, of 8.5, drew nothing.
    EXPECT_EQ(main().List9.items(), QStringList{"           5"});
    // Stepping from 6 to 7 must rerun the search: the 7 gives three gaps and the open one, four
    // rows in all.
    main().Text1.setText("6");
    main().Spin1_SpinUp();
    EXPECT_EQ(main().List9.count(), 4);
    main().Text1_DblClick();
    EXPECT_EQ(main().Text1.text(), "");
}

// The serials lie far outside the range of int. The gap shown, 199998, is the distance from -99999
// to 99999, so it stays finite and printable.
TEST(LifePath, ForeignSerialsDoNotOverflowTheGaps) {
    Table<int, 0, 10000> grafsor;
    const orbex::LifePath path =
        lifePath({"-1E9 01 02 03 04 05 06 07", "1E99 01 02 03 04 05 06 07"}, 1, grafsor);
    EXPECT_TRUE(path.List9.join('|').contains("199998")) << path.List9.join('|').toStdString();
}

}  // namespace
