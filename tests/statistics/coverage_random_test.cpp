/*
 * Checks random ticket lines twice over: first through the plain functions, with tables of inputs
 * and a slow recount as the reference, then through the click handlers of a kiertekel window. In
 * the window Text1 gives the numbers per line and Text4 the count of lines. Generated lines land
 * in List5 as eight hit counts followed by the numbers, and from there go onto the grid or into a
 * file and back. The steps inside a window test build on each other, since lists, marks and
 * recorded messages carry over from one click to the next.
 */
#include "coverage_fixture.h"
#include "statistics/coverage/core/ticket.h"
#include "statistics/coverage/kiertekel.h"

#include "tests/support/core/randomdraws.h"

#include <QSet>

#include <algorithm>
#include <random>

namespace orbextest {
namespace {

TEST(CoverageRandomRules, LineSizeAndLineCount) {
    // Each row holds the text given, the size returned and the text left behind, as lineSize
    // rewrites its argument. " 1 " is accepted and keeps its blanks; "0", "36" and "7x" give 7 and
    // are overwritten with "7".
    const struct {
        const char* text;
        int n;
        const char* after;
    } sizes[] = {{"0", 7, "7"},    {"36", 7, "7"},    {"abc", 7, "7"},  {"", 7, "7"},
                 {"10", 10, "10"}, {" 1 ", 1, " 1 "}, {"35", 35, "35"}, {"7x", 7, "7"}};
    for (const auto& c : sizes) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(orbex::lineSize(text), c.n) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.text;
    }
    // A number outside the range resets to 100 with a message, while text that is no number resets
    // without one. 32736 is the highest count that passes.
    const struct {
        const char* text;
        int count;
        bool message;
        bool reset;
    } counts[] = {{"40000", 100, true, true}, {"0", 100, true, true},
                  {"abc", 100, false, true},  {"32736", 32736, false, false},
                  {"32737", 100, true, true}, {"5", 5, false, false}};
    for (const auto& c : counts) {
        const orbex::LineCount got = orbex::lineCount(QString::fromUtf8(c.text));
        EXPECT_EQ(got.count, c.count) << c.text;
        EXPECT_EQ(got.outOfRange, c.message) << c.text;
        EXPECT_EQ(got.reset, c.reset) << c.text;
    }
    // The number of different lines of n numbers out of 35. Choosing 34 means leaving one out, so
    // it gives 35 just as choosing 1 does.
    EXPECT_EQ(orbex::setCount(1), 35);
    EXPECT_EQ(orbex::setCount(7), 6724520);
    EXPECT_EQ(orbex::setCount(34), 35);
}

TEST(CoverageRandomRules, GeneratedLineAndReadingItBack) {
    // The slot is the hit count plus one. The line prints slot 8 first and slot 1 last, and slot 0
    // does not appear in it.
    orbex::HitTable counts{};
    counts[8] = 1;     // 7 hits
    counts[1] = 1234;  // 0 hits: four digits push the numbers on
    const QString line = orbex::generaltsor(counts, QStringLiteral("03 12 35 "));
    EXPECT_EQ(line, "001 000 000 000 000 000 000 1234    03 12 35 ");
    EXPECT_EQ(orbex::numbersFromEnd(line.trimmed(), 3), (std::vector<int>{3, 12, 35}));
    // Asking for more numbers than the text holds puts 0 in front, so the result still has the
    // length asked for.
    EXPECT_EQ(orbex::numbersFromEnd(QStringLiteral("01 02"), 3), (std::vector<int>{0, 1, 2}));
    // The size is the count of number fields at the end, never the line's length: with four
    // counts of 1000 or more a line of 7 numbers is as long as one of 8 with three-digit counts.
    const struct {
        const char* field;
        int size;
    } loaded[] = {
        {"001 000 000 000 000 000 000 1234    03 12 35 ", 3},
        {"001 000 000 000 000 000 000 1234    03 12 35", 3},
        {"000 000 000 000 1000 2345 3456 1234    01 02 03 04 05 06 07 ", 7},
        {"000 000 000 000 000 000 000 000    01 02 03 04 05 06 07 08 ", 8},
        {"000 000 000 000 000 000 0999 9999    01 02 03 04 05 06 07 08 09 10 ", 10},
        {"05 17 ", 2},
        {"000 000 000 000 000 000 000 000    ", 0},
        {"", 0},
        {"abc", 0},
    };
    for (const auto& c : loaded) {
        EXPECT_EQ(orbex::loadedLineSize(QString::fromUtf8(c.field)), c.size) << c.field;
    }

    platform::Random random(5);
    for (int n : {1, 7, 35}) {
        const std::vector<int> set = orbex::drawSet(random, n);
        ASSERT_EQ(static_cast<int>(set.size()), n);
        EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
        // Finds duplicates only because the set is sorted, which makes equal numbers neighbours.
        EXPECT_EQ(std::adjacent_find(set.begin(), set.end()), set.end());
        EXPECT_GE(set.front(), 1);
        EXPECT_LE(set.back(), 35);
    }
}

// The scoring of "Generál" counts what a pass over the draws counting each line's numbers in
// each draw counts, for draw counts that end in every way and for lines of 1 to 35 numbers.
TEST(CoverageRandomRules, LineScoresAreTheCountsOfAPlainPass) {
    std::mt19937 rng(4107);
    // Divided by 4 these counts leave 0, 1, 3, 0, 1 and 2, so each remainder occurs.
    for (int drawCount : {0, 1, 3, 4, 5, 9998}) {
        std::vector<common::Huzas> draws(static_cast<std::size_t>(drawCount));
        for (common::Huzas& draw : draws) {
            const std::vector<int> numbers = testsupport::distinctNumbers(rng, 7);
            std::copy(numbers.begin(), numbers.end(), draw.numbers.begin());
        }
        const std::vector<std::uint64_t> masks = orbex::drawMasks(draws);
        for (int n : {1, 7, 10, 35}) {
            const std::vector<int> line = testsupport::distinctNumbers(rng, n);
            orbex::HitTable expected{};
            for (const common::Huzas& draw : draws) {
                int hits = 0;
                for (int number : draw.numbers) {
                    hits += std::count(line.begin(), line.end(), number) > 0 ? 1 : 0;
                }
                // No hit goes to slot 1 and seven hits to slot 8. The tables are compared whole,
                // so slot 0 has to be 0 in the result too.
                ++expected[static_cast<std::size_t>(hits + 1)];
            }
            EXPECT_EQ(orbex::lineHitCounts(orbex::numberMask(line), masks), expected)
                << drawCount << " draws, " << n << " numbers";
        }
    }
}

class RandomTest : public CoverageRun {
  protected:
    void SetUp() override {
        CoverageRun::SetUp();
        startWith(movingDraws(30));
    }
    orbex::kiertekel& window() { return app->form<orbex::kiertekel>(); }
    // Adds both kinds of marks over 1 to 35. A number marked in both arrays counts twice, so marks
    // left over from the other mode raise the sum.
    int marked() {
        int count = 0;
        for (int n = 1; n <= 35; ++n) {
            count += window().variszam[static_cast<std::size_t>(n)] +
                     window().fixszam[static_cast<std::size_t>(n)];
        }
        return count;
    }
};

TEST_F(RandomTest, RandomMarkingReplacesTheTicketAndEvaluatesIt) {
    orbex::kiertekel& w = window();
    w.Option1[1].setValue(true);
    w.Command3D2_Click(1);
    w.Command3D2_Click(2);
    w.Text1.setText(QStringLiteral("36"));
    w.Command3D3_Click();
    EXPECT_EQ(w.Text1.text(), "7");
    EXPECT_TRUE(w.Option1[0].value());
    EXPECT_EQ(marked(), 7);
    // The random line may itself contain 1 or 2, but then as variszam marks, so this holds
    // whichever numbers are drawn.
    EXPECT_EQ(w.fixszam[1] + w.fixszam[2], 0);
    EXPECT_EQ(w.jeloltdb, 7);
    EXPECT_EQ(w.Label1.caption(), " 7");
    EXPECT_EQ(w.List2.count(), 8);  // "Vizsgál" ran
    EXPECT_EQ(w.List1.count(), 30);
}

TEST_F(RandomTest, GenerateScoresDistinctLinesAndLeavesTheGridEmpty) {
    orbex::kiertekel& w = window();
    w.Text4.setText(QStringLiteral("1"));
    w.Command3D12_Click();
    ASSERT_EQ(w.List5.count(), 1);
    const QString line = w.List5.item(0);
    // Eight counts of three digits, seven single blanks and four more make 35 characters; seven
    // numbers of three characters each add 21.
    EXPECT_EQ(line.size(), 56);
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        // Fixed positions work here because 30 draws keep the counts below 1000. Each draw belongs
        // to one hit count, so the eight add up to 30.
        total += line.mid(4 * i, 3).toInt();
    }
    EXPECT_EQ(total, 30);
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(w.Label1.caption(), "");
    EXPECT_FALSE(desktop.isBusy());

