/*
 * Keeps one series of values and paints it as bars or a line with a value scale and point labels.
 * The setters only store; drawGraph() asks for the repaint, so a caller fills in the points first
 * and calls it last. Painting and the choice of labels both take their positions from layout(),
 * which works them out anew from the widget's size, font and values. Only the points near the
 * exposed part are painted, and a line denser than the pixels is thinned before it is drawn.
 */
#include "controls/chart.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace controls {

Chart::Chart(QWidget* parent) : QWidget(parent) {
    // Lets the chart take the focus by Tab or click, without which no key would reach
    // keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
}

// A negative count empties the chart. A current point that no longer exists falls back to 1, even
// when no points are left.
void Chart::setNumPoints(int count) {
    values_.resize(static_cast<std::size_t>(std::max(count, 0)), 0.0);
    if (thisPoint_ > numPoints()) {
        thisPoint_ = 1;
    }
}

void Chart::setThisPoint(int point) {
    if (point >= 1 && point <= numPoints()) {
        thisPoint_ = point;
    }
}

void Chart::setGraphData(double value) {
    // With no points the current point is still 1, so it has to be checked before indexing.
    if (thisPoint_ >= 1 && thisPoint_ <= numPoints()) {
        values_[static_cast<std::size_t>(thisPoint_ - 1)] = value;
    }
}

double Chart::graphData(int point) const {
    if (point < 1 || point > numPoints()) {
        return 0.0;
    }
    return values_[static_cast<std::size_t>(point - 1)];
}

void Chart::drawGraph() {
    ++drawCount_;
    update();
}

Chart::Layout Chart::layout() const {
    Layout at;
    const QFontMetrics metrics(font());
    // Both limits start at 0, so zero is always on the scale: values 3 and 8 give 0 to 8, values
    // -2 and 5 give -2 to 5.
    at.top = 0.0;
    at.bottom = 0.0;
    for (double v : values_) {
        at.top = std::max(at.top, v);
        at.bottom = std::min(at.bottom, v);
    }
    // An empty or all-zero series would make yOf() divide by zero; it gets the scale 0 to 1.
    if (at.top == at.bottom) {
        at.top = at.bottom + 1.0;
    }
    // Room for the value scale on the left and the point labels below.
    at.topText = QString::number(at.top, 'g', 6);
    at.bottomText = QString::number(at.bottom, 'g', 6);
    at.scaleWidth =
        std::max(metrics.horizontalAdvance(at.topText), metrics.horizontalAdvance(at.bottomText)) +
        8;
    at.labelHeight = metrics.height() + 4;
    at.depth = type_ == Bars3D ? 6 : 0;
    at.plot =
        QRectF(at.scaleWidth, 4 + at.depth, std::max(width() - at.scaleWidth - 6 - at.depth, 1),
               std::max(height() - at.labelHeight - 8 - at.depth, 1));
    const int count = numPoints();
    // Each point owns a slot and sits in its middle: 4 points on 100 pixels have a step of 25, the
    // first at 12.5 from the plot's left edge.
    at.step = count > 0 ? at.plot.width() / count : at.plot.width();
    return at;
}

double Chart::lineX(const Layout& at, int point) const {
    const double x = at.xOf(point);
    // Points at 10.2 and 10.7 both move to 10.5. thinnedLine() groups points by exactly equal x,
    // so it depends on this.
    return at.step < 1.0 ? std::floor(x) + 0.5 : x;
}

double Chart::labelLeft(const Layout& at, int point, double room) const {
    // The inner max() keeps the upper limit from falling below the lower one when the chart is
    // narrower than a label, as std::clamp requires.
    return std::clamp(at.xOf(point) - room / 2, 0.0, std::max(width() - room, 0.0));
}

double Chart::labelRoom() const {
    // Two labels stand at least a digit apart; the last point's label is the widest.
    const QFontMetrics metrics(font());
    return metrics.horizontalAdvance(QString::number(numPoints())) +
           metrics.horizontalAdvance(QLatin1Char('0'));
}

