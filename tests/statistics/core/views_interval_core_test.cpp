/*
 * Checks the text lines that the views build from draw records: counts by decade, end digit,
 * distance, ticket row and column, and chosen rows. Most tests feed one or a few records with
 * known numbers to a line function and compare the whole text, blanks included, because the
 * columns are part of the result. Inputs typed by the user, spin steps and minimums among them,
 * are tried with empty, fractional and overflowing values. The caption tests replace the font with
 * functions that measure text, so no display is needed.
 */
#include "statistics/views/core/interval.h"
#include "statistics/views/core/intot.h"
#include "statistics/views/core/szamveg.h"
#include "statistics/views/core/tapadas.h"
#include "tests/support/core/drawfiles.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using testsupport::drawLine;

// A middle dot stands for a blank, as in the descriptions of the lists.
QString dots(const char* text) {
    // Decoding comes first: the dot is two bytes in UTF-8 but one QChar, so each dot becomes
    // exactly one blank and the widths stay right.
    return QString::fromUtf8(text).replace(QChar(0x00B7), QLatin1Char(' '));
}

// Three numbers lie in 1 to 9, none in 10 to 19, four in 20 to 29 and none from 30 up, so the
// groups differ and a swapped one is noticed.
const QString kDecadeRecord = drawLine(2, {1, 5, 8, 21, 24, 27, 29});

TEST(DecadeLines, CountsWithAndWithoutTheMinimum) {
    // Without a minimum an empty group shows 0; decadeMinimumLine shows it as a blank sign even
    // when the minimum is 0 or negative. The minimum is not rounded: 3.5 hides the 3 and keeps the
    // 4.
    EXPECT_EQ(orbex::decadeLine(kDecadeRecord), dots("0002···3·0·4·0"));
    const struct {
        double minimum;
        const char* line;
    } cases[] = {{0, "0002···3·_·4·_"}, {1, "0002···3·_·4·_"},  {4, "0002···_·_·4·_"},
                 {8, "0002···_·_·_·_"}, {-3, "0002···3·_·4·_"}, {3.5, "0002···_·_·4·_"}};
    for (const auto& c : cases) {
        EXPECT_EQ(orbex::decadeMinimumLine(kDecadeRecord, c.minimum), dots(c.line)) << c.minimum;
    }
    // The serial's zeros stay zeros; 30 to 35 count in the last group.
    EXPECT_EQ(orbex::decadeMinimumLine(drawLine(100, {9, 10, 19, 20, 30, 34, 35}), 1),
              dots("0100···1·2·1·3"));
}

