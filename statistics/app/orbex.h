#pragma once

#include "controls/form.h"
#include "controls/formholder.h"
#include "platform/core/files.h"
#include "statistics/app/core/tables.h"

#include <QChar>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {
class Desktop;
class SingleCopy;
}  // namespace platform

namespace controls {
class ListBox;
}  // namespace controls

namespace orbex {

class Orbex;

// Registers every window of Orbex with the application object, in the order they are torn
// down in reverse. Defined beside main.cpp, the one file that knows every window.
void registerWindows(Orbex& app);

// The application object, all that the windows share: the program folder, the desktop, the
// program-wide tables (inherited, under their own names: app.huzasdb, app.pardb, ...), the list
// saver, printing, and the windows, each created on first use with one instance; a window that
// unloads is built afresh on its next use. A window reaches another by its type
// (app.form<parok>(), app.showModeless<KENO>()); it needs the other's header only to touch its
// members.
class Orbex : public ProgramTables {
  public:
    struct Options {
        // The program's file name without extension, for the already-running notice.
        QString programName = QStringLiteral("orbex");
        // Where the single-copy lock lives; empty: the user's folder.
        QString lockDir;
    };

    Orbex(platform::UserFolder folder, platform::Desktop& desktop);
    Orbex(platform::UserFolder folder, platform::Desktop& desktop, Options options);
    ~Orbex();
    Orbex(const Orbex&) = delete;
    Orbex& operator=(const Orbex&) = delete;

    const platform::UserFolder& folder() const { return folder_; }
    platform::Desktop& desktop() const { return desktop_; }
    const QString& programName() const { return options_.programName; }

    // Loads the main window and shows it; false when the program ended during the load (a
    // second copy).
    bool start();
    // True when no other copy of Orbex runs; this copy then holds the lock for its run.
    bool acquireSingleCopy();

    // --- windows ------------------------------------------------------------------------
    // When a window's Form_Load runs: as it is created (most windows), at each modal show (the
    // archive editor and the chart), or never by the registry (the window has none, or its
    // opener runs it: the main window's is run by start()).
    enum class Load { OnCreate, OnShow, None };

    // Registers window T, created with the application object when its constructor takes one.
    template <class T, Load load>
    void add();
    // Registers the main window, loaded and shown by start(), and where its list of draws is.
    template <class T>
    void addMain(controls::ListBox& (*drawList)(T& main));

    // The window, created (and loaded, as registered) when it is not loaded.
    template <class T>
    T& form() {
        return static_cast<T&>(entry(key<T>()).holder.get());
    }
    // The loaded window, or nullptr; never creates it.
    template <class T>
    T* loaded() const {
        return static_cast<T*>(entry(key<T>()).holder.loaded());
    }
    // Shows the window modeless, creating it first; when it is already shown, brings it to the
    // front.
    template <class T>
    void showModeless() {
        entry(key<T>()).holder.get().showModeless();
    }
    // Shows the window modally; it lives only while it is shown: closing it in any way destroys
    // it.
    template <class T>
    void showModal() {
        showModal(entry(key<T>()));
    }

    // The main window's list of draws, which other windows read.
    controls::ListBox& drawList();
    // The chart of the opener's series, points 1 to count, modal.
    void showDiagramm(const ChartSeries& series, int count);

    // --- the list saver -----------------------------------------------------------------
    // Saves every item of the list to the next numbered list file and reports it.
    void listament(controls::ListBox& list);
    // A list box's key handler: L or l saves the list, any other key does nothing.
    void listKeyPress(controls::ListBox& list, QChar key);

    // --- printing -----------------------------------------------------------------------
    // The print buttons: the window's background turns white while its image is printed;
    // a failure restores the colour and says so.
    void printOnWhite(controls::Form& window);

  private:
    // A window type's key: the address of a variable of its own, so that a window the caller
    // knows only by name can be shown.
    using Key = const void*;
    template <class T>
    static inline char keyOf = 0;
    template <class T>
    static Key key() {
        return &keyOf<T>;
    }

    struct Entry {
        Entry(Key key, std::function<controls::Form*()> create,
              std::function<void(controls::Form&)> loadOnShow)
            : key(key), holder(std::move(create)), loadOnShow(std::move(loadOnShow)) {}
        Key key;
        controls::FormHolder<controls::Form> holder;
        std::function<void(controls::Form&)> loadOnShow;
    };

    void add(Key key, std::function<controls::Form*()> create,
             std::function<void(controls::Form&)> loadOnShow);
    // The registered window's entry; a window that is not registered is a programming error.
    Entry& entry(Key key) const;
    void showModal(Entry& window);

    platform::UserFolder folder_;
    platform::Desktop& desktop_;
    Options options_;
    std::unique_ptr<platform::SingleCopy> singleCopy_;
    Key main_ = nullptr;
    std::function<controls::ListBox&()> drawList_;
    // In the order of registration; torn down in reverse.
    std::vector<std::unique_ptr<Entry>> windows_;
};

template <class T, Orbex::Load load>
void Orbex::add() {
    static_assert(std::is_base_of_v<controls::Form, T>);
    constexpr bool hasLoad = requires(T & window) {
        window.Form_Load();
    };
    static_assert(hasLoad || load == Load::None, "a window without Form_Load has Load::None");
    auto create = [this]() -> controls::Form* {
        T* window = nullptr;
        if constexpr (std::is_constructible_v<T, Orbex&>) {
            window = new T(*this);
        } else {
            window = new T();
        }
        if constexpr (load == Load::OnCreate) {
            window->Form_Load();
        }
        return window;
    };
    std::function<void(controls::Form&)> loadOnShow;
    if constexpr (load == Load::OnShow) {
        loadOnShow = [](controls::Form& window) { static_cast<T&>(window).Form_Load(); };
    }
    add(key<T>(), std::move(create), std::move(loadOnShow));
}

template <class T>
void Orbex::addMain(controls::ListBox& (*drawList)(T& main)) {
    add<T, Load::OnShow>();
    main_ = key<T>();
    drawList_ = [this, drawList]() -> controls::ListBox& { return drawList(form<T>()); };
}

}  // namespace orbex
