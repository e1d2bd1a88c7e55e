/*
 * Checks the kiertekel window, where a ticket of pool and fixed numbers is marked and then held
 * against the draws. Clicks on the grid fill two separate arrays, chosen by the mode option, and
 * the evaluation turns them into hits for each draw. The result list, the counts, the chart and
 * the drawing on the grid all start from that state, so the tests mark first, evaluate next and
 * look at the outputs last. The hit rule itself is also tested without a window.
 */
#include "controls/twips.h"
#include "coverage_fixture.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/diagramm.h"

namespace orbextest {
namespace {

using testsupport::ScriptedDesktop;

// The draws suit a ticket with 1 and 2 fixed and 3 to 12 in the pool, which scores 6, 5, 2 and 0
// on them.
class KiertekelTest : public CoverageRun {
  protected:
    void SetUp() override {
        CoverageRun::SetUp();
        startWith({{1, 3, 4, 5, 6, 7, 8},
                   {3, 4, 5, 6, 7, 8, 9},
                   {1, 2, 13, 14, 15, 16, 17},
                   {20, 21, 22, 23, 24, 25, 26}});
    }
    orbex::kiertekel& window() { return app->form<orbex::kiertekel>(); }
    // Switches to the fixed mode for one click and back to the pool mode, so plain clicks in a
    // test keep marking pool numbers. Calling it again for the same number takes the fixing back.
    void fix(int n) {
        window().Option1[1].setValue(true);
        window().Command3D2_Click(n);
        window().Option1[0].setValue(true);
    }
    QString caption(int n) { return window().Command3D2[n].caption(); }
    bool pictured(int n) { return !window().Command3D2[n].picture().isNull(); }
};

TEST_F(KiertekelTest, GridAndTogglesStandWhereTheTicketHasThem) {
    orbex::kiertekel& w = window();
    const QRect one = w.Command3D2[1].geometry();
    // Counted from button 1, number 5 is four columns to the right in the same row, and 31 is six
    // rows down in the first column.
    EXPECT_EQ(w.Command3D2[5].geometry().left(), one.left() + controls::twips(4 * 365));
    EXPECT_EQ(w.Command3D2[31].geometry().top(), one.top() + controls::twips(6 * 365));
    EXPECT_EQ(w.Command3D2[35].geometry().topLeft(),
              one.topLeft() + QPoint(controls::twips(4 * 365), controls::twips(6 * 365)));
    EXPECT_EQ(caption(7), " 7 ");
    EXPECT_FALSE(w.Command3D10[0].isVisibleTo(&w));
    EXPECT_TRUE(w.Command3D10[7].isVisibleTo(&w));
    EXPECT_EQ(w.Command3D9.count(), 5);
    EXPECT_TRUE(w.Option1[0].value());
    EXPECT_EQ(w.Text1.text(), "7");
    EXPECT_EQ(w.Text2.text(), "0");
    EXPECT_EQ(w.Text3.text(), "4");
    EXPECT_EQ(w.Text4.text(), "100");

    // Index 4 is the fifth column, whose numbers are 5, 10 and so on to 35: seven marks.
    w.Command3D9_Click(4);
    for (int n = 5; n <= 35; n += 5) {
        EXPECT_EQ(w.variszam[static_cast<std::size_t>(n)], 1) << n;
    }
    EXPECT_EQ(w.Label1.caption(), " 7");
}

// A click acts only on a number that is free or of the current mode's own kind. Thus no number is
// ever in both arrays here, and changing its kind means unmarking it first.
TEST_F(KiertekelTest, MarkingKeepsPoolAndFixedNumbersApart) {
    orbex::kiertekel& w = window();
    w.Command3D2_Click(3);
    fix(3);  // a pool number stays one
    EXPECT_EQ(w.variszam[3], 1);
    EXPECT_EQ(w.fixszam[3], 0);
    fix(4);
    w.Command3D2_Click(4);  // a fixed number stays fixed in "Variált" mode
    EXPECT_EQ(w.fixszam[4], 1);
    EXPECT_TRUE(pictured(4));
    EXPECT_EQ(w.jeloltdb, 2);

    // Number 4 is fixed already, so 10 to 15 bring the fixed ones to seven, the size of a draw,
    // and 16 finds no room. The refusal is silent.
    for (int n = 10; n <= 16; ++n) {
        fix(n);
    }
    EXPECT_EQ(w.fixszam[16], 0);  // the eighth is refused
    EXPECT_EQ(caption(16), " 16 ");
    EXPECT_TRUE(desktop.messages().empty());
    fix(10);  // unmarking one makes room
    fix(16);
    EXPECT_EQ(w.fixszam[16], 1);
    // One pool number and seven fixed ones: jeloltdb counts both kinds together.
    EXPECT_EQ(w.jeloltdb, 8);

    w.Command3D5_Click();
    EXPECT_EQ(w.Label1.caption(), "");
    EXPECT_EQ(w.jeloltdb, 0);
    EXPECT_EQ(caption(4), " 4 ");
    w.Command3D2_Click(4);
    EXPECT_EQ(w.Label1.caption(), " 1");
}

TEST_F(KiertekelTest, RowToggleSwapsPoolAndFreeNumbersAndSkipsTheFixed) {
    orbex::kiertekel& w = window();
    w.Command3D2_Click(6);
    fix(8);
    w.Option1[1].setValue(true);
    // Row 2 holds 6 to 10. The pool number 6 becomes free, the free 7, 9 and 10 enter the pool,
    // and the fixed 8 is skipped, which leaves 3 + 1 = 4 marks.
    w.Command3D10_Click(2);
    // The toggle works on pool numbers, so it also sets the mode back from fixed to pool.
    EXPECT_TRUE(w.Option1[0].value());
    EXPECT_EQ(w.variszam[6], 0);
    EXPECT_EQ(w.fixszam[8], 1);
    EXPECT_EQ(w.variszam[7] + w.variszam[9] + w.variszam[10], 3);
    EXPECT_EQ(w.Label1.caption(), " 4");
}

// Hits are the fixed numbers drawn plus the pool numbers drawn, the latter capped by the places
// the fixed ones leave in a line of seven.
TEST(CoverageTicket, HitsOfTheBestLine) {
    orbex::Ticket ticket;
    ticket.fixszam[1] = ticket.fixszam[2] = 1;
    for (int n = 3; n <= 12; ++n) {
        ticket.variszam[static_cast<std::size_t>(n)] = 1;
    }
    // Two fixed numbers leave five places. Number 1 hits, and of the six pool numbers drawn only
    // five fit: 1 + 5 = 6.
    EXPECT_EQ(orbex::ticketHits(ticket, {1, 3, 4, 5, 6, 7, 8}), 6);
    // All seven drawn numbers are in the pool, yet just five places exist.
    EXPECT_EQ(orbex::ticketHits(ticket, {3, 4, 5, 6, 7, 8, 9}), 5);
    EXPECT_EQ(orbex::ticketHits(ticket, {1, 2, 13, 14, 15, 16, 17}), 2);

    orbex::Ticket pool;
    for (int n = 1; n <= 10; ++n) {
        pool.variszam[static_cast<std::size_t>(n)] = 1;
    }
    EXPECT_EQ(orbex::ticketHits(pool, {1, 2, 3, 4, 5, 6, 7}), 7);

    orbex::Ticket fixed;
    for (int n = 1; n <= 7; ++n) {
        fixed.fixszam[static_cast<std::size_t>(n)] = 1;
    }
    // Seven fixed numbers leave no place for a pool, so only 1 and 2 count.
    EXPECT_EQ(orbex::ticketHits(fixed, {1, 2, 30, 31, 32, 33, 34}), 2);
}

TEST_F(KiertekelTest, EvaluationListsStarsCountsAndCharts) {
    orbex::kiertekel& w = window();
    w.Command3D4_Click();
    EXPECT_EQ(desktop.beepCount(), 1);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Nincs szám kiválasztva !");
    EXPECT_EQ(desktop.messages()[0].title, "ORBEX");

    fix(1);
    fix(2);
    for (int n = 3; n <= 12; ++n) {
        w.Command3D2_Click(n);
    }
    // An empty count of draws means all of them, and the box then shows 4.
    w.Text3.setText(QString());
    w.Command3D4_Click();
    EXPECT_EQ(w.Text3.text(), "4");
    EXPECT_EQ(w.List1.items(), QStringList({"0001   6 *", "0002   5 *", "0003   2", "0004   0"}));
    // One row for each possible result from 0 to 7, so results that never occurred stay in the
    // list with a 0.
    EXPECT_EQ(w.List2.items(),
              QStringList({"0  1", "1  0", "2  1", "3  0", "4  0", "5  1", "6  1", "7  0"}));
    EXPECT_EQ(w.hitSeries.get(1), 6);
    EXPECT_EQ(w.hitSeries.get(3), 2);

    // A minimum outside 0 to 35 changes nothing.
    w.Text2.setText(QStringLiteral("36"));
    w.Text3.setText(QStringLiteral("0"));
    // Emptied by hand so that a refilled list would show. The refused run leaves List1 empty and
    // List2 with its eight old rows.
    w.List1.clear();
    w.Command3D4_Click();
    // The count of draws is corrected from 0 to 4 even though the minimum then stops the
    // evaluation.
    EXPECT_EQ(w.Text3.text(), "4");
    EXPECT_EQ(w.List1.count(), 0);
    EXPECT_EQ(w.List2.count(), 8);

    w.Text2.setText(QStringLiteral("5"));
    w.Text3.setText(QStringLiteral("-1"));
    w.Command3D4_Click();
    // The minimum of 5 drops the draws with 2 and 0 hits from the list altogether.
    EXPECT_EQ(w.List1.items(), QStringList({"0001   6 *", "0002   5 *"}));
}

TEST_F(KiertekelTest, ChartKeepsOnlyTheHitsFromTheMinimum) {
    orbex::kiertekel& w = window();
    w.Picture1_Click();  // an empty list: nothing
    EXPECT_EQ(app->grafdb, 0);
    fix(1);
    fix(2);
    for (int n = 3; n <= 12; ++n) {
        w.Command3D2_Click(n);
    }
    w.Command3D4_Click();
    std::vector<double> shown;
    desktop.onShowModal = [&](QWidget& window) {
        const auto& chart = dynamic_cast<orbex::diagramm&>(window).Graph1;
        shown.clear();
        for (int i = 1; i <= chart.numPoints(); ++i) {
            shown.push_back(chart.graphData(i));
        }
    };
    // The chart opens with the draws listed; each click applies its own minimum to the hits.
    w.Text2.setText(QStringLiteral("5"));
    w.Picture1_Click();
    // Hits below the minimum become 0 but keep their point, so the chart still has four points and
    // each draw its place.
    EXPECT_EQ(shown, (std::vector<double>{6, 5, 0, 0}));
    w.Text2.setText(QStringLiteral("0"));
    w.Picture1_Click();
    // The 2 is back, which shows that the first click cut a copy and left the stored hits whole.
    EXPECT_EQ(shown, (std::vector<double>{6, 5, 2, 0}));
    EXPECT_EQ(desktop.modalShows(), 2);
}

TEST_F(KiertekelTest, DrawOnTheGridAgainstThePool) {
    orbex::kiertekel& w = window();
    w.Command3D8_Click();
    ASSERT_EQ(desktop.messageTexts(), QStringList({"Nincs listasor kiválasztva "}));

    fix(1);
    for (int n = 3; n <= 5; ++n) {
        w.Command3D2_Click(n);
    }
    w.Command3D4_Click();
    w.List1.setListIndex(0);  // draw 1: 1 3 4 5 6 7 8
    w.Command3D8_Click();
    const QImage pool = QPixmap(temp.path("tx.BMP")).toImage();
    EXPECT_EQ(w.Command3D2[3].picture().toImage(), pool);
    EXPECT_TRUE(pictured(1));  // a fixed number drawn shows as a drawn other number
    EXPECT_EQ(caption(1), "");
    EXPECT_TRUE(pictured(8));
    // Number 2 is neither drawn nor marked, so it keeps its plain caption.
    EXPECT_FALSE(pictured(2));
    EXPECT_EQ(caption(2), " 2 ");
    // Painting a draw changes the look of the grid only; the ticket underneath keeps its fixed
    // number.
    EXPECT_EQ(w.fixszam[1], 1);
}

TEST_F(KiertekelTest, SumsInBucketsOfTen) {
    orbex::kiertekel& w = window();
    w.Command3D11_Click();
    // Sums 34, 42, 78, 161.
    EXPECT_EQ(w.List1.items(),
              QStringList({"sum.  db.", "", "0030   1", "0040   1", "0070   1", "0160   1"}));
    // Row 0 is now the heading of the sums and names no draw, so nothing is painted on the grid.
    w.List1.setListIndex(0);
    w.Command3D8_Click();  // the heading finds no draw
    EXPECT_FALSE(pictured(1));
}

TEST_F(KiertekelTest, KilepUnloadsAndTheNextOpeningStartsAfresh) {
    // The window is fetched anew at each step, because a reference kept from before "Kilép" would
    // outlive the form that gets unloaded.
    window().Command3D2_Click(5);
    window().Text1.setText(QStringLiteral("9"));
    window().Command3D1_Click();
    EXPECT_EQ(app->loaded<orbex::kiertekel>(), nullptr);
    app->showModeless<orbex::kiertekel>();
    ASSERT_NE(app->loaded<orbex::kiertekel>(), nullptr);
    EXPECT_EQ(window().jeloltdb, 0);
    EXPECT_EQ(window().Text1.text(), "7");
}

}  // namespace
}  // namespace orbextest
