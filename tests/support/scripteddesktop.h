#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/desktop.h"
#include "tests/support/core/qtprint.h"

namespace testsupport {

// A Desktop for tests: records every call and answers from scripted queues, so that no test
// ever blocks on a dialog.
//
//   ScriptedDesktop desktop;
//   desktop.answerMessage(platform::MsgResult::Yes);
//   window.someButton_Click();
//   ASSERT_EQ(desktop.messages().size(), 1u);
//   EXPECT_EQ(desktop.messages()[0].text, "...");
class ScriptedDesktop final : public platform::Desktop {
  public:
    enum class Kind {
        Message,
        Input,
        OpenDialog,
        SaveDialog,
        ShowModal,
        Print,
        Beep,
        StartProgram,
        OpenDocument,
        SetBusy,
        EndProgram,
    };

    // One call as it arrived. Fields a kind does not use stay empty.
    struct Call {
        explicit Call(Kind k) : kind(k) {}
        Kind kind;
        QString text;                  // message text, input prompt, window title
        std::optional<QString> title;  // message and input title (nullopt: none given)
        platform::MsgIcon icon = platform::MsgIcon::None;
        platform::MsgButtons buttons = platform::MsgButtons::Ok;
        QString path;                        // program, document
        QString defaultText;                 // input box
        platform::FileDialogOptions dialog;  // open and save dialogs
        QPointer<QWidget> window;            // modal show, print
        bool busy = false;                   // setBusy
    };

    struct Message {
        QString text;
        platform::MsgIcon icon;
        platform::MsgButtons buttons;
        std::optional<QString> title;
    };

    // --- the script ---------------------------------------------------------------------
    // Answers are taken in order; an empty queue answers Ok, "" and "cancelled".
    void answerMessage(platform::MsgResult result) { messageAnswers_.push_back(result); }
    void answerInput(const QString& text) { inputAnswers_.push_back(text); }
    void answerOpen(std::optional<QString> path) { openAnswers_.push_back(std::move(path)); }
    void answerSave(std::optional<QString> path) { saveAnswers_.push_back(std::move(path)); }
    // Runs while a window is "shown modally": the test acts as the user in it. The window is
    // visible while the hook runs and hidden afterwards (unless the hook unloaded it), as a
    // modal show returns only once its window is gone.
    std::function<void(QWidget&)> onShowModal;
    // Runs at each processEvents() call (a test presses a stop button mid-run).
    std::function<void()> onProcessEvents;
    // Runs while a window is "printed" (a test looks at the window as the printer sees it).
    std::function<void(QWidget&)> onPrint;
    void setPrintResult(bool ok) { printResult_ = ok; }
    void setStartResult(bool ok) { startResult_ = ok; }
    void setOpenDocumentResult(bool ok) { openDocumentResult_ = ok; }

    // --- what happened ------------------------------------------------------------------
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> calls(Kind kind) const;
    std::vector<Message> messages() const;
    QStringList messageTexts() const;
    std::vector<QString> inputPrompts() const;
    std::vector<QString> startedPrograms() const;
    std::vector<QString> openedDocuments() const;
    int modalShows() const { return count(Kind::ShowModal); }
    int printCount() const { return count(Kind::Print); }
    int beepCount() const { return count(Kind::Beep); }
    long long processEventsCount() const { return processEventsCount_; }
    bool endCalled() const { return endRequested_; }
    // Answers still waiting: a test can check that every scripted answer was used.
    std::size_t pendingAnswers() const;
    void clearCalls() { calls_.clear(); }

    // --- platform::Desktop --------------------------------------------------------------
    platform::MsgResult messageBox(const QString& text, platform::MsgIcon icon,
                                   platform::MsgButtons buttons,
                                   const std::optional<QString>& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QString> openFileDialog(const platform::FileDialogOptions& options) override;
    std::optional<QString> saveFileDialog(const platform::FileDialogOptions& options) override;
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
    // Lets a test start over after an end (a second program run in the same test).
    void resetEnd() { endRequested_ = false; }

  private:
    int count(Kind kind) const;

    std::vector<Call> calls_;
    std::deque<platform::MsgResult> messageAnswers_;
    std::deque<QString> inputAnswers_;
    std::deque<std::optional<QString>> openAnswers_;
    std::deque<std::optional<QString>> saveAnswers_;
    bool printResult_ = true;
    bool startResult_ = true;
    bool openDocumentResult_ = true;
    long long processEventsCount_ = 0;
    bool busy_ = false;
    bool endRequested_ = false;
};

}  // namespace testsupport
