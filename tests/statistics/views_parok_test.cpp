/*
 * Checks the window that follows the pairs of numbers drawn by machine. Each test starts the
 * program on four archive lines, and loading the form fills List1, List2, List4 and List3 from the
 * pair tables of the app, which outlive the window. The buttons then list the pairs of one number,
 * search List4, or write the never drawn pairs or the life path of one pair to List7, with a count
 * in Label4. Two core tests at the end use figures the four draws do not reach.
 */
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "statistics/views/core/parok.h"
#include "statistics/views/parok.h"
#include "tests/support/core/drawfiles.h"

#include <QCoreApplication>

namespace orbextest {
namespace {

using orbex::parok;
using testsupport::archiveLine;
using Kind = testsupport::ScriptedDesktop::Kind;

// Four machine draws: 01-02 in draws 1, 2 and 4; 05-12 in draw 3 only.
class Parok : public OrbexRun {
  protected:
    // The hand numbers are 1 to 7 in every line, so counting them by mistake would lift pairs such
    // as 01-03 above 1. The calls recorded during the start are cleared, so that tests count only
    // their own.
    void SetUp() override {
        OrbexRun::SetUp();
        const std::initializer_list<int> hand = {1, 2, 3, 4, 5, 6, 7};
        writeSelection({
            archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, hand),
            archiveLine(2, {1, 2, 10, 11, 12, 13, 14}, hand),
            archiveLine(3, {5, 12, 20, 21, 22, 23, 24}, hand),
            archiveLine(4, {1, 2, 30, 31, 32, 33, 34}, hand),
        });
        start(1);
        desktop.clearCalls();
    }
    parok& window() { return app->form<orbex::parok>(); }
    // Carries out the deferred delete of a closed form, as no event loop runs in the tests.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QStringList lifePath(const QString& a, const QString& b) {
        window().Text2.setText(a);
        window().Text3.setText(b);
        window().Command3D4_Click();
        return window().List7.items();
    }
};

TEST_F(Parok, LoadBuildsTheFourListsFromThePairTables) {
    parok& w = window();
    // 4 x 21 is 84, and 01-02 takes one line instead of three, which leaves 82.
    ASSERT_EQ(w.List1.count(), 82);  // 4 x 21 pairs, 01-02 three times
    EXPECT_EQ(w.List2.count(), 82);
    EXPECT_EQ(w.List4.count(), 82);
    EXPECT_EQ(w.List1.item(0), "  1   0103   0001");
    EXPECT_EQ(w.List1.item(81), "  3   0102   0004");  // the most drawn last
    EXPECT_EQ(w.List2.item(0), "  0102     3  0004");
    EXPECT_EQ(w.List2.item(1), "  0103     1  0001");
    // Each pair stands under the draw it was last seen in. 01-02 also came in draw 1 but belongs
    // to draw 4, so 01-03 is the first line.
    EXPECT_EQ(w.List4.item(0), "  0001  0103     1");  // seen longest ago first
    EXPECT_EQ(w.List4.item(81), "  0004  3334     1");
    EXPECT_EQ(w.List3.items(), QStringList({"    1    81", "    3     1"}));
    EXPECT_EQ(w.Label1[3].caption(), "számpár húzása");
}

TEST_F(Parok, HeadersShowTheirWholeCaptionAboveTheirLists) {
    parok& w = window();
    // The fourth header belongs to List7, not List3, so the lists are named in the order of the
    // headers.
    const controls::ListBox* lists[] = {&w.List1, &w.List2, &w.List4, &w.List7};
    for (int k = 0; k < 4; ++k) {
        const controls::Label& header = w.Label1[k];
        EXPECT_LE(header.heightForWidth(header.width()), header.height()) << k;
        EXPECT_LT(header.geometry().bottom(), lists[k]->geometry().top()) << k;
    }
    EXPECT_LE(w.Label3.heightForWidth(w.Label3.width()), w.Label3.height());
}

