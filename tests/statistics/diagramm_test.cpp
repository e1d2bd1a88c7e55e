/*
 * Drives the chart window while it is shown modally: a callback in desktop.onShowModal receives
 * the window, presses keys in it and checks the result before the call that opened it returns.
 * ChartWindow feeds it an artificial series whose values give away their index, or opens it from
 * the main window. ChartOfEachOpener fills several windows from the same four draws and compares
 * what each one charts. Checks that need the open window therefore sit inside the callbacks, and
 * values wanted later are copied out.
 */
#include "statistics/main/diagramm.h"
#include "controls/twips.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/kenosta.h"
#include "statistics/views/parok.h"
#include "tests/statistics/coverage_fixture.h"
#include "tests/support/core/drawfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using orbex::diagramm;

class ChartWindow : public orbextest::OrbexRun {
  protected:
    // Opens the chart of `points` points, element i being i * 3, and runs `user` in it.
    void openChart(int points, const std::function<void(diagramm&)>& user) {
        orbex::ChartSeries series;
        for (int i = 1; i <= points; ++i) {
            series.set(i, i * 3);
        }
        // Has to be set before showDiagramm, which runs it. It refers to the local parameter
        // `user`, so it is cleared again before this function returns. The cast to a reference
        // throws if some other window is shown.
        desktop.onShowModal = [&](QWidget& window) { user(dynamic_cast<diagramm&>(window)); };
        app->showDiagramm(series, points);
        desktop.onShowModal = nullptr;
    }
};

TEST_F(ChartWindow, GrafikonChartsOnlyALifePath) {
    // Three weeks with start(1) give three draws, hence the three points of the chart below.
    writeSelection(orbextest::generatedWeeks(3));
    start(1);
    main().Command3D8_Click();  // no life path yet
    EXPECT_EQ(desktop.modalShows(), 0);

    main().Text1.setText("35");  // never drawn in these weeks
    main().Command3D4_Click();
    // Filled inside the callback, because the double click there unloads the window before the
    // checks at the end run.
    std::vector<double> shown;
    bool closed = false;
    desktop.onShowModal = [&](QWidget& window) {
        auto& chart = dynamic_cast<diagramm&>(window);
        EXPECT_EQ(chart.caption(), "");
        EXPECT_EQ(chart.Graph1.graphType(), 6);
        EXPECT_EQ(chart.Graph1.labelEvery(), 1);
        for (int i = 1; i <= chart.Graph1.numPoints(); ++i) {
            shown.push_back(chart.Graph1.graphData(i));
        }
        const int draws = chart.Graph1.drawCount();
        chart.Graph1_KeyPress('*');  // fewer than 100 points: nothing
        EXPECT_EQ(chart.Graph1.numPoints(), 3);
        EXPECT_EQ(chart.Graph1.drawCount(), draws);
        chart.Graph1_DblClick();
        closed = app->loaded<orbex::diagramm>() == nullptr;
    };
    main().Command3D8_Click();
    desktop.onShowModal = nullptr;
    EXPECT_EQ(desktop.modalShows(), 1);
    EXPECT_EQ(app->grafdb, 3);
    // 35 is in none of the three draws, so its gap is still open and is charted at the last one
    // with its length, 3.
    EXPECT_EQ(shown, (std::vector<double>{0, 0, 3}));
    EXPECT_TRUE(closed);
}

// Three windows chart their own series; none of them changes what another one charts.
class ChartOfEachOpener : public orbextest::CoverageRun {
  protected:
    void SetUp() override {
        CoverageRun::SetUp();
        // The ticket 1 to 7 hits 7, 2, 1 and 2 of these draws. Number 1 is missing only from the
        // third, which makes its gaps 1, 1 and 2. The pair 5 and 12 comes together only in the
        // third, although each of the two also occurs without the other.
        startWith({{1, 2, 3, 4, 5, 6, 7},
                   {1, 2, 10, 11, 12, 13, 14},
                   {5, 12, 20, 21, 22, 23, 24},
                   {1, 2, 30, 31, 32, 33, 34}});
    }
    // The values the chart shows when `open` opens it.
    std::vector<double> chartOf(const std::function<void()>& open) {
        std::vector<double> shown;
        desktop.onShowModal = [&](QWidget& window) {
            const controls::Chart& chart = dynamic_cast<diagramm&>(window).Graph1;
            for (int i = 1; i <= chart.numPoints(); ++i) {
                shown.push_back(chart.graphData(i));
            }
        };
        open();
        desktop.onShowModal = nullptr;
        return shown;
    }
};

TEST_F(ChartOfEachOpener, EveryChartShowsTheSeriesOfItsOwnWindow) {
    orbex::kiertekel& ticket = app->form<orbex::kiertekel>();
    for (int n = 1; n <= 7; ++n) {
        ticket.Command3D2_Click(n);
    }
    ticket.Command3D4_Click();  // hits 7, 2, 1, 2
    main().Text1.setText("1");
    main().Command3D4_Click();  // gaps 1, 1 and 2 at draws 1, 2 and 4
    // Searched last, so a series shared between the windows would now hold the pair's values and
    // spoil both comparisons below.
    orbex::parok& pairs = app->form<orbex::parok>();
    pairs.Text2.setText("5");
    pairs.Text3.setText("12");
    pairs.Command3D4_Click();  // the pair's open gap is 1 at the last draw

    const std::vector<double> lifePath{1, 1, 0, 2};
    const std::vector<double> hits{7, 2, 1, 2};
    EXPECT_EQ(chartOf([&] { main().Command3D8_Click(); }), lifePath);
    EXPECT_EQ(chartOf([&] { ticket.Picture1_Click(); }), hits);
    // A lower limit for the chart: the third draw has 1 hit, less than 2, and is shown as 0.
    // Clearing the field brings the 1 back, so the stored hits are not changed by it.
    ticket.Text2.setText("2");
    EXPECT_EQ(chartOf([&] { ticket.Picture1_Click(); }), (std::vector<double>{7, 2, 0, 2}));
    EXPECT_EQ(chartOf([&] { main().Command3D8_Click(); }), lifePath);
    ticket.Text2.setText("");
    EXPECT_EQ(chartOf([&] { ticket.Picture1_Click(); }), hits);
    EXPECT_EQ(desktop.modalShows(), 5);
}

