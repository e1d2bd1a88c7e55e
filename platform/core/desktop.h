#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogOptions {
    QString title;
    QString initialDir;
    QString fileName;     // preset name
    QString filter;       // "Minden(*.*)|*.*|Text(*.txt)|*.txt"
    int filterIndex = 1;  // 1-based, as Windows counts
    QString defaultExt;   // "txt": added to a typed name that has no extension
};

// The filter string of the programs' dialogs ("description|pattern|description|pattern") as
// the name filters of a Qt file dialog, one "description (pattern)" per pair.
QStringList convertDialogFilter(const QString& filter);

// Adds ".ext" to a chosen name that has no extension of its own.
QString applyDefaultExtension(const QString& path, const QString& ext);

// Everything the programs take from the desktop. The programs use QtDesktop; tests install
// ScriptedDesktop (tests/support), which records every call and answers from a script.
class Desktop {
  public:
    virtual ~Desktop() = default;

    // No title shows the program's name, as on Windows.
    virtual MsgResult messageBox(const QString& text, MsgIcon icon = MsgIcon::None,
                                 MsgButtons buttons = MsgButtons::Ok,
                                 const std::optional<QString>& title = std::nullopt) = 0;
    // Cancel gives "".
    virtual QString inputBox(const QString& prompt, const QString& title = QString(),
                             const QString& defaultText = QString()) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> openFileDialog(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogOptions& options) = 0;

    // Shows the window modally; returns when it is hidden or closed.
    virtual void showModal(QWidget& window) = 0;
    // Prints the window's image on the default printer; false on any failure.
    virtual bool printWindow(QWidget& window) = 0;
    virtual void beep() = 0;
    // Starts a program file as a process of its own, no arguments, no shell, not waited for.
    virtual bool startProgram(const QString& path) = 0;
    // Opens a document with the desktop's default application.
    virtual bool openDocument(const QString& path) = 0;

    // The hourglass pointer: an on/off switch that does not stack.
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
    // Lets pending window events in (Tomvik's stop button during a run).
    virtual void processEvents() = 0;
    // Ends the program at once: no other window's close handler runs. The caller returns
    // from its handler right after.
    virtual void endProgram() = 0;
    virtual bool endRequested() const = 0;
};

}  // namespace platform