TEST_F(Parok, ReopeningAfterTheCloseBoxShowsTheSameListsWithoutRecounting) {
    const QStringList first = window().List3.items();
    const QStringList list4 = window().List4.items();
    window().Text1.setText("5");
    window().Command3D2_Click();
    window().close();
    settle();
    ASSERT_EQ(app->loaded<orbex::parok>(), nullptr);
    EXPECT_EQ(window().List3.items(), first);
    EXPECT_EQ(window().List4.items(), list4);
    EXPECT_EQ(window().List5.count(), 0);
    // The app still holds 81 pairs drawn once; counting the draws again on top of the old counts
    // would change this.
    EXPECT_EQ(app->pargyak[1], 81);

    // "Kilép" only hides: everything stays.
    window().Text1.setText("5");
    window().Command3D2_Click();
    window().Command3D1_Click();
    EXPECT_FALSE(window().isVisible());
    app->showModeless<orbex::parok>();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().Text1.text(), "5");
    EXPECT_GT(window().List5.count(), 0);
}

TEST_F(Parok, PairsOfOneNumber) {
    parok& w = window();
    w.Text1.setText("12");
    w.Command3D2_Click();
    // 12 meets six other numbers in draw 2 and six more in draw 3, none of them twice.
    EXPECT_EQ(w.List5.count(), 12);
    EXPECT_EQ(w.List5.item(0), "  0112    1");
    EXPECT_EQ(w.List6.item(0), "  1   0112");
    EXPECT_EQ(w.Label2.caption(), " 12");
    // Read before the cases below, which click again: one search turns the busy state on and off.
    EXPECT_EQ(desktop.calls(Kind::SetBusy).size(), 2u);

    struct Case {
        const char* text;
        const char* label;
    } cases[] = {{"", " 12"}, {"x", " 12"}, {"36", " 12"}, {"-1", " 0"}, {" 1 2", " 12"}};
    for (const Case& c : cases) {
        w.Text1.setText(QString::fromUtf8(c.text));
        w.Command3D2_Click();
        EXPECT_EQ(w.Label2.caption(), c.label) << c.text;
        if (QString(c.text) != " 1 2") {
            EXPECT_EQ(w.List5.count(), 0) << c.text;
            EXPECT_EQ(w.List6.count(), 0) << c.text;
        }
    }
    EXPECT_EQ(w.List5.count(), 12);  // blanks inside a number are ignored
}

TEST_F(Parok, KeresAndKovetkezoFindLinesOfTheLastDrawList) {
    parok& w = window();
    w.show();
    w.Text4.setText("5");
    w.Command3D5_Click();
    // The first lines are 0103, 0104 and 0105, so the first pair with 05 is at index 2.
    ASSERT_EQ(w.List4.listIndex(), 2);
    EXPECT_EQ(w.List4.item(2), "  0001  0105     1");
    EXPECT_EQ(w.List4.topIndex(), 2);
    w.Command3D6_Click();
    EXPECT_EQ(w.List4.item(w.List4.listIndex()), "  0001  0205     1");

    // No pair holds 36, so the search leaves the selection where it was.
    w.Text4.setText("36");
    w.Command3D5_Click();
    EXPECT_EQ(w.List4.item(w.List4.listIndex()), "  0001  0205     1");
    w.Text4.setText("5x");  // not a number: nothing happens
    w.Command3D5_Click();
    EXPECT_EQ(w.List4.item(w.List4.listIndex()), "  0001  0205     1");

    // The lines of 34 all lie in the last screenful, which the list cannot scroll to the top:
    // each press still goes on from the selected line, to the last match, and stays there.
    QList<int> matches;
    for (int i = 0; i < w.List4.count(); ++i) {
        // The pair takes columns 8 to 11, after two blanks, a serial of four digits and two more
        // blanks.
        const QString pair = w.List4.item(i).mid(8, 4);
        if (pair.left(2) == "34" || pair.right(2) == "34") {
            matches.append(i);
        }
    }
    // 34 came only in draw 4, with six other numbers.
    ASSERT_EQ(matches.size(), 6);
    w.Text4.setText("34");
    w.Command3D5_Click();
    QList<int> visited{w.List4.listIndex()};
    for (int press = 0; press < 6; ++press) {
        w.Command3D6_Click();
        visited.append(w.List4.listIndex());
    }
    EXPECT_LT(w.List4.topIndex(), matches.last());
    // The first search and six presses make seven stops for six matches, so the last match is
    // expected twice.
    matches.append(matches.last());
    EXPECT_EQ(visited, matches);
}

TEST_F(Parok, NeverDrawnPairs) {
    window().Command3D7_Click();
    // All 595 pairs of 35 numbers less the 82 drawn gives 513. Draw 1 covers 01-02 to 01-07, so
    // 01-08 is the first one missing.
    EXPECT_EQ(window().List7.count(), 595 - 82);
    EXPECT_EQ(window().List7.item(0), "   0108");
    EXPECT_EQ(window().Label4.caption(), "513");
}