TEST_F(ChartWindow, LastHundredAndTheTypeCycle) {
    openChart(120, [](diagramm& chart) {
        EXPECT_EQ(chart.Graph1.numPoints(), 120);
        EXPECT_EQ(chart.Graph1.labelEvery(), 10);
        EXPECT_EQ(chart.Graph1.graphData(120), 360);
        chart.Graph1_KeyPress(' ');
        // Keeps the last 100 of 120 points, so the new point 1 is the old point 21 with the value
        // 63. The type is 6 afterwards, even though the blank was pressed before.
        chart.Graph1_KeyPress('*');
        EXPECT_EQ(chart.Graph1.graphType(), 6);
        EXPECT_EQ(chart.Graph1.numPoints(), 100);
        EXPECT_EQ(chart.Graph1.graphData(1), 21 * 3);
        EXPECT_EQ(chart.Graph1.graphData(100), 120 * 3);
        EXPECT_EQ(chart.Graph1.labelEvery(), 10);
        std::vector<int> types;
        // Five presses go once round the cycle 6, 3, 4 and on into the second round.
        for (int press = 0; press < 5; ++press) {
            chart.Graph1_KeyPress(' ');
            types.push_back(chart.Graph1.graphType());
        }
        EXPECT_EQ(types, (std::vector<int>{3, 4, 6, 3, 4}));
        chart.Graph1_KeyPress('x');
        EXPECT_EQ(chart.Graph1.graphType(), 4);
    });
    // Every opening starts from the load.
    openChart(100, [](diagramm& chart) {
        EXPECT_EQ(chart.Graph1.graphType(), 6);
        // With exactly 100 points the last hundred begin at the first one, so nothing shifts.
        chart.Graph1_KeyPress('*');
        EXPECT_EQ(chart.Graph1.numPoints(), 100);
        EXPECT_EQ(chart.Graph1.graphData(1), 3);
    });
}

TEST_F(ChartWindow, StretchShrinkAndPan) {
    openChart(50, [](diagramm& chart) {
        chart.setScreenWidthTwips(30000);
        // Loading again makes the window take its width from the screen width just set; openChart
        // had already loaded it with another.
        chart.Form_Load();
        EXPECT_EQ(chart.widthTwips(), diagramm::fullWidth);
        EXPECT_EQ(chart.chartWidthTwips(), diagramm::fullWidth);
        chart.Graph1_KeyPress('+');
        EXPECT_EQ(chart.chartWidthTwips(), 32768);
        chart.Graph1_KeyPress('+');
        EXPECT_EQ(chart.chartWidthTwips(), 32768);
        // The bar's range is the part of the chart that does not fit into the window, so its end
        // brings the right edge into view.
        EXPECT_EQ(chart.HScroll1.maximum(), 32768 - chart.scaleWidthTwips());
        // The added 1 keeps the step above zero for a short range. A maximum of 16000 would give
        // steps of 1001 and 4001.
        EXPECT_EQ(chart.HScroll1.singleStep(), chart.HScroll1.maximum() / 16 + 1);
        EXPECT_EQ(chart.HScroll1.pageStep(), chart.HScroll1.maximum() / 4 + 1);
        // The bar lies along the bottom edge, the chart wholly above it.
        EXPECT_EQ(chart.HScroll1.y() + chart.HScroll1.height(), chart.height());
        // QRect::bottom() is the last row inside the rectangle, one less than y plus height, hence
        // the 1.
        EXPECT_EQ(chart.Graph1.geometry().bottom() + 1, chart.HScroll1.y());

        chart.HScroll1.setValue(chart.HScroll1.maximum());
        EXPECT_LE(std::abs(chart.Graph1.x() + chart.Graph1.width() - chart.width()), 1);

        // Half of 32768 is below the window's width.
        chart.Graph1_KeyPress('-');
        EXPECT_EQ(chart.chartWidthTwips(), diagramm::fullWidth);
        chart.Graph1_KeyPress('-');
        EXPECT_EQ(chart.chartWidthTwips(), diagramm::fullWidth);
        EXPECT_EQ(chart.Graph1.geometry().bottom() + 1, chart.HScroll1.y());
    });
}

TEST_F(ChartWindow, NarrowScreenGivesItsWidth) {
    openChart(10, [](diagramm& chart) {
        chart.setScreenWidthTwips(9000);
        chart.Form_Load();
        // Widths are set in whole pixels, so the result may be off by up to one pixel's worth of
        // twips.
        EXPECT_NEAR(chart.widthTwips(), 9000, controls::twipsPerPixel());
        EXPECT_EQ(chart.chartWidthTwips(), chart.widthTwips());
        chart.Graph1_KeyPress('-');
        EXPECT_EQ(chart.chartWidthTwips(), chart.widthTwips());
    });
}

}  // namespace
