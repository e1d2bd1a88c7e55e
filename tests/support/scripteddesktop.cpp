/*
 * Stands in for the desktop: each dialog, window, program start or beep is appended to calls_, and
 * the result comes from a scripted queue or a preset flag. The entry is recorded before the answer
 * is taken or a hook runs, so calls made from inside a hook come after the call that led to them.
 * The query methods filter that one list and keep its order. An end request is a flag that also
 * changes how later modal shows behave.
 */
#include "tests/support/scripteddesktop.h"

#include <algorithm>

namespace testsupport {

using platform::MsgResult;

namespace {

// Gives nullopt in two cases: the queue is empty, or the next scripted answer is itself a cancel.
// A scripted cancel is used up, so it no longer counts as pending.
std::optional<QString> takeAnswer(std::deque<std::optional<QString>>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    const bool chosen = answers.front().has_value();
    // The path is copied out before the pop destroys the queue's element.
    QString path = chosen ? *answers.front() : QString();
    answers.pop_front();
    if (!chosen) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

// Returns copies in the order of arrival. A copied window pointer still turns null when its window
// is destroyed.
std::vector<ScriptedDesktop::Call> ScriptedDesktop::calls(Kind kind) const {
    std::vector<Call> result;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(result),
                 [kind](const Call& c) { return c.kind == kind; });
    return result;
}

std::vector<ScriptedDesktop::Message> ScriptedDesktop::messages() const {
    std::vector<Message> result;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Message) {
            // The values follow the member order of Message, where title comes last, not that of
            // Call.
            result.push_back({c.text, c.icon, c.buttons, c.title});
        }
    }
    return result;
}

QStringList ScriptedDesktop::messageTexts() const {
    QStringList result;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Message) {
            result.append(c.text);
        }
    }
    return result;
}

std::vector<QString> ScriptedDesktop::inputPrompts() const {
    std::vector<QString> result;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Input) {
            result.push_back(c.text);
        }
    }
    return result;
}

// Lists the programs that were asked for, including those for which startProgram returned false.
std::vector<QString> ScriptedDesktop::startedPrograms() const {
    std::vector<QString> result;
    for (const Call& c : calls_) {
        if (c.kind == Kind::StartProgram) {
            result.push_back(c.path);
        }
    }
    return result;
}

std::vector<QString> ScriptedDesktop::openedDocuments() const {
    std::vector<QString> result;
    for (const Call& c : calls_) {
        if (c.kind == Kind::OpenDocument) {
            result.push_back(c.path);
        }
    }
    return result;
}

// Counts the four answer queues only; the preset results for printing, starting and opening are
// never used up.
std::size_t ScriptedDesktop::pendingAnswers() const {
    return messageAnswers_.size() + inputAnswers_.size() + openAnswers_.size() +
           saveAnswers_.size();
}

int ScriptedDesktop::count(Kind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [kind](const Call& c) { return c.kind == kind; }));
}

// With no scripted answer the result is Ok whatever buttons were asked for, so a test of a yes/no
// question has to queue its answer first.
MsgResult ScriptedDesktop::messageBox(const QString& text, platform::MsgIcon icon,
                                      platform::MsgButtons buttons,
                                      const std::optional<QString>& title) {
    Call call{Kind::Message};
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    call.title = title;
    calls_.push_back(call);
    if (messageAnswers_.empty()) {
        return MsgResult::Ok;
    }
    const MsgResult answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

// The default text is only recorded. An unscripted call returns an empty string, not the default a
// user would get by just confirming.
QString ScriptedDesktop::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText) {
    Call call{Kind::Input};
    call.text = prompt;
    call.title = title;
    call.defaultText = defaultText;
    calls_.push_back(call);
    if (inputAnswers_.empty()) {
        return QString();
    }
    QString answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDesktop::openFileDialog(const platform::FileDialogOptions& options) {
    Call call{Kind::OpenDialog};
    call.dialog = options;
    calls_.push_back(call);
    return takeAnswer(openAnswers_);
}

std::optional<QString> ScriptedDesktop::saveFileDialog(const platform::FileDialogOptions& options) {
    Call call{Kind::SaveDialog};
    call.dialog = options;
    calls_.push_back(call);
    const std::optional<QString> answer = takeAnswer(saveAnswers_);
    // A cancel leaves here, as there is no name to extend.
    if (!answer) {
        return std::nullopt;
    }
    // A real save dialog adds the default extension to a typed name that has none.
    return platform::applyDefaultExtension(*answer, options.defaultExt);
}

// Returns once the hook is done, without waiting for a user. The title is stored as text, so it
// can still be read after the window is destroyed.
void ScriptedDesktop::showModal(QWidget& window) {
    Call call{Kind::ShowModal};
    call.text = window.windowTitle();
    call.window = &window;
    calls_.push_back(call);
    // After an end request the call is recorded, but the window is not shown and the hook does not
    // run.
    if (endRequested_) {
        return;
    }
    // The hook may destroy the window; the guard then turns null and the hide is skipped.
    QPointer<QWidget> guard(&window);
    window.show();
    if (onShowModal) {
        onShowModal(window);
    }
    if (guard && guard->isVisible()) {
        guard->hide();
    }
}

// Neither shows nor hides the window: the hook sees it in the state the caller left it. The result
// is true unless the test sets another.
bool ScriptedDesktop::printWindow(QWidget& window) {
    Call call{Kind::Print};
    call.text = window.windowTitle();
    call.window = &window;
    calls_.push_back(call);
    if (onPrint) {
        onPrint(window);
    }
    return printResult_;
}

void ScriptedDesktop::beep() {
    calls_.push_back(Call{Kind::Beep});
}

bool ScriptedDesktop::startProgram(const QString& path) {
    Call call{Kind::StartProgram};
    call.path = path;
    calls_.push_back(call);
    return startResult_;
}

bool ScriptedDesktop::openDocument(const QString& path) {
    Call call{Kind::OpenDocument};
    call.path = path;
    calls_.push_back(call);
    return openDocumentResult_;
}

// Keeps both the history of changes and the current state that isBusy reports.
void ScriptedDesktop::setBusy(bool busy) {
    Call call{Kind::SetBusy};
    call.busy = busy;
    calls_.push_back(call);
    busy_ = busy;
}

void ScriptedDesktop::processEvents() {
    // Counted, not recorded: a long run lets events in millions of times.
    ++processEventsCount_;
    if (onProcessEvents) {
        onProcessEvents();
    }
}

// Only notes the request and returns, so the caller has to unwind by itself. The flag stays set
// until resetEnd.
void ScriptedDesktop::endProgram() {
    calls_.push_back(Call{Kind::EndProgram});
    endRequested_ = true;
}

}  // namespace testsupport
