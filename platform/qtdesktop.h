#pragma once

#include "platform/core/desktop.h"

class QPrinter;

namespace platform {

// The desktop services over Qt's widgets.
//
// endProgram() calls QCoreApplication::exit(0), which ends running event loops but does nothing
// before the main loop has started. A program whose start-up window can end it while loading
// (the single-copy refusal) therefore checks endRequested() after creating that window and
// returns instead of entering exec().
class QtDesktop final : public Desktop {
  public:
    QtDesktop() = default;
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    MsgResult messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const std::optional<QString>& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QString> openFileDialog(const FileDialogOptions& options) override;
    std::optional<QString> saveFileDialog(const FileDialogOptions& options) override;
    void showModal(QWidget& window) override;
    bool printWindow(QWidget& window) override;
    void beep() override;
    bool startProgram(const QString& path) override;
    bool openDocument(const QString& path) override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return busy_; }
    void processEvents() override;
    void endProgram() override;
    bool endRequested() const override { return endRequested_; }

  private:
    bool busy_ = false;
    bool endRequested_ = false;
};

// The window's image on one page of the printer, at its screen size or smaller to fit; false
// when the window cannot be grabbed or the printer refuses the page.
bool printWindowImage(QWidget& window, QPrinter& printer);

}  // namespace platform
