#include "controls/chart.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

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

// The chart's line through every point, and the thinned line the chart draws when the points
// are denser than the pixels, make the same picture: every inked pixel of one lies within a
// pixel of ink in the other, and only the antialiased fringe differs.
TEST(Chart, DenseLineDrawsTheSamePictureAsOneThroughEveryPoint) {
    std::mt19937 rng(7);
    const struct {
        const char* name;
        std::function<double(int)> value;
    } series[] = {
        {"hits 0 to 7", [&](int) { return static_cast<double>(rng() % 8); }},
        {"sawtooth", [](int i) { return i % 37; }},
        {"smooth", [](int i) { return std::sin(i / 300.0) * 3 + 4; }},
        {"flat", [](int) { return 2.0; }},
        {"one spike", [](int i) { return i == 4711 ? 7.0 : 0.0; }},
    };
    for (const auto& s : series) {
        for (int columns : {1300, 2170}) {
            const int count = 9998;
            const double step = static_cast<double>(columns) / count;
            QPolygonF points;
            for (int i = 1; i <= count; ++i) {
                // As the chart places them: on the centre of their pixel column.
                points.append(
                    QPointF(std::floor(10 + (i - 0.5) * step) + 0.5, 120 - s.value(i) * 14));
            }
            const QPolygonF thinned = controls::thinnedLine(points);
            EXPECT_LE(thinned.size(), 4 * (columns + 1)) << s.name;

            QImage every(columns + 20, 130, QImage::Format_RGB32);
            QImage drawn(every.size(), every.format());
            every.fill(Qt::white);
            drawn.fill(Qt::white);
            {
                QPainter painter(&every);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 1.5));
                painter.drawPolyline(points);
            }
            {
                QPainter painter(&drawn);
                painter.setRenderHint(QPainter::Antialiasing);
                controls::drawLine(painter, points, true);
            }
            auto ink = [](const QImage& image, int x, int y) {
                return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                       qGreen(image.pixel(x, y)) < 128;
            };
            auto near = [&](const QImage& image, int x, int y) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (ink(image, x + dx, y + dy)) {
                            return true;
                        }
                    }
                }
                return false;
            };
            int inked = 0;
            int differ = 0;
            int far = 0;
            for (int y = 0; y < every.height(); ++y) {
                for (int x = 0; x < every.width(); ++x) {
                    const bool a = ink(every, x, y);
                    const bool b = ink(drawn, x, y);
                    inked += a ? 1 : 0;
                    if (a != b) {
                        ++differ;
                        far += near(a ? drawn : every, x, y) ? 0 : 1;
                    }
                }
            }
            EXPECT_GT(inked, 0) << s.name;
            EXPECT_EQ(far, 0) << s.name << " over " << columns << " columns";
            EXPECT_LE(differ, inked / 50 + 4) << s.name << " over " << columns << " columns";
        }
    }
}

// The labels below the axis, as drawn: runs of inked columns along the labels' baseline (below
// the value scale's lowest text). Two labels stand a digit's width apart; a narrower gap is the
// space between two digits of one label.
std::vector<std::pair<int, int>> labelRuns(controls::Chart& chart) {
    const QImage image = chart.grab().toImage();
    const QFontMetrics metrics(chart.font());
    const int baseline = image.height() - (metrics.height() + 4) - 1 + metrics.ascent();
    const int apart = metrics.horizontalAdvance(QLatin1Char('0')) - 1;
    std::vector<std::pair<int, int>> runs;
    int blank = apart;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = baseline - 3; y < baseline; ++y) {
            inked = inked || qGray(image.pixel(x, y)) < 100;
        }
        if (inked && blank >= apart) {
            runs.emplace_back(x, x);
        } else if (inked) {
            runs.back().second = x;
        }
        blank = inked ? 0 : blank + 1;
    }
    return runs;
}

TEST(Chart, AxisLabelsStandApartAndKeepTheFirstAndTheLast) {
    for (int count : {5, 40, 100, 1000, 9998}) {
        for (int width : {790, 1366, 2184}) {
            controls::Chart chart;
            chart.resize(width, 133);
            chart.setNumPoints(count);
            chart.setLabelEvery(count >= 100 ? 10 : 1);
            const std::vector<int> points = chart.labelledPoints();
            ASSERT_GE(points.size(), 2u);
            EXPECT_EQ(points.front(), 1);
            EXPECT_EQ(points.back(), count);
            for (std::size_t i = 1; i + 1 < points.size(); ++i) {
                EXPECT_EQ(points[i] % (count >= 100 ? 10 : 1), 0) << points[i];
            }
            // Every label stands alone: as many runs of ink as labels, none wider than the
            // widest label.
            const std::vector<std::pair<int, int>> runs = labelRuns(chart);
            const int widest = QFontMetrics(chart.font()).horizontalAdvance(QString::number(count));
            EXPECT_EQ(runs.size(), points.size()) << count << " points over " << width << " px";
            for (const auto& [from, to] : runs) {
                EXPECT_LE(to - from + 1, widest + 1) << count << " points over " << width;
            }
        }
    }
    controls::Chart few;  // room for every label: every point carries one
    few.resize(1366, 133);
    few.setNumPoints(10);
    EXPECT_EQ(few.labelledPoints(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
