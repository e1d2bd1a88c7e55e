#include "controls/chart.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Whether anything but the white background was painted in the lower half, where the series is.
bool paintsTheSeries(controls::Chart& chart) {
    const QImage image = chart.grab().toImage();
    for (int y = image.height() / 2; y < image.height(); ++y) {
        for (int x = image.width() / 4; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                return true;  // the line's colour
            }
            if (c.blue() > 150 && c.red() < 60) {
                return true;  // the bars' colour
            }
        }
    }
    return false;
}

TEST(Chart, PointsAreChosenThenGivenTheirValues) {
    controls::Chart chart;
    chart.setNumPoints(3);
    chart.setThisPoint(2);
    chart.setGraphData(7);
    chart.setThisPoint(9);  // out of range: point 2 stays current
    chart.setGraphData(8);
    EXPECT_EQ(chart.graphData(2), 8);
    EXPECT_EQ(chart.graphData(1), 0);
    EXPECT_EQ(chart.graphData(4), 0);
    chart.setNumPoints(1);
    EXPECT_EQ(chart.thisPoint(), 1);
    chart.setNumPoints(-5);
    EXPECT_EQ(chart.numPoints(), 0);
}

TEST(Chart, EveryTypeDrawsItsSeries) {
    for (int type : {controls::Chart::Line, controls::Chart::Bars2D, controls::Chart::Bars3D}) {
        controls::Chart chart;
        chart.resize(400, 150);
        chart.setNumPoints(20);
        for (int i = 1; i <= 20; ++i) {
            chart.setThisPoint(i);
            chart.setGraphData(i % 5 == 0 ? 10 : 1);
        }
        chart.setGraphType(type);
        chart.setLabelEvery(10);
        chart.drawGraph();
        EXPECT_TRUE(paintsTheSeries(chart)) << type;
    }
    controls::Chart empty;  // no points, one point, negative values: drawn without fault
    empty.resize(200, 100);
    empty.grab();
    empty.setNumPoints(1);
    empty.setGraphData(-3);
    empty.setGraphType(controls::Chart::Bars3D);
    empty.grab();
}

}  // namespace
