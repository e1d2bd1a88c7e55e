#pragma once

#include "controls/picturebox.h"
#include "optimiser/core/progress.h"

#include <optional>

namespace tomvik {

// Picture2: the progress bar of a run, a light magenta bar from the left edge with the
// percentage in the middle. Painting is left to the event loop, so a fast run's many calls
// cost little.
class ProgressBox final : public controls::PictureBox {
    Q_OBJECT

  public:
    explicit ProgressBox(QWidget* parent = nullptr);

    // The empty picture a run starts with.
    void clear();
    // haladas: the bar and the text for tested / osszsor. A total of 0 leaves the box as it was.
    void haladas(int tested, double osszsor);

    bool isEmpty() const { return !state_.has_value(); }
    QString text() const { return state_ ? state_->text : QString(); }
    float percent() const { return state_ ? state_->p : 0.0F; }
    // The bar's width in pixels of the box's inside.
    float barPixels() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<Haladas> state_;
};

}  // namespace tomvik
