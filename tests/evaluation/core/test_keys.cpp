#include "evaluation/core/keyline.h"
#include "evaluation/core/osszes.h"
#include "evaluation/core/rangechoice.h"

#include "tests/evaluation/fixtures.h"

#include <gtest/gtest.h>

#include <bit>

using namespace druvan;

namespace {

NumberMask maskOf(std::initializer_list<int> numbers) {
    NumberMask mask = 0;
    for (int n : numbers) {
        mask |= NumberMask{1} << n;
    }
    return mask;
}

struct LayerCase {
    const char* line;
    std::vector<NumberMask> range;    // the range evaluation's layers
    std::vector<NumberMask> oneWeek;  // the all-files rule's layers
};

}  // namespace

TEST(KeyLine, RulesOfBothRuns) {
    const LayerCase cases[] = {
        {"01 02 03 04 05 06 07 ", {maskOf({1, 2, 3, 4, 5, 6, 7})}, {maskOf({1, 2, 3, 4, 5, 6, 7})}},
        // Without the last blank the same numbers.
        {"01 02 03 04 05 06 07", {maskOf({1, 2, 3, 4, 5, 6, 7})}, {maskOf({1, 2, 3, 4, 5, 6, 7})}},
        // A 0 ends the line in the range run; the all-files rule only skips it.
        {"01 02 00 04 05 06 07 ", {maskOf({1, 2})}, {maskOf({1, 2, 4, 5, 6, 7})}},
        {"00 02 03 04 05 06 07 ", {0}, {maskOf({2, 3, 4, 5, 6, 7})}},
        // Above 35 and below 0 are skipped by both.
        {"01 36 90 -5 05 06 07 ", {maskOf({1, 5, 6, 7})}, {maskOf({1, 5, 6, 7})}},
        // A repeated number counts again.
        {"01 01 01 04 05 06 07 ",
         {maskOf({1, 4, 5, 6, 7}), maskOf({1}), maskOf({1})},
         {maskOf({1, 4, 5, 6, 7}), maskOf({1}), maskOf({1})}},
        // Blanks inside a slot are ignored; a slot without a number ends the range run's line.
        {" 1  2    04 05 06 07 ", {maskOf({1, 2})}, {maskOf({1, 2, 4, 5, 6, 7})}},
        // The all-files rule reads slots 1 to 7 only.
        {"01 02 03 04 05 06 07 08 09 ",
         {maskOf({1, 2, 3, 4, 5, 6, 7, 8, 9})},
         {maskOf({1, 2, 3, 4, 5, 6, 7})}},
        {"", {0}, {0}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(rangeRuleLayers(QString::fromLatin1(c.line)), c.range);
        EXPECT_EQ(oneWeekRuleLayers(QString::fromLatin1(c.line)), c.oneWeek);
    }
    EXPECT_EQ(countHits(rangeRuleLayers("01 01 03 04 05 06 07 "), maskOf({1, 3})), 3);
}

TEST(KeyLine, ParseKeepsLinesMarksAndTheFormatError) {
    const QByteArray bytes =
        druvantest::keyBytes({"01 02 03 04 05 06 07 ", "", "   ", "01 01 09 10 11 12 13 ",
                              "02 03 04 05 06 07 ", "20 21 22 23 24 25 26 "});
    const ParsedKey strict = parseKey(bytes, false);
    EXPECT_TRUE(strict.formatError);
    ASSERT_EQ(strict.lineCount(), 2);  // empty and blank fields are no lines
    EXPECT_EQ(strict.masks[0], maskOf({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(strict.masks[1], maskOf({1, 9, 10, 11, 12, 13}) | 1);  // flagged: a repeat
    EXPECT_EQ(strict.layers, (std::vector<NumberMask>{1, maskOf({1})}));
    EXPECT_EQ(strict.keyMarks, maskOf({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}));

    const ParsedKey any = parseKey(bytes, true);
    EXPECT_FALSE(any.formatError);
    EXPECT_EQ(any.lineCount(), 4);
    EXPECT_EQ(any.texts.back(), QStringLiteral("20 21 22 23 24 25 26 "));
}

TEST(RangeChoice, MinimumAndRangeClamps) {
    struct Case {
        const char *text1, *text2, *text3;
        int minimum;
        const char* shownMinimum;
        long long tol, ig;
        const char* shownIg;   // nullptr: Text2 is left alone
        const char* shownTol;  // nullptr: Text3 is left alone
        bool empty;
    };
    const Case cases[] = {
        {"9", "10", "3", 7, "7", 3, 10, nullptr, nullptr, false},
        {"2", "10", "3", 4, "4", 3, 10, nullptr, nullptr, false},
        {"", "", "", 4, "4", 1, 50, "50", "1", false},
        {"5.5", "99999", "0", 6, "6", 1, 50, "50", "1", false},
        {"5", "70000", "40", 5, "5", 40, 50, "50", nullptr, false},
        {"5", "20", "30", 5, "5", 30, 20, nullptr, nullptr, true},
        {"4", " 12", "-5", 4, "4", -5, 12, nullptr, nullptr, false},
        {"4", "12.5", "11.5", 4, "4", 12, 12, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text1) + "|" + c.text2 + "|" + c.text3);
        const RangeChoice r = chooseRange(c.text1, c.text2, c.text3, 50);
        EXPECT_EQ(r.minimum, c.minimum);
        EXPECT_EQ(r.text1, QString::fromLatin1(c.shownMinimum));
        EXPECT_EQ(r.empty, c.empty);
        EXPECT_EQ(r.tol, c.tol);
        EXPECT_EQ(r.ig, c.ig);
        EXPECT_EQ(r.text2.has_value(), c.shownIg != nullptr);
        if (c.shownIg) {
            EXPECT_EQ(*r.text2, QString::fromLatin1(c.shownIg));
        }
        EXPECT_EQ(r.text3.has_value(), c.shownTol != nullptr);
        if (c.shownTol) {
            EXPECT_EQ(*r.text3, QString::fromLatin1(c.shownTol));
        }
    }
}

TEST(BestOfFile, BestCountAndFrequency) {
    const NumberMask machine = maskOf({1, 2, 3, 4, 5, 6, 7});
    const NumberMask hand = maskOf({8, 9, 10, 11, 12, 13, 14});
    bool formatError = false;
    // One line with 5 machine hits: best 5 once.
    auto best = bestOfFile(druvantest::keyBytes({"01 02 03 04 05 20 21 ", "01 02 22 23 24 25 26 "}),
                           machine, hand, formatError);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->best, 5);
    EXPECT_EQ(best->frequency, 1u);
    // A second line with 5 against the other draw kind.
    best = bestOfFile(druvantest::keyBytes({"01 02 03 04 05 20 21 ", "08 09 10 11 12 20 21 "}),
                      machine, hand, formatError);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->best, 5);
    EXPECT_EQ(best->frequency, 2u);
    // No hits at all: best 0, twice the line count.
    best = bestOfFile(druvantest::keyBytes({"20 21 22 23 24 25 26 ", "27 28 29 30 31 32 33 ", ""}),
                      machine, hand, formatError);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->best, 0);
    EXPECT_EQ(best->frequency, 4u);
    // A 0 is skipped, not an end, in this rule.
    best = bestOfFile(druvantest::keyBytes({"00 01 02 03 04 05 06 "}), machine, hand, formatError);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->best, 6);
    // No non-empty line: no result.
    EXPECT_FALSE(bestOfFile(druvantest::keyBytes({"", ""}), machine, hand, formatError));
    EXPECT_FALSE(formatError);
    // A six-number line is a format error.
    EXPECT_FALSE(bestOfFile(druvantest::keyBytes({"01 02 03 04 05 06 07 ", "01 02 03 04 05 06 "}),
                            machine, hand, formatError));
    EXPECT_TRUE(formatError);

    EXPECT_EQ(fileResultItem("a.txt  ", FileBest{5, 2}), QStringLiteral("a.txt  \t 5    2"));
    EXPECT_EQ(rankingItem("a.txt  ", FileBest{5, 2}), QStringLiteral(" 5     2\ta.txt  "));
    EXPECT_EQ(rankingItem("a", FileBest{6, 1234}), QStringLiteral(" 6   1234\ta"));
}
