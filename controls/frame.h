#pragma once

#include <QGroupBox>
#include <QString>

namespace controls {

// A frame around a group of controls, with or without a caption. Option buttons placed in a
// frame form a group of their own.
class Frame : public QGroupBox {
    Q_OBJECT

  public:
    explicit Frame(QWidget* parent = nullptr);
    Frame(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption) { setTitle(caption); }
    QString caption() const { return title(); }

    // A child of the frame at left, top, width x height twips of the frame.
    void placeChild(QWidget& child, int left, int top, int width, int height);

  protected:
    // Clicks on the frame stay in the frame, as on a Windows container.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace controls
