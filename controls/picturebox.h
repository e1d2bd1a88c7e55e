/*
 * Declares a framed widget that stores one pixmap, overrides painting and three mouse events, and
 * offers Click and DblClick signals to its users.
 */
#pragma once

#include "controls/clicks.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>

namespace controls {

// A picture box: a bordered surface showing a picture at its top left corner.
class PictureBox : public QFrame {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

    void setBorder(bool border);
    // The frame shape itself is the border flag, so a shape set directly through QFrame counts as
    // a border too.
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    void setBackColor(const QColor& color);

  signals:
    void Click();
    void DblClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    ClickTracker clicks_;
};

}  // namespace controls