std::vector<int> Chart::labelledPoints() const {
    const int count = numPoints();
    std::vector<int> points;
    if (count == 0) {
        return points;
    }
    const Layout at = layout();
    const double room = labelRoom();
    // The spacing grows as 1, 2, 5, 10, 20, 50 ... times the label spacing, so that the labels
    // stay round numbers.
    long long every = labelEvery_;
    // With a spacing of 1, a step of 4 and a room of 24, the loop tries 1, 2 and 5 (20 pixels, too
    // close) and stops at 10. It also ends once the spacing reaches the count, however small the
    // step is.
    for (int i = 0; every * at.step < room && every < count; ++i) {
        static constexpr int kSteps[] = {2, 5, 10};
        long long scale = 1;
        for (int j = 0; j < i / 3; ++j) {
            scale *= 10;
        }
        every = labelEvery_ * kSteps[i % 3] * scale;
    }
    // Each label takes its room centred under its point, kept inside the chart.
    auto left = [&](long long point) { return labelLeft(at, static_cast<int>(point), room); };
    points.push_back(1);
    // The first label takes precedence: the last is left out when it would run into it.
    const bool lastFits = count > 1 && left(count) >= left(1) + room;
    for (long long point = every; point < count; point += every) {
        // A label too close to the first or the last gives way to it.
        if (point > 1 && left(point) >= left(1) + room &&
            (!lastFits || left(point) + room <= left(count))) {
            points.push_back(static_cast<int>(point));
        }
    }
    if (lastFits) {
        points.push_back(count);
    }
    return points;
}

// Each pass takes one run of equal x. A run with y 5, 2, 3, 9, 4 keeps 5, 2, 9, 4: the 3 lies
// within the stretch the others already cover.
QPolygonF thinnedLine(const QPolygonF& points) {
    QPolygonF line;
    line.reserve(std::min<qsizetype>(points.size(), 4096));
    qsizetype i = 0;
    while (i < points.size()) {
        qsizetype end = i + 1;
        qsizetype low = i;
        qsizetype high = i;
        while (end < points.size() && points[end].x() == points[i].x()) {
            if (points[end].y() < points[low].y()) {
                low = end;
            }
            if (points[end].y() > points[high].y()) {
                high = end;
            }
            ++end;
        }
        const qsizetype last = end - 1;
        line.append(points[i]);
        // Visits the two extremes by index, so the line keeps its direction through the column.
        // The first and last points are added separately and skipped here.
        for (qsizetype k : {std::min(low, high), std::max(low, high)}) {
            if (k != i && k != last && line.back() != points[k]) {
                line.append(points[k]);
            }
        }
        if (last != i) {
            line.append(points[last]);
        }
        i = end;
    }
    return line;
}

void drawLine(QPainter& painter, const QPolygonF& points, bool dense) {
    QPen pen(QColor(0xC0, 0x00, 0x00), 1.5);
    if (!dense) {
        painter.setPen(pen);
        painter.drawPolyline(points);
        return;
    }
    // The rasteriser's work on one line grows faster than its length when the line folds over
    // itself in every column, so a dense line is drawn in short pieces that meet end to end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPolygonF line = thinnedLine(points);
    constexpr qsizetype kPiece = 32;
    // A piece has 33 points but the start moves by 32, so neighbours share a point: 70 points give
    // pieces from 0, 32 and 64, the last with 6 points.
    for (qsizetype i = 0; i + 1 < line.size(); i += kPiece) {
        painter.drawPolyline(line.constData() + i,
                             static_cast<int>(std::min(kPiece + 1, line.size() - i)));
    }
}

