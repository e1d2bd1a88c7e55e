#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace controls {

// A Windows click on a control: a left press and its release over the same control.
// The control keeps the events, so they never reach the window behind it.
class ClickTracker {
  public:
    void press(QMouseEvent* event) {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    // True when the release completes a click.
    bool release(const QWidget& control, QMouseEvent* event) {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           control.rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        return click;
    }

    // True for a left double-click.
    static bool doubleClick(QMouseEvent* event) {
        event->accept();
        return event->button() == Qt::LeftButton;
    }

  private:
    bool pressed_ = false;
};

}  // namespace controls
