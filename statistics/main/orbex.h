#pragma once

#include "controls/formholder.h"
#include "platform/files.h"
#include "statistics/main/core/tables.h"

#include <QChar>
#include <QString>

#include <memory>

namespace platform {
class Desktop;
class SingleCopy;
}  // namespace platform

namespace controls {
class Form;
class ListBox;
}  // namespace controls

namespace common {
class nyeroszam;
}

namespace orbex {

class kenosta;
class INFO;
class rogz7;
class tetszol;
class triad;
class valaszt;
class notriad;
class interval;
class szamveg;
class intot;
class tapadas;
class diagramm;
class KENO;
class kiertekel;
class terkep;
class parok;
class kihagy;
class leggyak;
class tapad;

// The application object: the program folder, the desktop, the program-wide tables (inherited,
// under their own names: app.huzasdb, app.pardb, ...) and every window of Orbex, each created
// on first use with one instance; a window that unloads is built afresh on its next use.
class Orbex : public ProgramTables {
  public:
    struct Options {
        // The program's file name without extension, for the already-running notice.
        QString programName = QStringLiteral("orbex");
        // Where the single-copy lock lives; empty: the system's temporary folder.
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
    // Each XForm() creates and loads its window when it is not loaded; XIfLoaded() never does.
    kenosta& kenostaForm();
    common::nyeroszam& nyeroszamForm();
    common::nyeroszam* nyeroszamIfLoaded() const;
    INFO& INFOForm();
    INFO* INFOIfLoaded() const;
    rogz7& rogz7Form();
    rogz7* rogz7IfLoaded() const;
    tetszol& tetszolForm();
    tetszol* tetszolIfLoaded() const;
    triad& triadForm();
    triad* triadIfLoaded() const;
    valaszt& valasztForm();
    valaszt* valasztIfLoaded() const;
    notriad& notriadForm();
    notriad* notriadIfLoaded() const;
    interval& intervalForm();
    interval* intervalIfLoaded() const;
    szamveg& szamvegForm();
    szamveg* szamvegIfLoaded() const;
    intot& intotForm();
    intot* intotIfLoaded() const;
    tapadas& tapadasForm();
    tapadas* tapadasIfLoaded() const;
    diagramm& diagrammForm();
    diagramm* diagrammIfLoaded() const;
    KENO& KENOForm();
    KENO* KENOIfLoaded() const;
    kiertekel& kiertekelForm();
    kiertekel* kiertekelIfLoaded() const;
    terkep& terkepForm();
    terkep* terkepIfLoaded() const;
    parok& parokForm();
    parok* parokIfLoaded() const;
    kihagy& kihagyForm();
    kihagy* kihagyIfLoaded() const;
    leggyak& leggyakForm();
    leggyak* leggyakIfLoaded() const;
    tapad& tapadForm();
    tapad* tapadIfLoaded() const;

    // Windows of the menu that come with their own changes: each opens its window once that
    // window exists, and does nothing until then.
    void showRogz7();    // the archive editor, modal
    void showTetszol();  // the arbitrary selection, modal
    void showTriad();    // the triplet window, modeless
    void showValaszt();  // the number picker, modeless; brought forward when open
    void showNotriad();  // the never-drawn triplet grid, modeless; brought forward when open
    // The chart of the opener's series, points 1 to count, modal.
    void showDiagramm(const ChartSeries& series, int count);
    void showParok();
    void showLeggyak();
    void showInterval();
    void showTapad();
    void showKENO();
    void showKihagy();
    void showKiertekel();
    void showTerkep();  // the map of draws, modal, from the coverage window
    // The narrowing items of "&Szűkít".
    enum class Szukites { Teljes, Elso, Utolso, Tolig };
    void szukit(Szukites kind);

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
    platform::UserFolder folder_;
    platform::Desktop& desktop_;
    Options options_;
    std::unique_ptr<platform::SingleCopy> singleCopy_;

    controls::FormHolder<common::nyeroszam> nyeroszam_;
    controls::FormHolder<INFO> info_;
    controls::FormHolder<rogz7> rogz7_;
    controls::FormHolder<tetszol> tetszol_;
    // Before the windows that read it.
    controls::FormHolder<triad> triad_;
    controls::FormHolder<valaszt> valaszt_;
    controls::FormHolder<notriad> notriad_;
    controls::FormHolder<interval> interval_;
    controls::FormHolder<szamveg> szamveg_;
    controls::FormHolder<intot> intot_;
    controls::FormHolder<tapadas> tapadas_;
    controls::FormHolder<diagramm> diagramm_;
    controls::FormHolder<KENO> keno_;
    controls::FormHolder<kiertekel> kiertekel_;
    controls::FormHolder<terkep> terkep_;
    controls::FormHolder<parok> parok_;
    controls::FormHolder<kihagy> kihagy_;
    controls::FormHolder<leggyak> leggyak_;
    controls::FormHolder<tapad> tapad_;
    // Last, so that it goes first: the main window reads the others while it closes.
    controls::FormHolder<kenosta> kenosta_;
};

}  // namespace orbex
