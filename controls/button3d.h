#pragma once

#include <QColor>
#include <QFont>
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

    // The face the button is drawn with: the window's, or a shade of it on which the caption
    // colour stays readable; a disabled button's face is the window's.
    QColor faceColor() const;
    // The font the caption is drawn in: the button's own, made smaller in half points (down to
    // 6 points) until the caption fits between the bevels, as a count of three digits must.
    QFont captionFont() const;

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace controls
