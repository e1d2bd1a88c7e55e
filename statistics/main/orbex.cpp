/*
 * Builds the program's windows on demand and opens them, keeps a second copy from running, and
 * carries out the list saving, narrowing and printing that the windows share. The constructor only
 * stores a factory for each window; the first call of an XForm() method runs it, and XIfLoaded()
 * just looks. The show methods build on these two: a modal one returns after its window has closed
 * and then unloads what remains, a modeless one returns at once. start() is the entry point, and
 * it loads the main window before showing it.
 */
#include "statistics/main/orbex.h"

#include "common/gui/nyeroszam.h"
#include "controls/form.h"
#include "controls/listbox.h"
#include "controls/twips.h"
#include "platform/desktop.h"
#include "platform/singlecopy.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/core/listfile.h"
#include "statistics/main/core/narrowing.h"
#include "statistics/main/diagramm.h"
#include "statistics/main/info.h"
#include "statistics/main/kenosta.h"
#include "statistics/main/rogz7.h"
#include "statistics/main/tetszol.h"
#include "statistics/triplets/notriad.h"
#include "statistics/triplets/triad.h"
#include "statistics/triplets/valaszt.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "statistics/views/kihagy.h"
#include "statistics/views/leggyak.h"
#include "statistics/views/parok.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/tapad.h"
#include "statistics/views/tapadas.h"
#include "statistics/views/terkep.h"

#include <QDir>

