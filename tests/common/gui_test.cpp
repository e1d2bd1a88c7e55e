/*
 * Draws or places widgets and compares the outcome with exact pixels and positions. The frame
 * painter is tried first on a bare image, then from a window's paint handler, where the control's
 * position must be mapped through its parent; the last test centres a window on its screen.
 */
#include "common/kozepre.h"
#include "common/outliness.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Outliness, RaisedFrameOnePixelOutsideTheControl) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // QRect(10, 10, 20, 10) covers x 10 to 29 and y 10 to 19, so the frame lies on columns 9
        // and 30 and rows 9 and 20. The block ends the painter before the pixels are read.
        common::outliness(painter, QRect(10, 10, 20, 10));
    }
    const QRgb white = qRgb(255, 255, 255);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb black = qRgb(0, 0, 0);
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    const Pixel pixels[] = {
        {9, 9, white},  {20, 9, white},  {29, 9, white},  {9, 15, white},
        {9, 19, white}, {30, 9, grey},   {30, 15, grey},  {30, 20, grey},
        {9, 20, grey},  {20, 20, grey},  {10, 10, black}, {29, 19, black},
        {8, 8, black},  {31, 21, black}, {9, 21, black},  {31, 9, black},
    };
    for (const Pixel& p : pixels) {
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

// A window that frames its inner control from its paint handler, as the windows do.
class FramedWindow : public QWidget {
  public:
    FramedWindow() : frame(this), control(&frame) {
        resize(60, 60);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        frame.setGeometry(10, 10, 40, 40);
        control.setGeometry(5, 5, 10, 10);
    }
    // Declared before control, which takes it as parent: members die in reverse order, so control
    // leaves its parent before frame goes and is not deleted twice.
    QWidget frame;
    QWidget control;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        common::outliness(painter, control);
    }
};

TEST(Outliness, AControlInsideAFrameIsMappedToTheWindow) {
    FramedWindow window;
    window.frame.hide();  // so that the grab shows the window's own surface there
    const QImage image = window.grab().toImage();
    // The control starts at 10 + 5 = 15 in the window and is 10 wide, so it fills 15 to 24 and the
    // frame lies on 14 and 25.
    EXPECT_EQ(image.pixel(14, 14), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(25, 25), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 0));
}

TEST(Kozepre, CentresTheWindowOnItsScreen) {
    QWidget window;
    window.resize(200, 100);
    common::kozepre(window);
    const QRect area = window.screen()->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    EXPECT_EQ(window.frameGeometry().topLeft(),
              QPoint(area.x() + (area.width() - outer.width()) / 2,
                     area.y() + (area.height() - outer.height()) / 2));
}

}  // namespace
