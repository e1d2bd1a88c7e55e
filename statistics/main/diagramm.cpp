/*
 * Shows the first grafdb points of the program-wide series grafsor as a chart that may be wider
 * than its window. Form_Load sizes the window to the screen and copies the points into the chart;
 * after that, keys change its type, width or range. The chart's width is held in twips in
 * chartWidth_, which setChartWidth changes and form_resize turns into the scroll bar's place and
 * range. Scrolling moves the whole chart left under the window.
 */
#include "statistics/main/diagramm.h"

#include "controls/twips.h"
#include "statistics/app/orbex.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>

#include <cstdlib>

namespace orbex {

namespace {
// Serves twice: as the number of points "*" shows and as the count from which the axis is labelled
// at every tenth point.
constexpr int kLastView = 100;
}

diagramm::diagramm(Orbex& app) : Form(nullptr), HScroll1(Qt::Horizontal), app_(app) {
    setCaption(QString());
    setBackColor(QApplication::palette().color(QPalette::Base));
    setSizeTwips(11850, 2355);
    setPositionTwips(90, 2520);
    placeChild(Graph1, 0, 60, 11805, 1995);
    chartWidth_ = 11805;
    Graph1.setToolTip(QStringLiteral(" Spaces, *, +  billentyük  !"));
    placeChild(HScroll1, 2580, 2100, 6375, 255);
    HScroll1.setMinimum(0);
    connect(&Graph1, &controls::Chart::KeyPress, this, &diagramm::Graph1_KeyPress);
    connect(&Graph1, &controls::Chart::DblClick, this, &diagramm::Graph1_DblClick);
    connect(&HScroll1, &QScrollBar::valueChanged, this, &diagramm::HScroll1_Change);
}

// A width set by the caller wins, 0 included, because -1 stands for unset. Without any screen the
// full width is assumed, so the window is not narrowed.
int diagramm::screenWidthTwips() const {
    if (screenWidth_ >= 0) {
        return screenWidth_;
    }
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
    return screen != nullptr ? controls::pixelsToTwips(screen->geometry().width()) : fullWidth;
}

// The twips value is stored beside the pixel size, so repeated doubling and halving work on the
// exact figure and not on one rounded to pixels.
void diagramm::setChartWidth(int twipsWidth) {
    chartWidth_ = twipsWidth;
    Graph1.resize(controls::twips(twipsWidth), Graph1.height());
}

void diagramm::Form_Load() {
    Graph1.show();
    const int screenWidth = screenWidthTwips();
    setSizeTwips(screenWidth >= fullWidth ? fullWidth : screenWidth, heightTwips());
    setChartWidth(widthTwips());

    const int points = app_.grafdb;
    Graph1.setNumPoints(points);
    Graph1.setLabelEvery(points >= kLastView ? 10 : 1);
    Graph1.setGraphType(controls::Chart::Line);
    for (int i = 1; i <= points; ++i) {
        Graph1.setThisPoint(i);
        if (app_.grafsor.inRange(i)) {
            Graph1.setGraphData(app_.grafsor.get(i));
        }
    }
    // Called directly because a new chart width needs a new scroll range even when the window's
    // own size did not change.
    form_resize();
}

void diagramm::form_resize() {
    const int clientWidth = scaleWidthTwips();
    const int clientHeight = scaleHeightTwips();
    const int barHeight = controls::pixelsToTwips(HScroll1.height());
    const int chartWidth = chartWidth_;
    // A chart that fits puts the bar at the lower edge of the client area, out of view. One that
    // does not fit leaves room for the bar above that edge.
    const int top = chartWidth > clientWidth ? clientHeight - barHeight : clientHeight;
    placeChild(HScroll1, 0, top, clientWidth, barHeight);
    // The chart fills the client area above the bar, so its axis labels stay in view.
    Graph1.resize(Graph1.width(), std::max(1, HScroll1.y() - Graph1.y()));
    // The minimum stays 0: a chart no wider than the client area gives no range.
    const int maximum =
        static_cast<qint16>(chartWidth - controls::pixelsToTwips(HScroll1.x()) - clientWidth);
    HScroll1.setMaximum(maximum < 0 ? 0 : maximum);
    // The added 1 keeps the step above zero when there is no range: a maximum of 8640 gives steps
    // of 541 and 2161, a maximum of 0 gives 1 and 1.
    HScroll1.setSingleStep(std::abs(HScroll1.maximum() / 16) + 1);
    HScroll1.setPageStep(std::abs(HScroll1.maximum() / 4) + 1);
    HScroll1.raise();
}

void diagramm::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    form_resize();
}

void diagramm::Graph1_KeyPress(QChar key) {
    if (key == QLatin1Char(' ')) {
        // Type 5 is left out and 6 is followed by 3, so from 3 the steps run 4, 6, 3.
        int type = Graph1.graphType() + 1;
        if (type == 5) {
            type = 6;
        } else if (type > 6) {
            type = 3;
        }
        Graph1.setGraphType(type);
        Graph1.drawGraph();
    } else if (key == QLatin1Char('+')) {
        // From 20490 the double would be 40980, so the width stops at 32768.
        const int wider = chartWidth_ * 2;
        setChartWidth(wider > maxChartWidth ? maxChartWidth : wider);
        form_resize();
    } else if (key == QLatin1Char('-')) {
        const int narrower = chartWidth_ / 2;
        // The chart does not shrink below the window's width.
        setChartWidth(narrower < widthTwips() ? widthTwips() : narrower);
        form_resize();
    } else if (key == QLatin1Char('*')) {
        const int points = app_.grafdb;
        if (points < kLastView) {
            return;
        }
        Graph1.setNumPoints(kLastView);
        Graph1.setGraphType(controls::Chart::Line);
        for (int i = 1; i <= kLastView; ++i) {
            Graph1.setThisPoint(i);
            // Maps the view onto the end of the series: with 250 points, i = 1 reads point 151 and
            // i = 100 reads point 250.
            const long long index = static_cast<long long>(points) - kLastView + i;
            if (app_.grafsor.inRange(index)) {
                Graph1.setGraphData(app_.grafsor.get(index));
            }
        }
        Graph1.drawGraph();
    }
}

void diagramm::HScroll1_Change(int value) {
    Graph1.move(-controls::twips(value), Graph1.y());
    // The bar may have taken the focus; the chart needs it back for its keys to go on working.
    Graph1.setFocus();
}

void diagramm::Graph1_DblClick() {
    unload();
}

}  // namespace orbex