    w.Text1.setText(QStringLiteral("2"));
    w.Text4.setText(QStringLiteral("300"));
    w.Command3D12_Click();
    EXPECT_EQ(w.List5.count(), 300);
    EXPECT_EQ(w.Text4.text(), "300");
    QSet<QString> sets;
    for (const QString& item : w.List5.items()) {
        // The numbers start at character 35. Lines with equal numbers would fall together in the
        // set and leave fewer than 300; 595 pairs exist, so 300 different ones can be found.
        sets.insert(item.mid(35));
    }
    EXPECT_EQ(sets.size(), 300);
    EXPECT_EQ(w.List6.count(), 300);
    const QStringList listed = w.List5.items();
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));

    // Only 35 sets of one number exist: the run ends when all are listed.
    w.Text1.setText(QStringLiteral("1"));
    w.Text4.setText(QStringLiteral("100"));
    w.Command3D12_Click();
    EXPECT_EQ(w.List5.count(), 35);
}

TEST_F(RandomTest, AnOutOfRangeLineCountIsReportedAndAHundredGenerated) {
    orbex::kiertekel& w = window();
    w.Text4.setText(QStringLiteral("40000"));
    w.Command3D12_Click();
    ASSERT_EQ(desktop.messageTexts(), QStringList({"Maximum 32736 sor adható meg !"}));
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(w.List5.count(), 100);
    w.Text4.setText(QStringLiteral("abc"));
    w.Command3D12_Click();
    // Messages add up over the whole test, so a count still at 1 shows that "abc" added none.
    // List5 is refilled, not extended, or it would hold 200.
    EXPECT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(w.List5.count(), 100);
}

