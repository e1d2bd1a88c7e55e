#pragma once

#include "platform/desktop.h"

namespace platform {

// The desktop services over Qt's widgets.
class QtDesktop final : public Desktop {
public:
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

}  // namespace platform
