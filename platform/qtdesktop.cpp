/*
 * Carries out the desktop services with Qt widgets: message and input boxes, file dialogs, modal
 * windows, printing, starting programs and opening documents. Both file dialogs go through one
 * function, which lays Hungarian columns over the file model and fits their widths as the folder
 * is listed. Boxes and dialogs take the active window as parent and block in a nested event loop
 * until they are answered. Two flags last between calls: the busy state, which must match the one
 * override cursor pushed for it, and the end request, after which showModal returns at once.
 */
#include "platform/qtdesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include <algorithm>

#include "platform/core/files.h"
#include "platform/qttranslations.h"

namespace platform {
namespace {

QString titleOrProgramName(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Ends a nested event loop once the watched window is hidden (not minimised) or destroyed.
class HideWatcher final : public QObject {
  public:
    // The destroyed signal is tied to the loop as well, so that a window deleted while it is shown
    // cannot leave the loop waiting for it.
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous hide comes from the window system, as when the window is minimised, and
        // the loop goes on. A hide made within the program, which closing the window also leads
        // to, ends it.
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            loop_.quit();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QEventLoop& loop_;
};

// The file list formats sizes and dates by the system's locale, which need not be Hungarian:
// these two columns are given in Hungarian here ("123 bájt", "2027. 01. 02. 20:52").
class HungarianFileColumns final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files != nullptr) {
            // The file model answers only for its own indexes, so the proxy's index is translated
            // before size, date or kind is asked for.
            const QModelIndex source = mapToSource(index);
            if (index.column() == kSizeColumn) {
                return files->isDir(source)
                           ? QString()
                           : hungarianLocale().formattedDataSize(files->size(source));
            }
            if (index.column() == kDateColumn) {
                return hungarianLocale().toString(files->lastModified(source),
                                                  QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

    // QFileSystemModel's columns: name, size, type, date.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

// Every column of the detail list, and the places beside it, as wide as what they show once
// the folder's files are listed; the dialog grows for them, within the screen.
void fitColumnsToContents(QFileDialog& dialog) {
    // These are the object names inside Qt's own file dialog, so the native dialog must be
    // switched off before this is called. Where a part is not found, the dialog simply keeps its
    // usual widths.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || files == nullptr) {
        return;
    }
    // Sizes and dates arrive after the names, a few rows at a time: one fit after each burst.
    auto* fit = new QTimer(view);
    // Starting the timer again while it is pending only postpones it, so many signals in a row end
    // in a single timeout once the event loop has dealt with them.
    fit->setSingleShot(true);
    fit->setInterval(0);
    // The view is the context object: the connection ends with it, and as a child of the dialog it
    // does not outlive the reference held here.
    QObject::connect(fit, &QTimer::timeout, view, [&dialog, view] {
        int columns = 0;
        for (int column = 0; column < view->header()->count(); ++column) {
            view->resizeColumnToContents(column);
            columns += view->columnWidth(column);
        }
        auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
        // What the list lacks, in pixels: columns of 700 in a viewport of 560 give 140. If the
        // places beside it are 30 too narrow, they take those 30 from the list, so the dialog has
        // to grow by 170.
        int wider = columns - view->viewport()->width();
        if (places != nullptr && splitter != nullptr && splitter->count() == 2) {
            QList<int> sizes = splitter->sizes();
            const int side = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 4;
            if (sizes.at(0) < side) {
                wider += side - sizes.at(0);
                sizes[0] = side;
                splitter->setSizes(sizes);
            }
        }
        // The dialog only grows: a folder with shorter names leaves the width reached before.
        if (wider <= 0 || dialog.screen() == nullptr) {
            return;
        }
        const QRect screen = dialog.screen()->availableGeometry();
        const int width = std::min(dialog.width() + wider, screen.width());
        QRect frame = dialog.frameGeometry();
        dialog.resize(width, dialog.height());
        // Still wholly on the screen.
        frame.setWidth(dialog.frameGeometry().width());
        // Moved left by just the overhang: a right edge at 1950 on a screen that ends at 1919
        // shifts the dialog by 31.
        if (frame.right() > screen.right()) {
            dialog.move(dialog.x() - (frame.right() - screen.right()), dialog.y());
        }
    });
    const auto refit = [fit] { fit->start(); };
    QObject::connect(files, &QFileSystemModel::directoryLoaded, fit, refit);
    QObject::connect(files, &QFileSystemModel::dataChanged, fit, refit);
    QObject::connect(files, &QFileSystemModel::rowsInserted, fit, refit);
    // Rows already in the model send no signal again, so one fit is asked for at the start.
    fit->start();
}

std::optional<QString> runFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), options.title, options.initialDir);
    // Set first, because the proxy model and the column fitting work only on Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new HungarianFileColumns(&dialog));
    fitColumnsToContents(dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The descriptions of the suite already name their patterns ("Text(*.txt)").
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = convertDialogFilter(options.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: 2 selects filters.at(1), while 0 or a number past the end
        // falls back to the first filter.
        const int index = options.filterIndex - 1;
        dialog.selectNameFilter(filters.at(index >= 0 && index < filters.size() ? index : 0));
    }
    QString ext = options.defaultExt;
    // Both "txt" and ".txt" become "txt", the form that the dialog and applyDefaultExtension are
    // given.
    while (ext.startsWith(u'.')) {
        ext.remove(0, 1);
    }
    if (!ext.isEmpty()) {
        dialog.setDefaultSuffix(ext);
    }
    if (!options.fileName.isEmpty()) {
        dialog.selectFile(options.fileName);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        return std::nullopt;
    }
    return applyDefaultExtension(chosen.first(), ext);
}

}  // namespace

QtDesktop::~QtDesktop() {
    // The wait cursor is taken back if it is still set, but only while the application object
    // exists; this object may outlive it.
    if (busy_ && qApp != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

MsgResult QtDesktop::messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                                const std::optional<QString>& title) {
    // The messages break their lines with a carriage return, as Windows does; Qt breaks only at LF.
    QString shown = text;
    // The pair is replaced first. Turning each lone CR into LF beforehand would make two line
    // feeds of every CR LF, and so an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(toQtIcon(icon), titleOrProgramName(title.value_or(QString())), shown,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // The buttons speak Hungarian, as the system's own boxes did; the first one is the default.
    auto add = [&box](QMessageBox::StandardButton which, const QString& caption) {
        // Only the caption changes; the button stays a standard one, so the click can be
        // recognised below by its value.
        box.addButton(which)->setText(caption);
    };
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Mégse");
    const QString yes = QStringLiteral("Igen");
    const QString no = QStringLiteral("Nem");
    switch (buttons) {
        case MsgButtons::Ok:
            add(QMessageBox::Ok, ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            add(QMessageBox::Ok, ok);
            add(QMessageBox::Cancel, cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            add(QMessageBox::Yes, yes);
            add(QMessageBox::No, no);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MsgButtons::YesNoCancel:
            add(QMessageBox::Yes, yes);
            add(QMessageBox::No, no);
            add(QMessageBox::Cancel, cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return MsgResult::Ok;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            break;
    }
    // Closed without a button (a Yes/No box refuses Escape, so only by the window manager).
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        // This box has no Cancel to report, so a question left unanswered counts as No.
        case MsgButtons::YesNo:
            return MsgResult::No;
        default:
            return MsgResult::Cancel;
    }
}

QString QtDesktop::inputBox(const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOrProgramName(title));
    // The prompt's lines are broken with a carriage return too (the narrowing questions).
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    dialog.setLabelText(shown);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Mégse"));
    // Cancelling gives an empty string, which isEmpty() cannot tell from an emptied field accepted
    // with OK.
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.textValue();
}

std::optional<QString> QtDesktop::openFileDialog(const FileDialogOptions& options) {
    return runFileDialog(options, false);
}

std::optional<QString> QtDesktop::saveFileDialog(const FileDialogOptions& options) {
    return runFileDialog(options, true);
}

void QtDesktop::showModal(QWidget& window) {
    // An exit() already called does not end a loop begun after it, so a window opened now would
    // hold up the program's end until it was closed.
    if (endRequested_) {
        return;
    }
    // The window may be deleted while the loop runs, so from here on it is checked through the
    // guard before it is used.
    QPointer<QWidget> guard(&window);
    // A window shown modeless becomes modal: Qt applies a new modality only to a hidden window.
    if (window.isVisible()) {
        window.hide();
    }
    const Qt::WindowModality previous = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    window.show();
    // Handlers run by show() may already have hidden or deleted the window. The watcher's quit()
    // then came before the loop was running and had no effect, and exec() would wait for a hide
    // that is already past.
    if (guard && guard->isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    if (guard) {
        guard->removeEventFilter(&watcher);
        // The earlier modality returns, so that a window which was modeless before does not block
        // the others when it is next shown with show().
        guard->setWindowModality(previous);
    }
}

bool QtDesktop::printWindow(QWidget& window) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        return false;
    }
    return printWindowImage(window, printer);
}

bool printWindowImage(QWidget& window, QPrinter& printer) {
    const QPixmap image = window.grab();
    if (image.isNull()) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The window at its size on the screen, made smaller only when it does not fit the page.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double screenDpi = window.logicalDpiX() > 0 ? window.logicalDpiX() : 96.0;
    // Printer pixels for one logical screen pixel: 600 dpi against 96 gives 6.25, so a window 800
    // wide takes 5000. On a page 4800 wide the scale falls to 6.
    double scale = printer.resolution() / screenDpi;
    // The grabbed image is in device pixels: 1600 of them at a ratio of 2 are a window 800 wide.
    // Without the division the print would be twice too large on such a screen.
    const QSizeF logical = QSizeF(image.size()) / image.devicePixelRatio();
    if (logical.width() * scale > page.width()) {
        scale = page.width() / logical.width();
    }
    // Measured with the scale as the width has left it, so the tighter of the two limits decides
    // and the proportions are kept.
    if (logical.height() * scale > page.height()) {
        scale = page.height() / logical.height();
    }
    painter.drawPixmap(QRectF(QPointF(0, 0), logical * scale), image, QRectF(image.rect()));
    return painter.end();
}

void QtDesktop::beep() {
    QApplication::beep();
}

bool QtDesktop::startProgram(const QString& path) {
    const QString program = resolveProgramFile(path);
    if (!fileExists(program)) {
        return false;
    }
    // An absolute path, so that no search path is ever consulted.
    return QProcess::startDetached(QFileInfo(program).absoluteFilePath(), QStringList());
}

bool QtDesktop::openDocument(const QString& path) {
    if (!fileExists(path)) {
        return false;
    }
    // A file URL needs the full path. True means that the request was handed on, not that the
    // document is already on the screen.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void QtDesktop::setBusy(bool busy) {
    // Qt stacks override cursors. Were a repeated true to push a second one, a single false would
    // remove only one of them and the wait cursor would stay.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtDesktop::processEvents() {
    // Event handlers run inside this call, so windows and flags may have changed by the time it
    // returns.
    QCoreApplication::processEvents();
}

void QtDesktop::endProgram() {
    endRequested_ = true;
    // exit() leaves every running event loop at once; quit() would ask the windows first.
    QCoreApplication::exit(0);
}

}  // namespace platform
