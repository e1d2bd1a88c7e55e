/*
 * Checks the main window's frequency table, repetitions and evenness, first as functions on small
 * hand-made inputs and then through the window's buttons. frequencyTable takes the lines of List2,
 * so the window tests can build the expected grid from the list on display. The other two take
 * draw records, and their order matters because repetitions and gaps run from one draw to the
 * next. The window tests also click twice or switch lists, to see that a second run neither adds
 * to the first nor leaves a stale chart behind.
 */
#include "statistics/main/core/frequency.h"
#include "statistics/main/diagramm.h"
#include "statistics/main/kenosta.h"
#include "tests/statistics/orbex_fixture.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/randomdraws.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPoint>

#include <map>
#include <random>

namespace {

using testsupport::drawLine;

// Frequency in four places, two blanks, number in two digits: list2Item(3, 4) is "   3  04". Later
// code reads such lines back with left(4) and right(2), so both widths matter.
QString list2Item(int frequency, int number) {
    return QStringLiteral("%1  %2").arg(frequency, 4).arg(number, 2, 10, QLatin1Char('0'));
}

TEST(FrequencyTable, ColumnsRunFromTheSmallestFrequency) {
    // Frequencies 3 (numbers 4, 9), 5 (number 1) and 6 (numbers 2, 35); no number has 4.
    const QStringList list2{list2Item(3, 4), list2Item(3, 9), list2Item(5, 1), list2Item(6, 2),
                            list2Item(6, 35)};
    const orbex::FrequencyTable table = orbex::frequencyTable(list2);
    EXPECT_EQ(table.cell(0, 0), "Szor->");
    EXPECT_EQ(table.cell(1, 0), "01");
    EXPECT_EQ(table.cell(22, 0), "22");
    // The column is the frequency minus the smallest one plus 1: 3 goes to column 1, 5 to column 3
    // and 6 to column 4. Column 2 belongs to frequency 4, which no number has, and stays blank
    // down from its heading.
    EXPECT_EQ(table.cell(0, 1), "3");
    EXPECT_EQ(table.cell(0, 2), "");
    EXPECT_EQ(table.cell(0, 3), "5");
    EXPECT_EQ(table.cell(0, 4), "6");
    EXPECT_EQ(table.cell(1, 1), "4");
    EXPECT_EQ(table.cell(2, 1), "9");
    EXPECT_EQ(table.cell(3, 1), "");
    EXPECT_EQ(table.cell(1, 2), "");
    EXPECT_EQ(table.cell(1, 3), "1");
    EXPECT_EQ(table.cell(2, 4), "35");
}

TEST(FrequencyTable, GrowsSoThatEveryNumberHasACell) {
    struct Case {
        const char* what;
        QStringList list2;
        int rows, cols;
    };
    QStringList oneDraw;  // 28 numbers never drawn, 7 drawn once
    for (int n = 1; n <= 35; ++n) {
        oneDraw.append(list2Item(n <= 28 ? 0 : 1, n));
    }
    QStringList wide;  // a span of 95
    for (int n = 1; n <= 34; ++n) {
        wide.append(list2Item(9 + n, n));
    }
    wide.append(list2Item(105, 35));
    QStringList sameFrequency;
    for (int n = 1; n <= 35; ++n) {
        sameFrequency.append(list2Item(7, n));
    }
    // The table is at least 23 rows by 91 columns, headings included. 28 numbers under one
    // frequency need 29 rows, and 35 need 36. The wide case runs from 10 to 105, which is 96
    // frequencies and so 97 columns.
    const Case cases[] = {
        {"one draw", oneDraw, 29, 91},
        {"wide span", wide, 23, 97},
        {"one frequency", sameFrequency, 36, 91},
    };
    for (const Case& c : cases) {
        const orbex::FrequencyTable table = orbex::frequencyTable(c.list2);
        EXPECT_EQ(table.rows, c.rows) << c.what;
        EXPECT_EQ(table.cols, c.cols) << c.what;
        EXPECT_EQ(table.cell(table.rows - 1, 0), QString::number(table.rows - 1)) << c.what;
        QStringList shown;
        for (int col = 1; col < table.cols; ++col) {
            for (int row = 1; row < table.rows; ++row) {
                if (!table.cell(row, col).isEmpty()) {
                    shown.append(table.cell(row, col));
                }
            }
        }
        // Both lists are sorted as text, so they match only if the cells hold the same numbers
        // equally often, wherever they stand.
        shown.sort();
        QStringList all;
        for (const QString& item : c.list2) {
            // Going through an int drops the leading zero, since the cells hold "4" and not "04".
            all.append(QString::number(item.right(2).toInt()));
        }
        all.sort();
        EXPECT_EQ(shown, all) << c.what;
    }
    // The most drawn number of the wide span heads the last column.
    const orbex::FrequencyTable table = orbex::frequencyTable(wide);
    // 105 - 10 + 1 = 96, the last of the 97 columns.
    EXPECT_EQ(table.cell(0, 96), "105");
    EXPECT_EQ(table.cell(1, 96), "35");
    EXPECT_TRUE(orbex::frequencyTable({}).cell(0, 0) == "Szor->");
}

TEST(Repetitions, LinesAndDistribution) {
    const QStringList records{drawLine(1, {1, 2, 3, 4, 5, 6, 7}),
                              drawLine(2, {5, 17, 20, 21, 22, 23, 1}),
                              drawLine(3, {8, 9, 10, 11, 12, 13, 14})};
    const orbex::Repetitions result = orbex::repetitions(records);
    // Draw 2 shares 1 and 5 with draw 1, and draw 3 shares nothing with draw 2. Three records thus
    // give two lines, and the distribution counts one of them under 0 and one under 2.
    EXPECT_EQ(result.List12, (QStringList{" 0002  01 05   * 2", " 0003    * 0", "",
                                          "Azonosság eloszlása:", "", " 0   1", " 1   0", " 2   1",
                                          " 3   0", " 4   0", " 5   0", " 6   0", " 7   0"}));
    EXPECT_EQ(result.azonosdb[0], 1);
    EXPECT_EQ(result.azonosdb[2], 1);
}

TEST(Repetitions, OneRecordGivesTheDistributionAlone) {
    const orbex::Repetitions result = orbex::repetitions({drawLine(1, {1, 2, 3, 4, 5, 6, 7})});
    // Nothing to compare, so only the blank line, the title, another blank line and the counts for
    // 0 to 7 remain.
    EXPECT_EQ(result.List12.size(), 3 + 8);
    EXPECT_EQ(result.List12.first(), "");
    EXPECT_EQ(result.List12.last(), " 7   0");
}

TEST(Repetitions, NumbersOutsideTheMarksSetNone) {
    // 99 and -1 are in both records and would make the count 3 if they were taken as numbers; only
    // 03 counts.
    const QStringList records{"0001 99 -1 03 04 05 06 07", "0002 99 -1 03 08 09 10 11"};
    EXPECT_EQ(orbex::repetitions(records).List12.first(), " 0002  03   * 1");
}

TEST(Evenness, SumsOfSquaredGaps) {
    // 1 in every draw; 2 in draws 2 and 5 of 6; 35 never.
    QStringList records;
    // Number 3 takes the place of 2 in draws 1, 3, 4 and 6; the other six numbers come in each
    // draw.
    for (int s = 1; s <= 6; ++s) {
        records.append(drawLine(s, {1, s == 2 || s == 5 ? 2 : 3, 4, 5, 6, 7, 8}));
    }
    const orbex::Evenness result = orbex::evenness(records);
    EXPECT_EQ(result.sums[1], 6);
    // Gaps 2 and 3 end at draws 2 and 5, and the gap still open after draw 6 is 1. The open gap
    // counts too, which is why the undrawn 35 gets 6 * 6 = 36.
    EXPECT_EQ(result.sums[2], 4 + 9 + 1);
    EXPECT_EQ(result.sums[3], 1 + 4 + 1 + 4);
    EXPECT_EQ(result.sums[35], 36);
    EXPECT_EQ(result.List9.at(1), "  02      14");
    EXPECT_EQ(result.List9.size(), 35);
    // By the sum, ties in number order: 1 (6), 4 to 8 (6 each), then 3 (10), 2 (14), the rest.
    EXPECT_EQ(result.List10.at(0), "      6    01");
    EXPECT_EQ(result.List10.at(5), "      6    08");
    EXPECT_EQ(result.List10.at(6), "     10    03");
    EXPECT_EQ(result.List10.at(7), "     14    02");
    // 09 is the first of the numbers never drawn. They all have 36, so number order decides among
    // them.
    EXPECT_EQ(result.List10.at(8), "     36    09");
}

// --- the main window ----------------------------------------------------------------------------

class FrequencyWindow : public orbextest::OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        writeSelection(orbextest::generatedWeeks(4));
        // Comes after the selection is written, since it starts on that file. With 0 both draws of
        // a week count, so four weeks make eight draws.
        start(0);
    }
};

