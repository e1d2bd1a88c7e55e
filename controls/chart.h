#pragma once

#include <QChar>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

class QPainter;

#include <vector>

namespace controls {

// A chart of one series of points, drawn with QPainter: a line chart or bars, flat or with
// depth. Points are numbered from 1; a point is chosen with setThisPoint() and then given its
// value with setGraphData(), as the windows that use it do.
class Chart : public QWidget {
    Q_OBJECT

  public:
    // The chart types by their codes.
    enum Type : int { Bars2D = 3, Bars3D = 4, Line = 6 };

    explicit Chart(QWidget* parent = nullptr);

    // Setting the count keeps the values of the points that remain; new points are 0.
    void setNumPoints(int count);
    int numPoints() const { return static_cast<int>(values_.size()); }
    // The current point, 1 to numPoints(); out of range leaves it as it was.
    void setThisPoint(int point);
    int thisPoint() const { return thisPoint_; }
    // The value of the current point.
    void setGraphData(double value);
    // The value of point i; 0 out of range.
    double graphData(int point) const;
    // 3, 4 or 6; any other code is kept but drawn as a line.
    void setGraphType(int type) { type_ = type; }
    int graphType() const { return type_; }
    // A label below every n-th point at most (at least 1); fewer when the labels would run
    // into each other.
    void setLabelEvery(int every) { labelEvery_ = every < 1 ? 1 : every; }
    int labelEvery() const { return labelEvery_; }
    // The points that carry a label at the chart's width: the first, the last, and every k-th
    // between them, k a multiple of the label spacing chosen so that no two labels touch.
    std::vector<int> labelledPoints() const;
    // Draws the chart again with its current type and values.
    void drawGraph();
    // How often drawGraph() was called.
    int drawCount() const { return drawCount_; }

  signals:
    void KeyPress(QChar character);
    void DblClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Where the parts of the chart lie at its current size.
    struct Layout {
        QRectF plot;
        double step = 1;  // pixels from one point to the next
        int labelHeight = 0;
        int depth = 0;
        double top = 1;
        double bottom = 0;
        QString topText;
        QString bottomText;
        int scaleWidth = 0;
        double xOf(int point) const { return plot.left() + (point - 0.5) * step; }
        double yOf(double v) const {
            return plot.bottom() - (v - bottom) / (top - bottom) * plot.height();
        }
    };
    Layout layout() const;
    // The width a label needs with the room beside it.
    double labelRoom() const;
    // The left edge of a point's label of that width.
    double labelLeft(const Layout& at, int point, double room) const;
    // The x of a point as the line is drawn: on its pixel column's centre when points are
    // denser than the pixels, so that the points of one column share their x.
    double lineX(const Layout& at, int point) const;

    std::vector<double> values_;
    int thisPoint_ = 1;
    int type_ = Line;
    int labelEvery_ = 1;
    int drawCount_ = 0;
};

// A polyline that draws the same picture as the one through every point: where consecutive
// points share their x (one pixel column), only the first, the lowest, the highest and the last
// of them, in their order.
QPolygonF thinnedLine(const QPolygonF& points);
// Draws the chart's line through the points; a dense line (points closer than a pixel, their x
// on pixel column centres) is thinned first, and draws the same picture.
void drawLine(QPainter& painter, const QPolygonF& points, bool dense);

}  // namespace controls
