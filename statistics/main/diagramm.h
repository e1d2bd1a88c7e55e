#pragma once

#include "controls/chart.h"
#include "controls/form.h"

#include <QChar>
#include <QScrollBar>

namespace orbex {

class Orbex;

// The chart of the program-wide series grafsor, points 1 to grafdb. Space steps the chart type,
// "+" and "-" stretch and shrink it, "*" shows the last 100 values; a double-click closes it.
class diagramm : public controls::Form {
    Q_OBJECT

  public:
    explicit diagramm(Orbex& app);

    controls::Chart Graph1;
    QScrollBar HScroll1;

    // The widest chart, in twips.
    static constexpr int maxChartWidth = 32768;
    // The window's width when the screen has room for it, in twips.
    static constexpr int fullWidth = 20490;

    // The screen's width in twips; the window's own screen unless set.
    int screenWidthTwips() const;
    void setScreenWidthTwips(int twipsWidth) { screenWidth_ = twipsWidth; }
    // The chart's width as last set, in twips.
    int chartWidthTwips() const { return chartWidth_; }

    void Form_Load();
    void form_resize();
    void Graph1_KeyPress(QChar key);
    void HScroll1_Change(int value);
    void Graph1_DblClick();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void setChartWidth(int twipsWidth);

    Orbex& app_;
    int screenWidth_ = -1;
    int chartWidth_ = 0;
};

}  // namespace orbex