TEST_F(FrequencyWindow, GridIsBuiltOnceAndReCentred) {
    main().Command3D5_Click();
    controls::Grid& grid = main().Grid1;
    EXPECT_FALSE(grid.isHidden());
    EXPECT_EQ(grid.cellText(0, 0), "Szor->");
    EXPECT_EQ(grid.colWidth(1), 395);
    EXPECT_EQ(grid.colWidth(35), 395);
    const orbex::FrequencyTable expected = orbex::frequencyTable(main().List2.items());
    for (int row = 0; row < expected.rows; ++row) {
        for (int col = 0; col < expected.cols; ++col) {
            ASSERT_EQ(grid.cellText(row, col), expected.cell(row, col)) << row << "," << col;
        }
    }
    // The smallest frequency belongs to at least one number, so this cell must be filled. It rules
    // out that two blank tables were found equal above.
    EXPECT_NE(grid.cellText(1, 1), "");

    main().Grid1_DblClick();
    EXPECT_TRUE(grid.isHidden());
    grid.setCellText(1, 1, "x");  // a rebuild would overwrite it
    // Puts the hidden grid in the corner, so that showing it again has to move it back.
    grid.move(0, 0);
    main().Command3D5_Click();
    EXPECT_FALSE(grid.isHidden());
    EXPECT_EQ(grid.cellText(1, 1), "x");
    EXPECT_NE(grid.pos(), QPoint(0, 0));
}

