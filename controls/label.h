#pragma once

#include "controls/clicks.h"

#include <QColor>
#include <QLabel>
#include <QString>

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
    // A single sunken border, as the original's fixed single border.
    void setBorder(bool border);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    void setUnderline(bool underline);
    bool underline() const { return font().underline(); }

  signals:
    void Click();
    void DblClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Alignment alignment_ = Alignment::Left;
    ClickTracker clicks_;
};

}  // namespace controls
