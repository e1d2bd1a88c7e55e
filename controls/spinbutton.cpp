/*
 * Stacks two arrow buttons and turns their clicks, or the Up and Down keys, into the same pair of
 * signals. Focus belongs to the whole control, never to an arrow, and shows as a dotted frame laid
 * over both. No value is kept here; whoever receives the signals does the counting.
 */
#include "controls/spinbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

namespace controls {

namespace {

// Drawn over the arrows while the spin button has the focus.
class FocusFrame : public QWidget {
  public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        // The frame covers both arrows, so mouse events must pass through it to reach them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The outline of a 1-pixel pen reaches one pixel past the rectangle's size, hence -3
        // against 2: in a width of 20 it covers pixels 2 to 17, leaving two free on either side.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      focusFrame_(new FocusFrame(this)) {
    setFocusPolicy(Qt::TabFocus);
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
    // The signal does not pass through the arrow button, so the disabled state is checked here.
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
    // Takes the odd pixel: a height of 25 gives 12 above and 13 below.
    down_->setGeometry(0, half, width(), height() - half);
    focusFrame_->setGeometry(rect());
    focusFrame_->raise();
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    // Arrow keys of the numeric keypad carry KeypadModifier.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            clickUp();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            clickDown();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void SpinButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    focusFrame_->show();
    focusFrame_->raise();
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    focusFrame_->hide();
}

}  // namespace controls