TEST_F(RandomTest, ASelectedLineGoesOntoTheGridInTheChosenMode) {
    orbex::kiertekel& w = window();
    w.Command3D13_Click();
    EXPECT_EQ(desktop.messageTexts(), QStringList({"Nincs sor kiválasztva !"}));

    w.Text4.setText(QStringLiteral("3"));
    w.Command3D12_Click();
    w.List5.setListIndex(1);
    const std::vector<int> numbers = orbex::numbersFromEnd(w.List5.item(1).trimmed(), 7);
    w.Option1[1].setValue(true);
    w.Text1.setText(QStringLiteral("8"));  // the extra field holds blanks
    w.Command3D13_Click();
    for (int n : numbers) {
        EXPECT_EQ(w.fixszam[static_cast<std::size_t>(n)], 1) << n;
    }
    // The blank eighth field is not taken as a mark, otherwise this would be 8.
    EXPECT_EQ(w.jeloltdb, 7);

    w.Option1[0].setValue(true);
    w.Text1.setText(QStringLiteral("7"));
    w.Command3D13_Click();
    for (int n : numbers) {
        EXPECT_EQ(w.variszam[static_cast<std::size_t>(n)], 1) << n;
    }
    // The same line was on the grid as fixszam marks before. Had those stayed, the sum would be
    // 14.
    EXPECT_EQ(marked(), 7);
}

TEST_F(RandomTest, ASavedListLoadsBackWithItsLineSize) {
    orbex::kiertekel& w = window();
    w.Text1.setText(QStringLiteral("9"));
    w.Text4.setText(QStringLiteral("5"));
    w.Command3D12_Click();
    const QStringList lines = w.List5.items();
    w.List5_KeyPress(QChar(u'L'));
    ASSERT_TRUE(temp.exists("lista001.txt"));

    // Moves the size away from 9, so that the 9 expected after loading can only come from the
    // file.
    w.Text1.setText(QStringLiteral("7"));
    // No file is chosen here, and the list is emptied all the same. The dialog's settings are read
    // from this call.
    desktop.answerOpen(std::nullopt);
    w.Command3D18_Click();
    EXPECT_EQ(w.List5.count(), 0);
    const auto dialog = desktop.calls(testsupport::ScriptedDesktop::Kind::OpenDialog).back().dialog;
    EXPECT_EQ(dialog.fileName, "lista001.txt");
    EXPECT_EQ(dialog.filter, "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    EXPECT_EQ(dialog.defaultExt, "txt");
    EXPECT_EQ(dialog.initialDir, temp.path());

    desktop.answerOpen(temp.path("lista001.txt"));
    w.Command3D18_Click();
    EXPECT_EQ(w.List5.items(), lines);
    EXPECT_EQ(w.Text1.text(), "9");

    // An empty file holds no field: the list stays empty, the size comes from no text at all.
    temp.writeFile(QStringLiteral("ures.txt"), QByteArray());
    desktop.answerOpen(temp.path("ures.txt"));
    w.Command3D18_Click();
    EXPECT_EQ(w.List5.count(), 0);
    EXPECT_EQ(w.Text1.text(), "0");

    // A list saved over a long archive: counts of 1000 or more leave the line size at 7.
    temp.writeLines(QStringLiteral("hosszu.txt"),
                    {"000 000 000 001 0120 1000 2345 3456    01 02 03 04 05 06 07 ",
                     "000 000 000 000 0100 1001 2346 3459    01 02 03 04 05 06 08 "});
    desktop.answerOpen(temp.path("hosszu.txt"));
    w.Command3D18_Click();
    EXPECT_EQ(w.List5.count(), 2);
    EXPECT_EQ(w.Text1.text(), "7");
}

}  // namespace
}  // namespace orbextest
