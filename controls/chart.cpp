/*
 * Keeps one series of values and paints it as bars or a line, with a value scale on the left and
 * point numbers below. Callers set the number of points, choose a point, give it a value and then
 * call drawGraph(), since the setters do not ask for a repaint themselves. paintEvent() derives
 * the scale and the layout from the stored values each time, so nothing it computes can go stale.
 * Points count from 1 outside and from 0 in the vector.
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
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
}

void Chart::setNumPoints(int count) {
    // A negative count becomes 0. Shrinking drops the values at the end, and growing again brings
    // them back as 0.
    values_.resize(static_cast<std::size_t>(std::max(count, 0)), 0.0);
    // With no points the current point is still 1, which is why setGraphData() checks the range
    // again before it writes.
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
    // Counts requests, not paints: Qt may merge several update() calls into one paintEvent().
    ++drawCount_;
    update();
}

void Chart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics(font());
    const int count = numPoints();

    // Starting both ends at 0 keeps zero on the scale: values 5 to 9 give 0 to 9, and -3 to -1
    // give -3 to 0.
    double top = 0.0;
    double bottom = 0.0;
    for (double v : values_) {
        top = std::max(top, v);
        bottom = std::min(bottom, v);
    }
    // The ends are equal only when there are no points or all are 0; a range of 1 then keeps yOf()
    // from dividing by zero.
    if (top == bottom) {
        top = bottom + 1.0;
    }

    // Room for the value scale on the left and the point labels below.
    const QString topText = QString::number(top, 'g', 6);
    const QString bottomText = QString::number(bottom, 'g', 6);
    const int left =
        std::max(metrics.horizontalAdvance(topText), metrics.horizontalAdvance(bottomText)) + 8;
    const int labelHeight = metrics.height() + 4;
    const int depth = type_ == Bars3D ? 6 : 0;
    // The depth is taken off at the top and right, where the slanted faces of 3-D bars stick out.
    // The minimum of 1 keeps the plot from turning negative in a tiny widget.
    const QRectF plot(left, 4 + depth, std::max(width() - left - 6 - depth, 1),
                      std::max(height() - labelHeight - 8 - depth, 1));

    // Pixels grow downwards, so values are measured up from the bottom edge: on a scale of -2 to
    // 8, the value 3 lies at half height.
    auto yOf = [&](double v) {
        return plot.bottom() - (v - bottom) / (top - bottom) * plot.height();
    };
    const double step = count > 0 ? plot.width() / count : plot.width();
    // The middle of the point's slot: 4 points on 200 pixels have slots of 50 and centres at 25,
    // 75, 125 and 175.
    auto xOf = [&](int point) { return plot.left() + (point - 0.5) * step; };

    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    for (int line = 0; line <= 4; ++line) {
        const double y = plot.top() + plot.height() * line / 4.0;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(QPointF(plot.left(), yOf(std::max(bottom, 0.0))),
                     QPointF(plot.right(), yOf(std::max(bottom, 0.0))));
    painter.drawText(QRectF(0, plot.top() - metrics.height() / 2.0, left - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, topText);
    painter.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, left - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, bottomText);

    // bottom is never above 0, so this is the height of the value 0, where bars start.
    const double base = yOf(std::max(bottom, 0.0));
    if (type_ == Bars2D || type_ == Bars3D) {
        const double barWidth = std::max(step * 0.7, 1.0);
        const QColor face(0x00, 0x60, 0xC0);
        for (int point = 1; point <= count; ++point) {
            const double y = yOf(graphData(point));
            // A negative value hangs below the base; taking the smaller y and the absolute
            // difference keeps the rectangle's height from being negative.
            const QRectF bar(xOf(point) - barWidth / 2, std::min(y, base), barWidth,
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
            painter.fillRect(bar, face);
        }
    } else if (count > 0) {
        QPainterPath path;
        path.moveTo(xOf(1), yOf(graphData(1)));
        for (int point = 2; point <= count; ++point) {
            path.lineTo(xOf(point), yOf(graphData(point)));
        }
        painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 1.5));
        painter.drawPath(path);
    }

    painter.setPen(Qt::black);
    for (int point = 1; point <= count; ++point) {
        // With a label every 5 points, 12 points get the labels 5 and 10.
        if (point % labelEvery_ != 0 && labelEvery_ != 1) {
            continue;
        }
        const QString label = QString::number(point);
        const double x = xOf(point);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        painter.drawText(
            QRectF(x - step * labelEvery_ / 2, plot.bottom() + 3, step * labelEvery_, labelHeight),
            Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

void Chart::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // A key that yields text ends here as KeyPress; others, such as the arrows, go on to the base
    // class.
    if (!typed.isEmpty()) {
        emit KeyPress(typed.at(0));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Chart::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit DblClick();
}

}  // namespace controls
