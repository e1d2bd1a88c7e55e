/*
 * Converts between twips and screen pixels, places widgets by twips, and reads and writes their
 * colours through the palette. Each conversion asks twipsPerPixel anew, so no scale is stored.
 */
#include "controls/twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace controls {

double twipsPerPixel() {
    // Used when there is no primary screen or it reports no positive value; 1440 / 96 gives 15.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (screen->logicalDotsPerInch() > 0) {
            dpi = screen->logicalDotsPerInch();
        }
    }
    return 1440.0 / dpi;
}

int twips(int value) {
    // Rounds to the nearest pixel: at 96 DPI, 375 twips are 25 pixels and 100 twips (6.67) become
    // 7.
    return static_cast<int>(std::lround(value / twipsPerPixel()));
}

int pixelsToTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * twipsPerPixel()));
}

void place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void placeIn(QWidget& parent, QWidget& child, int left, int top, int width, int height) {
    if (child.parentWidget() != &parent) {
        // A control is visible in its window unless it was hidden on purpose.
        const bool hidden = child.testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                            child.testAttribute(Qt::WA_WState_Hidden);
        // setParent hides the widget, so its state is read before this call and put back after it.
        child.setParent(&parent);
        child.setVisible(!hidden);
    }
    place(child, left, top, width, height);
}

QColor bgr(quint32 value) {
    // The low byte is red: 0x00FF0000 gives red 0, green 0, blue 255.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void setForeColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        // The Disabled group is left alone, so a disabled control does not take on this colour.
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget.setPalette(palette);
}

void keepDisabledTextReadable(QWidget& widget) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    }
    widget.setPalette(palette);
}

QColor foreColor(const QWidget& widget) {
    return widget.palette().color(QPalette::Active, QPalette::WindowText);
}

void setBackColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget.setPalette(palette);
    // Without this a child widget does not fill itself with its Window colour, and the parent
    // shows through.
    widget.setAutoFillBackground(true);
}

QColor backColor(const QWidget& widget) {
    return widget.palette().color(QPalette::Active, QPalette::Window);
}

}  // namespace controls
