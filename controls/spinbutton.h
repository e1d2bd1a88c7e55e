#pragma once

#include <QWidget>

class QToolButton;

namespace controls {

// The spin button: two arrows, up and down, each an event of its own; it holds no value.
class SpinButton : public QWidget {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent = nullptr);

    // What a click on either arrow does (a disabled spin button does nothing).
    void clickUp();
    void clickDown();

  signals:
    void SpinUp();
    void SpinDown();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace controls