TEST(DecadeLines, TwoGroupsAndTheirSum) {
    // Groups are numbered from 0, and the counts stand in the order of the arguments, followed by
    // their sum, 3 + 4 = 7.
    EXPECT_EQ(orbex::decadePairLine(kDecadeRecord, 0, 2), dots("0002··3··4·····7"));
    EXPECT_EQ(orbex::decadePairLine(kDecadeRecord, 2, 0), dots("0002··4··3·····7"));
    EXPECT_EQ(orbex::decadePairLine(kDecadeRecord, 1, 3), dots("0002··0··0·····0"));
    // A fraction names no group.
    EXPECT_EQ(orbex::decadePairLine(kDecadeRecord, 0.5, 2), dots("0002··0··4·····4"));

    // The two must differ and lie within 0 to 3. The pair 1.5 and 2 is accepted all the same, so
    // decadePairLine has to cope with a fraction, which it counts as 0.
    const struct {
        double a, b;
        bool accepted;
    } cases[] = {{0, 2, true},  {3, 0, true},   {2, 2, false},   {4, 1, false},
                 {0, 0, false}, {-1, 2, false}, {1, 3.5, false}, {1.5, 2, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(orbex::decadePairAccepted(c.a, c.b), c.accepted) << c.a << " " << c.b;
    }
}

TEST(DecadeLines, NumbersOfOneGroup) {
    // The chosen group's numbers are listed, then their count behind a star. A group that does not
    // exist gives the same line as an empty one.
    const struct {
        double group;
        const char* line;
    } cases[] = {{0, "0002·01·05·08··*3"},
                 {2, "0002·21·24·27·29··*4"},
                 {1, "0002··*0"},
                 {-1, "0002··*0"},
                 {0.5, "0002··*0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(orbex::numberGroupLine(kDecadeRecord, c.group), dots(c.line)) << c.group;
    }
}

TEST(DecadeInputs, SpinStepsAndTheRowColumnMinimum) {
    // Stepping up stops at 7 and stepping down at 0, but a value already outside is not pulled in:
    // 9 goes down to 8 and -3 up to -2. Empty or unreadable text counts as 0, and a fraction is
    // kept.
    const struct {
        const char* text;
        int step;
        const char* result;
    } steps[] = {{"", -1, "0"},  {"", +1, "1"},    {"7", +1, "7"}, {"0", -1, "0"},
                 {"9", -1, "8"}, {"-3", +1, "-2"}, {"3", +1, "4"}, {"2.5", -1, "1.5"},
                 {"x", +1, "1"}, {" 4 ", -1, "3"}};
    for (const auto& c : steps) {
        EXPECT_EQ(orbex::spinStepText(QString::fromUtf8(c.text), c.step),
                  std::optional<QString>(QString::fromUtf8(c.result)))
            << c.text << " " << c.step;
    }
    // The number is too large for a double, so there is no text to show.
    EXPECT_EQ(orbex::spinStepText(QStringLiteral("1e999"), +1), std::nullopt);

    // Unreadable or empty text becomes 1 and a value above 5 becomes 5. Values from 5 down stay as
    // typed, even 0 and -2.
    const struct {
        const char* text;
        const char* result;
    } minima[] = {{"abc", "1"}, {"9", "5"}, {"5", "5"},   {"0", "0"},
                  {"-2", "-2"}, {"", "1"},  {"5.5", "5"}, {"3x", "1"}};
    for (const auto& c : minima) {
        EXPECT_EQ(orbex::intotMinimumText(QString::fromUtf8(c.text)), QString::fromUtf8(c.result))
            << c.text;
    }

    // The top index is the first argument less the second, so that the end of the list is in view:
    // 100 - 15 = 85. When the result would be negative there is none, while an exact fit gives 0.
    EXPECT_EQ(orbex::endTopIndex(13, 14), std::nullopt);
    EXPECT_EQ(orbex::endTopIndex(14, 14), std::optional<int>(0));
    EXPECT_EQ(orbex::endTopIndex(100, 15), std::optional<int>(85));
}

const QString kEndingsRecord = drawLine(1, {3, 12, 15, 19, 22, 30, 33});

TEST(EndingLines, ThresholdBlanksTheSmallCounts) {
    // The ten columns stand for the end digits 0 to 9. 12 and 22 give two for digit 2, 3 and 33
    // two for digit 3. Counts below the threshold are blanked, and a zero is blanked even at
    // threshold 0.
    const struct {
        double threshold;
        const char* line;
    } cases[] = {{0, "0001···1·_·2·2·_·1·_·_·_·1"},
                 {1, "0001···1·_·2·2·_·1·_·_·_·1"},
                 {2, "0001···_·_·2·2·_·_·_·_·_·_"},
                 {3, "0001···_·_·_·_·_·_·_·_·_·_"}};
    for (const auto& c : cases) {
        EXPECT_EQ(orbex::endingsLine(kEndingsRecord, c.threshold), dots(c.line)) << c.threshold;
    }
}

TEST(EndingLines, TwoEndDigits) {
    // Two counts and their sum. Unlike the decade pairs, the same digit may be given twice, and 3
    // with 3 adds its count twice: 2 + 2 = 4.
    const struct {
        double a, b;
        const char* line;
    } cases[] = {{2, 3, "0001····2····2····4"},
                 {1, 9, "0001····0····1····1"},
                 {0, 4, "0001····1····0····1"},
                 {3, 3, "0001····2····2····4"},
                 {2.5, 5, "0001····0····1····1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(orbex::endingPairLine(kEndingsRecord, c.a, c.b), dots(c.line));
    }
}

TEST(DistanceLines, DrawsThenTheDistributionOfSmallestDistances) {
    const QStringList lines = orbex::distanceLines({
        drawLine(1, {3, 7, 12, 20, 21, 30, 33}),
        drawLine(2, {1, 6, 11, 16, 21, 26, 31}),
        drawLine(3, {1, 2, 15, 27, 29, 33, 35}),
    });
    // Three draws, a blank line, the heading, another blank line and two lines of distribution.
    // Only smallest distances that occurred get a line: 1 in two draws and 5 in one.
    ASSERT_EQ(lines.size(), 8);
    // Serial, three blanks, six times two characters and two blanks, three blanks, smallest.
    EXPECT_EQ(lines[0], dots("0001····4···5···8···1···9···3······1"));
    EXPECT_EQ(lines[1], dots("0002····5···5···5···5···5···5······5"));
    EXPECT_EQ(lines[2], dots("0003····1··13··12···2···4···2······1"));
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[4], "A minimális távolságok eloszlása");
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[6], dots("·1····2"));
    EXPECT_EQ(lines[7], dots("·5····1"));
}

TEST(DistanceLines, AnEmptyRecordCountsNoSmallestDistance) {
    const QStringList lines = orbex::distanceLines({QString()});
    // The draw's line and the three heading lines remain. Its smallest distance is 0, and no
    // distribution line is made for that.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], dots("····0···0···0···0···0···0······0"));
    EXPECT_EQ(lines[3], " ");
    // Distances are padded to two characters, which keeps the columns in line.
    EXPECT_EQ(orbex::distanceText(4), " 4");
    EXPECT_EQ(orbex::distanceText(12), "12");
    EXPECT_EQ(orbex::distanceText(10), "10");
}

TEST(RowColumnDistribution, RowsColumnsRunsAndOccupancy) {
    const QStringList records = {
        drawLine(1, {1, 7, 13, 19, 25, 26, 32}),  // one number in every row
        drawLine(2, {1, 6, 11, 16, 21, 26, 31}),  // seven numbers of column 1
        drawLine(3, {1, 2, 3, 4, 5, 34, 35}),     // rows 1 and 7 only
    };
    // The ticket has seven rows of five numbers, so 26 lies in row 6, column 1.
    const orbex::RowColumnDistribution one = orbex::rowColumnDistribution(records, 1);
    ASSERT_EQ(one.rowLines.size(), 3);
    EXPECT_EQ(one.rowLines[0], dots("0001···1·1·1·1·1·1·1"));
    EXPECT_EQ(one.rowLines[2], dots("0003···5·_·_·_·_·_·2"));
    EXPECT_EQ(one.columnLines[1], dots("0002···7·_·_·_·_"));
    EXPECT_EQ(one.columnLines[2], dots("0003···1·1·1·2·2"));
    // eloszlas counts draws by how many rows and how many columns held a number. The first draw
    // touches 7 rows and 5 columns, the second 7 and 1, the third 2 and 5.
    EXPECT_EQ(one.eloszlas[7][5], 1);
    EXPECT_EQ(one.eloszlas[7][1], 1);
    EXPECT_EQ(one.eloszlas[2][5], 1);
    // Row 1 and 7 held numbers in the last draw; rows 2 to 6 were empty once.
    const std::array<int, 8> rowRuns = {0, 0, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(one.sorkihagy, rowRuns);
    const std::array<int, 6> columnRuns = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(one.oszlopkihagy, columnRuns);

    // With the minimum 2 a single number counts as none; the occupancy stays as it was.
    const orbex::RowColumnDistribution two = orbex::rowColumnDistribution(records, 2);
    EXPECT_EQ(two.rowLines[0], dots("0001···_·_·_·_·_·_·_"));
    EXPECT_EQ(two.columnLines[0], dots("0001···2·2·_·_·_"));
    EXPECT_EQ(two.eloszlas, one.eloszlas);
    // Rows 2 to 6 never held two numbers, so their run covers all three draws. Rows 1 and 7 did in
    // the last draw, which sets them back to 0.
    const std::array<int, 8> rowRunsTwo = {0, 0, 3, 3, 3, 3, 3, 0};
    EXPECT_EQ(two.sorkihagy, rowRunsTwo);

    // A minimum of 0 or below works as 1.
    EXPECT_EQ(orbex::rowColumnDistribution(records, -2).rowLines, one.rowLines);
}

TEST(RowColumnDistribution, AnEmptyRecordLiesOnNoRowOrColumn) {
    const orbex::RowColumnDistribution result = orbex::rowColumnDistribution({QString()}, 1);
    ASSERT_EQ(result.rowLines.size(), 1);
    EXPECT_EQ(result.rowLines[0], dots("···_·_·_·_·_·_·_"));
    EXPECT_EQ(result.columnLines[0], dots("···_·_·_·_·_"));
    // The draw still counts, under no rows and no columns.
    EXPECT_EQ(result.eloszlas[0][0], 1);
    EXPECT_EQ(orbex::ticketRow(35), 7);
    EXPECT_EQ(orbex::ticketColumn(35), 5);
    EXPECT_EQ(orbex::ticketColumn(26), 1);
    // A number off the ticket gives row 0, which is why index 0 is kept free in the arrays.
    EXPECT_EQ(orbex::ticketRow(36), 0);
}

TEST(RowColumnDistribution, RunsCaptionsPadToTheWidthOfTwoDigits) {
    const std::array<int, 8> rows = {0, 0, 3, 12, 0, 1, 0, 150};
    const std::array<int, 6> columns = {0, 1, 0, 22, 0, 4};
    // Every character as wide as every other: no padding beyond "@@".
    const orbex::TextWidth fixed = [](const QString& t) { return 10 * int(t.size()); };
    // One blank separates the runs, and a one-digit run gets another to reach the width of two
    // digits. 150 is wider than that already and is neither padded nor cut. The entry at index 0
    // is not shown.
    EXPECT_EQ(orbex::rowRunsCaption(rows, fixed), dots("··0··3·12··0···1··0·150"));
    EXPECT_EQ(orbex::columnRunsCaption(columns, fixed), dots("····1··0·22··0··4"));
    // A blank half as wide as a digit: a one-digit run takes two blanks in front.
    const orbex::TextWidth narrowBlank = [](const QString& t) {
        int width = 0;
        for (const QChar c : t) {
            width += c == QLatin1Char(' ') ? 5 : 10;
        }
        return width;
    };
    EXPECT_EQ(orbex::rowRunsCaption(rows, narrowBlank), dots("···0···3·12···0····1···0·150"));
    // A font without a blank of its own (blanks measure nothing) still ends the padding.
    const orbex::TextWidth noBlank = [](const QString& t) {
        return 10 * int(t.size() - t.count(QLatin1Char(' ')));
    };
    // Padding by measured width alone would never get there with such a font, so the number of
    // blanks must be limited. simplified() leaves the runs themselves for comparison, and the size
    // may not pass two leading blanks and 20 characters for each of five columns.
    const QString padded = orbex::columnRunsCaption(columns, noBlank);
    EXPECT_EQ(padded.simplified(), "1 0 22 0 4");
    EXPECT_LE(padded.size(), 2 + 5 * 20);

    // A zero shows as an empty cell, smaller counts are padded to three characters, and longer
    // ones keep all their digits.
    EXPECT_EQ(orbex::eloszlasCell(0), "");
    EXPECT_EQ(orbex::eloszlasCell(7), dots("··7"));
    EXPECT_EQ(orbex::eloszlasCell(1234), "1234");
}

TEST(ChosenRows, CountsSumAndStar) {
    const QStringList records = {
        drawLine(1, {1, 2, 6, 7, 11, 16, 17}),
        drawLine(2, {1, 2, 3, 8, 9, 34, 35}),
    };
    // A box may name any number of the row it means. All seven numbers of the first draw lie in
    // rows 1 to 4: 2 + 2 + 1 + 2 = 7, which gets the star.
    EXPECT_EQ(orbex::chosenRowsLines(records, {"1", "6", "11", "16"}),
              QStringList({dots("0001···2··2··1··2···7·*"), dots("0002···3··2·····5")}));
    // Only two boxes: the third and fourth counts are empty texts.
    EXPECT_EQ(orbex::chosenRowsLines(records, {"5", "10", "", ""}),
              QStringList({dots("0001···2··2····"), dots("0002···3··2·····5")}));
    // Boxes naming rows with no number in a draw also show as empty texts there.
    EXPECT_EQ(orbex::chosenRowsLines(records, {"3", "33", "27", "22"}),
              QStringList({dots("0001···2··0····"), dots("0002···3··2·····5")}));
    // A box off the grid counts as a row with no numbers.
    EXPECT_EQ(orbex::chosenRowsLines(records, {"3", "33", "40", "16"}),
              QStringList({dots("0001···2··0··0··2··"), dots("0002···3··2·····5")}));
}

// Refused boxes give an empty list, not lines without counts. An empty third or fourth box is
// allowed, but an empty first box is refused.
TEST(ChosenRows, RefusedRowsGiveNoLines) {
    const QStringList records = {drawLine(1, {1, 2, 6, 7, 11, 16, 17})};
    const std::array<QString, 4> refused[] = {
        {"31", "1", "", ""},                              // first box in row 7
        {"1", "3", "", ""},                               // both name row 1
        {"6", "2", "", ""},                               // second box in row 1
        {"", "7", "", ""},                                // empty first box: row 0
        {"1", "7", "1e999", ""}, {"1", "7", "", "1e12"},  // a row past 16 bits
    };
    for (const auto& boxes : refused) {
        EXPECT_TRUE(orbex::chosenRowsLines(records, boxes).isEmpty()) << boxes[0].toStdString();
    }
}

}  // namespace