// Random archives, both draws: every number stands once in the grid, under its frequency.
class FrequencyOfRandomArchive : public orbextest::OrbexRun {
  protected:
    void showAllNumbers(int weeks) {
        // The fixed seed gives the same archive on each run, which the row count expected for one
        // week depends on.
        std::mt19937 rng(20123);
        QStringList lines;
        for (int k = 1; k <= weeks; ++k) {
            lines.append(testsupport::randomWeek(rng, k));
        }
        writeSelection(lines);
        start(0);
        main().Command3D5_Click();
        const controls::Grid& grid = main().Grid1;
        std::map<int, int> frequencyOf;
        for (const QString& item : main().List2.items()) {
            frequencyOf[item.right(2).toInt()] = item.left(4).trimmed().toInt();
        }
        std::map<int, int> seen;
        for (int col = 1; col < grid.cols(); ++col) {
            for (int row = 1; row < grid.rows(); ++row) {
                if (grid.cellText(row, col).isEmpty()) {
                    continue;
                }
                const int n = grid.cellText(row, col).toInt();
                ++seen[n];
                EXPECT_EQ(grid.cellText(0, col), QString::number(frequencyOf[n])) << n;
            }
        }
        // 35 different numbers, each between 1 and 35 and seen once, leave no room for a missing
        // or repeated one.
        ASSERT_EQ(seen.size(), 35u) << weeks << " weeks";
        for (const auto& [n, times] : seen) {
            EXPECT_TRUE(n >= 1 && n <= 35 && times == 1) << n;
        }
    }
};

TEST_F(FrequencyOfRandomArchive, OneWeekShowsEveryNumber) {
    showAllNumbers(1);
    // Two draws of 7 with 5 in common cover 9 numbers. The other 26 share the column for frequency
    // 0, and the heading row makes 27.
    EXPECT_EQ(main().Grid1.rows(), 27);  // the two draws share 5 numbers: 26 never drawn
}

TEST_F(FrequencyOfRandomArchive, FiveThousandWeeksShowEveryNumber) {
    showAllNumbers(5000);
    // Frequencies of four digits: the narrow first columns still show their headings whole.
    const QHeaderView& header = *main().Grid1.horizontalHeader();
    for (int col = 1; col <= 35; ++col) {
        const QString heading = main().Grid1.cellText(0, col);
        // The header's sections are numbered one below the grid's columns.
        EXPECT_GE(header.sectionSize(col - 1), header.fontMetrics().horizontalAdvance(heading))
            << heading.toStdString();
    }
}

TEST_F(FrequencyWindow, RepetitionsTwiceGiveTheSameLines) {
    main().Command3D6_Click();
    EXPECT_FALSE(main().List12.isHidden());
    EXPECT_FALSE(desktop.isBusy());
    const QStringList first = main().List12.items();
    // Eight draws give seven comparisons; the distribution adds three lines of title and blanks
    // and eight counts.
    EXPECT_EQ(first.size(), 7 + 11);
    main().List12_DblClick();
    EXPECT_TRUE(main().List12.isHidden());
    main().Command3D6_Click();
    EXPECT_EQ(main().List12.items(), first);
    int counted = 0;
    for (int k = 0; k <= 7; ++k) {
        counted += main().azonosdb[static_cast<std::size_t>(k)];
    }
    // The button was pressed twice, so counts not cleared in between would add up to 14.
    EXPECT_EQ(counted, 7);
}

TEST_F(FrequencyWindow, EvennessReplacesTheLifePathAndIsNotCharted) {
    main().Text1.setText("3");
    main().Command3D4_Click();
    main().List9_DblClick();  // List13 in view stays in view
    main().Command3D7_Click();
    EXPECT_EQ(main().List9.count(), 35);
    EXPECT_EQ(main().List10.count(), 35);
    EXPECT_TRUE(main().List9.isHidden());
    EXPECT_TRUE(main().List9.item(0).startsWith("  01   "));
    EXPECT_FALSE(desktop.isBusy());

    // List9 now holds evenness lines and no life path, so the chart button opens nothing although
    // a life path was there earlier.
    main().Command3D8_Click();
    EXPECT_EQ(desktop.modalShows(), 0);
    EXPECT_EQ(app->loaded<orbex::diagramm>(), nullptr);
}

}  // namespace