void Chart::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics(font());
    const int count = numPoints();
    const Layout at = layout();
    const QRectF& plot = at.plot;
    auto yOf = [&](double v) { return at.yOf(v); };

    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    for (int line = 0; line <= 4; ++line) {
        const double y = plot.top() + plot.height() * line / 4.0;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The scale's bottom is never above 0, so this axis is the zero line, which the bars also
    // stand on.
    painter.drawLine(QPointF(plot.left(), yOf(std::max(at.bottom, 0.0))),
                     QPointF(plot.right(), yOf(std::max(at.bottom, 0.0))));
    painter.drawText(
        QRectF(0, plot.top() - metrics.height() / 2.0, at.scaleWidth - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, at.topText);
    painter.drawText(
        QRectF(0, plot.bottom() - metrics.height() / 2.0, at.scaleWidth - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, at.bottomText);

    // Only the points whose drawing reaches the part to paint (a stretched chart shows a part
    // of itself at a time), with a margin for the pen, the bars' depth and the line's joins.
    const QRect exposed = event->rect();
    const double margin = 8 + at.depth;
    // The inverse of Layout::xOf(), giving a fractional point number.
    auto pointAt = [&](double x) { return (x - plot.left()) / at.step + 0.5; };
    // Clamped as a double, before the cast, so a far-off value cannot overflow int. The extra
    // point on either side keeps the line segments that cross the exposed edge. An empty chart
    // gets 1 to 0, which skips the loops and avoids a clamp with its limits reversed.
    const int from =
        count == 0 ? 1
                   : static_cast<int>(std::clamp(std::floor(pointAt(exposed.left() - margin)) - 1,
                                                 1.0, static_cast<double>(count)));
    const int to =
        count == 0 ? 0
                   : static_cast<int>(std::clamp(std::ceil(pointAt(exposed.right() + margin)) + 1,
                                                 1.0, static_cast<double>(count)));

    const double base = yOf(std::max(at.bottom, 0.0));
    if (type_ == Bars2D || type_ == Bars3D) {
        const double barWidth = std::max(at.step * 0.7, 1.0);
        const QColor face(0x00, 0x60, 0xC0);
        const int depth = at.depth;
        for (int point = from; point <= to; ++point) {
            const double y = yOf(graphData(point));
            // A negative value lies below the base on screen, so the smaller y is the top and the
            // height stays positive.
            const QRectF bar(at.xOf(point) - barWidth / 2, std::min(y, base), barWidth,
                             std::abs(base - y));
            if (type_ == Bars3D) {
                QPainterPath side;
                side.moveTo(bar.topRight());
                side.lineTo(bar.topRight() + QPointF(depth, -depth));
                side.lineTo(bar.bottomRight() + QPointF(depth, -depth));
                side.lineTo(bar.bottomRight());
                side.closeSubpath();
                painter.fillPath(side, face.darker(160));
                QPainterPath cap;
                cap.moveTo(bar.topLeft());
                cap.lineTo(bar.topLeft() + QPointF(depth, -depth));
                cap.lineTo(bar.topRight() + QPointF(depth, -depth));
                cap.lineTo(bar.topRight());
                cap.closeSubpath();
                painter.fillPath(cap, face.lighter(140));
            }
            // The face goes on after its side and cap, and bars run left to right, so a face
            // covers the previous bar's side where they overlap.
            painter.fillRect(bar, face);
        }
    } else if (count > 0) {
        QPolygonF points;
        points.reserve(to - from + 1);
        for (int point = from; point <= to; ++point) {
            points.append(QPointF(lineX(at, point), yOf(graphData(point))));
        }
        drawLine(painter, points, at.step < 1.0);
    }

    painter.setPen(Qt::black);
    const double room = labelRoom();
    for (int point : labelledPoints()) {
        const double x = at.xOf(point);
        // A label kept inside the chart can be shifted off its point by up to half its room, so a
        // full room is allowed on both sides.
        if (x + room < exposed.left() || x - room > exposed.right()) {
            continue;
        }
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        painter.drawText(
            QRectF(labelLeft(at, point, room), plot.bottom() + 3, room, at.labelHeight),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(point));
    }
}

void Chart::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Enter and Escape carry text too and are emitted as control characters; keys without text,
    // such as the arrows, go on to QWidget.
    if (!typed.isEmpty()) {
        emit KeyPress(typed.at(0));
        return;
    }
    QWidget::keyPressEvent(event);
}

// A double-click of any button counts, and accepting it keeps it from the parent widget.
void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit DblClick();
}

}  // namespace controls
