/*
 * Checks the figures behind the optimiser's progress display. haladasState turns a tested count
 * and a total into a percentage and its text, and barWidth and textOffset work out pixels.
 * ProgressBox must show the same text and the same share of its width, while formatDuration is
 * checked on its own.
 */
#include "optimiser/core/progress.h"
#include "optimiser/progressbox.h"

#include <gtest/gtest.h>

namespace tomvik {
namespace {

TEST(Progress, TextsGoToTheEvenNeighbour) {
    QStringList texts;
    for (int tested = 1; tested <= 8; ++tested) {
        texts.append(haladasState(tested, 8)->text);
    }
    // A half goes to the even neighbour: 1 of 8 is 12.5 and becomes 12, while 3 of 8 is 37.5 and
    // becomes 38. Always rounding halves up would give 13 and 63.
    EXPECT_EQ(texts, QStringList({"12%", "25%", "38%", "50%", "62%", "75%", "88%", "100%"}));
    EXPECT_EQ(haladasState(1, 1000)->text, "0%");
    EXPECT_FLOAT_EQ(haladasState(1, 1000)->p, 0.1F);
    EXPECT_EQ(haladasState(9, 8)->text, "100%");
    EXPECT_FLOAT_EQ(haladasState(9, 8)->p, 100.0F);
    // A total of zero has no percentage, so the result is empty instead of a division by zero.
    EXPECT_FALSE(haladasState(1, 0).has_value());
}

TEST(Progress, Geometry) {
    EXPECT_FLOAT_EQ(barWidth(400, 12.5F), 50.0F);
    EXPECT_FLOAT_EQ(barWidth(400, 100.0F), 400.0F);
    EXPECT_EQ(textOffset(100, 30), 35);
    // The spare 69 pixels halve to 34.5 and the fraction is dropped toward zero, as -1.5 becomes
    // -1 below.
    EXPECT_EQ(textOffset(100, 31), 34);
    // A text larger than the box starts before its edge.
    EXPECT_EQ(textOffset(10, 13), -1);
}

TEST(Progress, TheBoxKeepsItsLastDrawing) {
    ProgressBox box;
    box.resize(208, 30);
    EXPECT_TRUE(box.isEmpty());
    box.haladas(1, 8);
    EXPECT_EQ(box.text(), "12%");
    EXPECT_FLOAT_EQ(box.barPixels(), box.contentsRect().width() / 8.0F);
    // With a total of zero there is nothing to draw, and the earlier 12% stays until clear().
    box.haladas(2, 0);
    EXPECT_EQ(box.text(), "12%");
    box.clear();
    EXPECT_TRUE(box.isEmpty());
}

TEST(Progress, Durations) {
    EXPECT_EQ(formatDuration(0.4), "00:00:00");
    // 3661.9 seconds are 1 hour, 1 minute and 1 second; the fraction is cut, not rounded. Hours do
    // not wrap at 24 or at two digits.
    EXPECT_EQ(formatDuration(3661.9), "01:01:01");
    EXPECT_EQ(formatDuration(100 * 3600), "100:00:00");
}

}  // namespace
}  // namespace tomvik