TEST_F(Parok, LifePathOfAPair) {
    // Each line holds a draw and the gap before it: 1 - 0, 2 - 1 and 4 - 2. The pair came in the
    // last draw, so no open gap follows.
    EXPECT_EQ(lifePath("1", "02"),
              QStringList({"  0001      1", "  0002      1", "  0004      2"}));
    EXPECT_EQ(window().Label4.caption(), "3");

    // The order of the two numbers does not matter. After draw 3 a line without a serial shows the
    // open gap, 4 - 3 = 1.
    EXPECT_EQ(lifePath("12", "5"), QStringList({"  0003      3", QString(15, ' ') + "1"}));
    EXPECT_EQ(window().Label4.caption(), "1");

    // A pair never drawn has only the open gap, over all four draws.
    EXPECT_EQ(lifePath("1", "8"), QStringList({QString(15, ' ') + "4"}));
    EXPECT_EQ(window().Label4.caption(), "0");

    // Equal, out of range and empty numbers give the same single line as a pair that never came.
    for (const auto& [a, b] : {std::pair{"3", "3"}, {"0", "4"}, {"4", "36"}, {"", "5"}}) {
        EXPECT_EQ(lifePath(a, b), QStringList({QString(15, ' ') + "4"})) << a << " " << b;
    }
}

TEST_F(Parok, ListsSaveWithLAndTheBackgroundShowsTheWinningNumbers) {
    // Another key saves nothing, while a small l works like L and takes the first file number.
    window().List3.KeyPress(QChar('x'));
    EXPECT_FALSE(temp.exists("lista001.txt"));
    window().List3.KeyPress(QChar('l'));
    EXPECT_EQ(temp.readFile("lista001.txt"), "    1    81\r\n    3     1\r\n");
    window().Form_DblClick();
    EXPECT_TRUE(app->form<common::nyeroszam>().isVisible());
}

TEST_F(Parok, MenuShowsTheWindowUnderTheHourglass) {
    main().parokmenu_Click();
    EXPECT_TRUE(window().isVisible());
    const auto busy = desktop.calls(Kind::SetBusy);
    // SetUp cleared the earlier calls, so these two come from the menu click, which also loads the
    // form.
    ASSERT_EQ(busy.size(), 2u);
    EXPECT_TRUE(busy[0].busy);
    EXPECT_FALSE(busy[1].busy);
}

TEST_F(Parok, PrintFailureIsReportedAndTheColourRestored) {
    const QColor before = window().backColor();
    // Makes the print fail, to show that the window's colour is put back on this path too and that
    // one message is shown.
    desktop.setPrintResult(false);
    window().Command3D3_Click();
    EXPECT_EQ(window().backColor(), before);
    EXPECT_EQ(desktop.messageTexts(), QStringList({"Nyomtatási hiba !"}));
}

TEST(ParokCore, CountsBeyondFiveHundredAreCountedAndListed) {
    orbex::Table<int, 0, 9000> pardb;
    orbex::Table<int, 0, 10000> pargyak;
    // A pair's key is its first number times 100 plus its second, so 102 is 01-02 and 3435 is
    // 34-35.
    pardb.set(102, 600);
    pardb.set(3435, 600);
    pardb.set(9000, 1);  // past key 8000: never a pair
    orbex::countPairDistribution(pardb, pargyak);
    // Both pairs fall under 600, and counts that no pair has get no line. Key 9000 would have
    // added a line for 1.
    EXPECT_EQ(orbex::distributionItems(pargyak), QStringList({"  600     2"}));
}

TEST(ParokCore, ForeignSerialsDoNotOverflowThePairGaps) {
    const orbex::PairLifePath path =
        orbex::pairLifePath({"-1E9 01 02 31 32 33 34 35", "1E99 01 02 31 32 33 34 35"}, 1, 2);
    EXPECT_EQ(path.draws, 2);
    ASSERT_EQ(path.lines.size(), 2);  // no open gap after the last draw
    // The serials are held within +-99999, so the second gap is 99999 - (-99999) = 199998.
    EXPECT_TRUE(path.lines[1].endsWith(" 199998")) << path.lines[1].toStdString();
}

}  // namespace
}  // namespace orbextest
