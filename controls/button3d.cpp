#include "controls/button3d.h"

#include "controls/twips.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controls {

Button3D::Button3D(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

Button3D::Button3D(const QString& caption, QWidget* parent) : Button3D(parent) {
    setCaption(caption);
}

void Button3D::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

QColor Button3D::foreColor() const {
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void Button3D::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Button3D::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The bevel of a button without its text, then the picture centred on it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown()) {
        topLeft += QPoint(1, 1);
    }
    painter.drawPixmap(topLeft, picture_);
}

}  // namespace controls
