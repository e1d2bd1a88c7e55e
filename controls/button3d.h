#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace controls {

// The 3-D command button: a caption in a colour of its own, or a picture in place of it.
class Button3D : public QPushButton {
    Q_OBJECT

  public:
    explicit Button3D(QWidget* parent = nullptr);
    Button3D(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

    void setForeColor(const QColor& color);
    QColor foreColor() const;

    // A picture shows in place of the caption; a null pixmap brings the caption back.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace controls
