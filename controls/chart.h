#pragma once

#include <QChar>
#include <QWidget>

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
    // A label below every n-th point (at least 1).
    void setLabelEvery(int every) { labelEvery_ = every < 1 ? 1 : every; }
    int labelEvery() const { return labelEvery_; }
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
    std::vector<double> values_;
    int thisPoint_ = 1;
    int type_ = Line;
    int labelEvery_ = 1;
    int drawCount_ = 0;
};

}  // namespace controls
