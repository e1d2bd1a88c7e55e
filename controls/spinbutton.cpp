#include "controls/spinbutton.h"

#include <QResizeEvent>
#include <QToolButton>

namespace controls {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // Held down, an arrow repeats as a Windows spin button's does.
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit SpinUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { emit SpinDown(); });
}

void SpinButton::clickUp() {
    if (isEnabled()) {
        emit SpinUp();
    }
}

void SpinButton::clickDown() {
    if (isEnabled()) {
        emit SpinDown();
    }
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace controls