namespace orbex {

namespace {
const QString kListTitle = QStringLiteral("Kesmar-Soft/2010");

// A window created on first reference is loaded at once, as referring to it loaded it.
template <class T>
T* loaded(T* window) {
    // Form_Load() runs inside the factory, so the holder does not have the pointer yet; load code
    // that asks the application for its own window would not find it there.
    window->Form_Load();
    return window;
}
}  // namespace

// Delegates with default options, which give the program name "orbex" and an empty lock folder.
Orbex::Orbex(platform::UserFolder folder, platform::Desktop& desktop)
    : Orbex(std::move(folder), desktop, Options{}) {}

// No window is created here. The factories capture this and run later, so the object must stay at
// one address for its whole life; the deleted copy operations in the class keep that true.
// Factories without loaded() or a Form_Load() call of their own hand over a window that has only
// been constructed.
Orbex::Orbex(platform::UserFolder folder, platform::Desktop& desktop, Options options)
    : folder_(std::move(folder)),
      desktop_(desktop),
      options_(std::move(options)),
      nyeroszam_([] { return new common::nyeroszam(); }),
      info_([] { return new INFO(); }),
      rogz7_([this] { return new rogz7(*this); }),
      tetszol_([this] { return new tetszol(*this); }),
      triad_([this] {
          // The same steps as loaded(), written out: construct, load, hand over.
          auto* window = new triad(*this);
          window->Form_Load();
          return window;
      }),
      valaszt_([this] {
          auto* window = new valaszt(*this);
          window->Form_Load();
          return window;
      }),
      notriad_([this] {
          auto* window = new notriad(*this);
          window->Form_Load();
          return window;
      }),
      interval_([this] { return loaded(new interval(*this)); }),
      szamveg_([this] { return loaded(new szamveg(*this)); }),
      intot_([this] { return loaded(new intot(*this)); }),
      tapadas_([this] { return loaded(new tapadas(*this)); }),
      diagramm_([this] { return new diagramm(*this); }),
      keno_([this] { return loaded(new KENO(*this)); }),
      kiertekel_([this] { return loaded(new kiertekel(*this)); }),
      terkep_([this] { return loaded(new terkep(*this)); }),
      parok_([this] { return loaded(new parok(*this)); }),
      kihagy_([this] { return loaded(new kihagy(*this)); }),
      leggyak_([this] { return loaded(new leggyak(*this)); }),
      tapad_([this] { return loaded(new tapad(*this)); }),
      kenosta_([this] { return new kenosta(*this); }) {}

// Defined here, where the window classes and SingleCopy are complete types; the header only
// declares them, and std::unique_ptr cannot delete an incomplete type. Members go in reverse order
// of declaration, so the single-copy lock is released after the windows are gone.
Orbex::~Orbex() = default;

kenosta& Orbex::kenostaForm() {
    return kenosta_.get();
}

common::nyeroszam& Orbex::nyeroszamForm() {
    return nyeroszam_.get();
}

// Null while the window does not exist, so the result must be tested before use.
common::nyeroszam* Orbex::nyeroszamIfLoaded() const {
    return nyeroszam_.loaded();
}

INFO& Orbex::INFOForm() {
    return info_.get();
}

INFO* Orbex::INFOIfLoaded() const {
    return info_.loaded();
}

rogz7& Orbex::rogz7Form() {
    return rogz7_.get();
}

rogz7* Orbex::rogz7IfLoaded() const {
    return rogz7_.loaded();
}

tetszol& Orbex::tetszolForm() {
    return tetszol_.get();
}

tetszol* Orbex::tetszolIfLoaded() const {
    return tetszol_.loaded();
}

triad& Orbex::triadForm() {
    return triad_.get();
}

triad* Orbex::triadIfLoaded() const {
    return triad_.loaded();
}

valaszt& Orbex::valasztForm() {
    return valaszt_.get();
}

valaszt* Orbex::valasztIfLoaded() const {
    return valaszt_.loaded();
}

notriad& Orbex::notriadForm() {
    return notriad_.get();
}

notriad* Orbex::notriadIfLoaded() const {
    return notriad_.loaded();
}

interval& Orbex::intervalForm() {
    return interval_.get();
}

interval* Orbex::intervalIfLoaded() const {
    return interval_.loaded();
}

szamveg& Orbex::szamvegForm() {
    return szamveg_.get();
}

szamveg* Orbex::szamvegIfLoaded() const {
    return szamveg_.loaded();
}

intot& Orbex::intotForm() {
    return intot_.get();
}

intot* Orbex::intotIfLoaded() const {
    return intot_.loaded();
}

tapadas& Orbex::tapadasForm() {
    return tapadas_.get();
}

tapadas* Orbex::tapadasIfLoaded() const {
    return tapadas_.loaded();
}

KENO& Orbex::KENOForm() {
    return keno_.get();
}

KENO* Orbex::KENOIfLoaded() const {
    return keno_.loaded();
}

kiertekel& Orbex::kiertekelForm() {
    return kiertekel_.get();
}

kiertekel* Orbex::kiertekelIfLoaded() const {
    return kiertekel_.loaded();
}

terkep& Orbex::terkepForm() {
    return terkep_.get();
}

terkep* Orbex::terkepIfLoaded() const {
    return terkep_.loaded();
}

parok& Orbex::parokForm() {
    return parok_.get();
}

parok* Orbex::parokIfLoaded() const {
    return parok_.loaded();
}

kihagy& Orbex::kihagyForm() {
    return kihagy_.get();
}

kihagy* Orbex::kihagyIfLoaded() const {
    return kihagy_.loaded();
}

leggyak& Orbex::leggyakForm() {
    return leggyak_.get();
}

leggyak* Orbex::leggyakIfLoaded() const {
    return leggyak_.loaded();
}

tapad& Orbex::tapadForm() {
    return tapad_.get();
}

tapad* Orbex::tapadIfLoaded() const {
    return tapad_.loaded();
}

bool Orbex::start() {
    kenosta& window = kenostaForm();
    window.Form_Load();
    // Loading can end in a request to quit, so this test has to come after Form_Load() and before
    // show(); otherwise the main window would appear in a run that is already ending.
    if (desktop_.endRequested()) {
        return false;
    }
    window.show();
    return true;
}

bool Orbex::acquireSingleCopy() {
    // A non-null singleCopy_ means that the lock is held, so a repeated call returns true without
    // trying to acquire it again.
    if (singleCopy_ == nullptr) {
        if (!options_.lockDir.isEmpty()) {
            QDir().mkpath(options_.lockDir);
        }
        singleCopy_ =
            std::make_unique<platform::SingleCopy>(options_.programName, options_.lockDir);
        if (!singleCopy_->acquire()) {
            // Dropping the failed object keeps that meaning of the pointer and lets a later call
            // try afresh.
            singleCopy_.reset();
            return false;
        }
    }
    return true;
}

// Both windows live only while they are shown: closing them in any way destroys them.
void Orbex::showRogz7() {
    // This factory only constructs, so the load is done here, once for each showing.
    rogz7& window = rogz7Form();
    window.Form_Load();
    desktop_.showModal(window);
    // The window may already have been destroyed by closing, which would leave the reference above
    // dangling. The holder is therefore asked again, and unload() is called only if the window
    // still exists.
    if (rogz7* open = rogz7IfLoaded()) {
        open->unload();
    }
}

diagramm& Orbex::diagrammForm() {
    return diagramm_.get();
}

diagramm* Orbex::diagrammIfLoaded() const {
    return diagramm_.loaded();
}

// The series and its count go into the shared tables first, so they are in place when the window
// is built and loaded. A new chart replaces the previous values, and they stay there after the
// window closes.
void Orbex::showDiagramm(const ChartSeries& series, int count) {
    grafsor = series;
    grafdb = count;
    diagramm& window = diagrammForm();
    window.Form_Load();
    desktop_.showModal(window);
    if (diagramm* open = diagrammIfLoaded()) {
        open->unload();
    }
}

void Orbex::showTetszol() {
    desktop_.showModal(tetszolForm());
    if (tetszol* open = tetszolIfLoaded()) {
        open->unload();
    }
}

namespace {

// In Qt, show() does nothing visible for a window that is already open, so raise() lifts it above
// the others and activateWindow() asks for the keyboard focus. A menu item chosen twice thus
// brings the same window forward.
void showModeless(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void Orbex::showTriad() {
    showModeless(triadForm());
}

void Orbex::showValaszt() {
    showModeless(valasztForm());
}

void Orbex::showNotriad() {
    showModeless(notriadForm());
}
void Orbex::showParok() {
    showModeless(parokForm());
}
void Orbex::showLeggyak() {
    showModeless(leggyakForm());
}
void Orbex::showInterval() {
    // This calls the window's own showModeless() member, not the helper above.
    intervalForm().showModeless();
}
void Orbex::showTapad() {
    showModeless(tapadForm());
}
void Orbex::showKENO() {
    showModeless(KENOForm());
}

void Orbex::showKihagy() {
    showModeless(kihagyForm());
}
void Orbex::showKiertekel() {
    showModeless(kiertekelForm());
}

// Built afresh for every show and gone when it closes.
void Orbex::showTerkep() {
    // No Form_Load() call is needed, because the factory has already loaded the window through
    // loaded().
    desktop_.showModal(terkepForm());
    if (terkep* open = terkepIfLoaded()) {
        open->unload();
    }
}

// Each kind maps to one narrowing function, which gets the program folder and the desktop. There
// is no default branch: a new enumerator needs its own case, or choosing it does nothing.
void Orbex::szukit(Szukites kind) {
    switch (kind) {
        case Szukites::Teljes:
            narrowTeljes(folder_, desktop_);
            return;
        case Szukites::Elso:
            narrowElso(folder_, desktop_);
            return;
        case Szukites::Utolso:
            narrowUtolso(folder_, desktop_);
            return;
        case Szukites::Tolig:
            narrowTolig(folder_, desktop_);
            return;
    }
}

void Orbex::listament(controls::ListBox& list) {
    // The number moves on before the write and is not taken back here on failure. With listaszam
    // at 4, this save uses 5; if it fails, the next attempt uses 6.
    ++listaszam;
    QString path;
    // The call also fills in path, which both messages show, so the user learns which file was
    // written or could not be.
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
    // The colour is read before it is overwritten, since it is needed to put the window back.
    const QColor background = window.backColor();
    window.setBackColor(controls::bgr(0x00FFFFFF));
    const bool printed = desktop_.printWindow(window);
    // Restored whether or not printing worked, and before the message box opens, so the window is
    // not left white behind the error message.
    window.setBackColor(background);
    if (!printed) {
        desktop_.messageBox(QStringLiteral("Nyomtatási hiba !"), platform::MsgIcon::Critical,
                            platform::MsgButtons::Ok, QStringLiteral("Kesmar-Soft/2010"));
    }
}

}  // namespace orbex
