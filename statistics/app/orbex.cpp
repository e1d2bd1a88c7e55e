/*
 * Keeps the registry of windows and the services they share. Each window type has one entry, found
 * by its key, which creates the window on demand; showing, loading and teardown go through these
 * entries. The shared tables carry data between windows, as when the chart's series is stored just
 * before the chart opens. Registration has to be finished before start() or a lookup runs.
 */
#include "statistics/app/orbex.h"

#include "controls/form.h"
#include "controls/listbox.h"
#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "platform/core/singlecopy.h"
#include "statistics/app/core/listfile.h"

#include <QDir>

#include <cstdlib>

namespace orbex {

// The declaration is enough: showModal<diagramm>() uses the type only for its key.
class diagramm;

namespace {
const QString kListTitle = QStringLiteral("Kesmar-Soft/2010");
}  // namespace

Orbex::Orbex(platform::UserFolder folder, platform::Desktop& desktop)
    : Orbex(std::move(folder), desktop, Options{}) {}

Orbex::Orbex(platform::UserFolder folder, platform::Desktop& desktop, Options options)
    : folder_(std::move(folder)), desktop_(desktop), options_(std::move(options)) {
    // Runs in the body because registering fills windows_, main_ and drawList_, which must be
    // constructed by then.
    registerWindows(*this);
}

// The last registered goes first: the main window reads the others while it closes.
Orbex::~Orbex() {
    // The entries stay in windows_ during the loop, so a closing window can still look up another.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        delete (*it)->holder.loaded();
    }
}

void Orbex::add(Key key, std::function<controls::Form*()> create,
                std::function<void(controls::Form&)> loadOnShow) {
    windows_.push_back(std::make_unique<Entry>(key, std::move(create), std::move(loadOnShow)));
}

Orbex::Entry& Orbex::entry(Key key) const {
    for (const std::unique_ptr<Entry>& window : windows_) {
        if (window->key == key) {
            return *window;
        }
    }
    std::abort();
}

void Orbex::showModal(Entry& window) {
    controls::Form& form = window.holder.get();
    if (window.loadOnShow) {
        window.loadOnShow(form);
    }
    desktop_.showModal(form);
    // Asked of the holder again, because closing may already have destroyed the window and left
    // `form` dangling.
    if (controls::Form* open = window.holder.loaded()) {
        open->unload();
    }
}

void Orbex::showDiagramm(const ChartSeries& series, int count) {
    grafsor = series;
    grafdb = count;
    showModal<diagramm>();
}

controls::ListBox& Orbex::drawList() {
    return drawList_();
}

bool Orbex::start() {
    Entry& main = entry(main_);
    controls::Form& window = main.holder.get();
    // Run by hand, since a modeless show does not run a load registered as OnShow.
    main.loadOnShow(window);
    // Checked before show(), so that a program ended during the load never displays its window.
    if (desktop_.endRequested()) {
        return false;
    }
    window.show();
    return true;
}

bool Orbex::acquireSingleCopy() {
    // Once the lock is held, further calls just return true.
    if (singleCopy_ == nullptr) {
        if (!options_.lockDir.isEmpty()) {
            QDir().mkpath(options_.lockDir);
        }
        // The lock lies in the user's folder unless the caller names another place.
        singleCopy_ = std::make_unique<platform::SingleCopy>(
            options_.programName, options_.lockDir.isEmpty() ? folder_.path() : options_.lockDir);
        if (!singleCopy_->acquire()) {
            // Dropped on failure, so that a later call tries again instead of taking the object
            // for a held lock.
            singleCopy_.reset();
            return false;
        }
    }
    return true;
}

void Orbex::listament(controls::ListBox& list) {
    // Counted before the write: the first save is number 1, and a failed save uses up its number
    // too.
    ++listaszam;
    QString path;
    if (writeListFile(folder_, listaszam, list.items(), path)) {
        desktop_.messageBox(listSavedMessage(path), platform::MsgIcon::Information,
                            platform::MsgButtons::Ok, kListTitle);
    } else {
        desktop_.messageBox(listFailedMessage(path), platform::MsgIcon::Critical,
                            platform::MsgButtons::Ok, kListTitle);
    }
}

void Orbex::listKeyPress(controls::ListBox& list, QChar key) {
    if (isListSaveKey(key)) {
        listament(list);
    }
}

void Orbex::printOnWhite(controls::Form& window) {
    const QColor background = window.backColor();
    window.setBackColor(controls::bgr(0x00FFFFFF));
    const bool printed = desktop_.printWindow(window);
    // Restored before the result is looked at, so the colour is back before the error box appears.
    window.setBackColor(background);
    if (!printed) {
        desktop_.messageBox(QStringLiteral("Nyomtatási hiba !"), platform::MsgIcon::Critical,
                            platform::MsgButtons::Ok, QStringLiteral("Kesmar-Soft/2010"));
    }
}

}  // namespace orbex
