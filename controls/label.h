#pragma once

#include "controls/clicks.h"

#include <QColor>
#include <QLabel>
#include <QRectF>
#include <QString>

#include <vector>

namespace controls {

// A caption on a window. It takes its mouse events for itself, so that a click or
// double-click on a label never reaches the window's background handlers.
class Label : public QLabel {
    Q_OBJECT

  public:
    enum class Alignment { Left, Right, Centre };

    explicit Label(QWidget* parent = nullptr);
    Label(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

    void setForeColor(const QColor& color);
    QColor foreColor() const;
    // An opaque background; without one the label shows its window's background.
    void setBackColor(const QColor& color);

    void setCaptionAlignment(Alignment alignment);
    Alignment captionAlignment() const { return alignment_; }
    // A single sunken border, as a Windows fixed single border.
    void setBorder(bool border);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    void setUnderline(bool underline);
    bool underline() const { return font().underline(); }

    // A caption of fields separated by blanks that belong under columns of a heading: each
    // field is drawn on one line, centred on its column's middle (pixels from the label's left
    // edge), whatever blanks stand between the fields. No columns: the caption as it reads.
    void setColumnCentres(std::vector<qreal> centres);
    const std::vector<qreal>& columnCentres() const { return columnCentres_; }
    // Where each field of the caption is drawn under its column (empty without columns), and
    // in which font: the label's own, made smaller in half points (down to 6 points) until no
    // field runs into the next one or out of the label.
    std::vector<QRectF> fieldPlaces() const;
    QFont fieldFont() const;

  signals:
    void Click();
    void DblClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Alignment alignment_ = Alignment::Left;
    std::vector<QRectF> fieldPlacesIn(const QFont& font) const;
    void keepRoomInsideBorder();

    ClickTracker clicks_;
    std::vector<qreal> columnCentres_;
};

}  // namespace controls
