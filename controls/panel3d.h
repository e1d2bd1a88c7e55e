#pragma once

#include "controls/clicks.h"

#include <QColor>
#include <QFrame>
#include <QString>

namespace controls {

// The raised 3-D panel: a container with a bevel and an optional centred caption.
class Panel3D : public QFrame {
    Q_OBJECT

  public:
    explicit Panel3D(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);

    // A child of the panel at left, top, width x height twips of the panel.
    void placeChild(QWidget& child, int left, int top, int width, int height);

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString caption_;
    ClickTracker clicks_;
};

}  // namespace controls
