// Every window of Orbex, each registered with the application object in one line. A new
// window adds its line here; no window includes another folder's headers.
#include "common/gui/nyeroszam.h"
#include "statistics/app/orbex.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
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

namespace orbex {

void registerWindows(Orbex& app) {
    using Load = Orbex::Load;
    app.add<common::nyeroszam, Load::None>();
    app.add<INFO, Load::None>();
    app.add<rogz7, Load::OnShow>();
    app.add<tetszol, Load::None>();
    app.add<triad, Load::OnCreate>();
    app.add<valaszt, Load::OnCreate>();
    app.add<notriad, Load::OnCreate>();
    app.add<interval, Load::OnCreate>();
    app.add<szamveg, Load::OnCreate>();
    app.add<intot, Load::OnCreate>();
    app.add<tapadas, Load::OnCreate>();
    app.add<diagramm, Load::OnShow>();
    app.add<KENO, Load::OnCreate>();
    app.add<kiertekel, Load::OnCreate>();
    app.add<terkep, Load::OnCreate>();
    app.add<parok, Load::OnCreate>();
    app.add<kihagy, Load::OnCreate>();
    app.add<leggyak, Load::OnCreate>();
    app.add<tapad, Load::OnCreate>();
    // Last, so that it goes first: the main window reads the others while it closes.
    app.addMain<kenosta>([](kenosta& main) -> controls::ListBox& { return main.List5; });
}

// The named accessors of the windows, until every caller reaches a window by its type.
common::nyeroszam& Orbex::nyeroszamForm() {
    return form<common::nyeroszam>();
}

common::nyeroszam* Orbex::nyeroszamIfLoaded() const {
    return loaded<common::nyeroszam>();
}

INFO& Orbex::INFOForm() {
    return form<INFO>();
}

INFO* Orbex::INFOIfLoaded() const {
    return loaded<INFO>();
}

rogz7& Orbex::rogz7Form() {
    return form<rogz7>();
}

rogz7* Orbex::rogz7IfLoaded() const {
    return loaded<rogz7>();
}

tetszol& Orbex::tetszolForm() {
    return form<tetszol>();
}

tetszol* Orbex::tetszolIfLoaded() const {
    return loaded<tetszol>();
}

triad& Orbex::triadForm() {
    return form<triad>();
}

triad* Orbex::triadIfLoaded() const {
    return loaded<triad>();
}

valaszt& Orbex::valasztForm() {
    return form<valaszt>();
}

valaszt* Orbex::valasztIfLoaded() const {
    return loaded<valaszt>();
}

notriad& Orbex::notriadForm() {
    return form<notriad>();
}

notriad* Orbex::notriadIfLoaded() const {
    return loaded<notriad>();
}

interval& Orbex::intervalForm() {
    return form<interval>();
}

interval* Orbex::intervalIfLoaded() const {
    return loaded<interval>();
}

szamveg& Orbex::szamvegForm() {
    return form<szamveg>();
}

szamveg* Orbex::szamvegIfLoaded() const {
    return loaded<szamveg>();
}

intot& Orbex::intotForm() {
    return form<intot>();
}

intot* Orbex::intotIfLoaded() const {
    return loaded<intot>();
}

tapadas& Orbex::tapadasForm() {
    return form<tapadas>();
}

tapadas* Orbex::tapadasIfLoaded() const {
    return loaded<tapadas>();
}

diagramm& Orbex::diagrammForm() {
    return form<diagramm>();
}

diagramm* Orbex::diagrammIfLoaded() const {
    return loaded<diagramm>();
}

KENO& Orbex::KENOForm() {
    return form<KENO>();
}

KENO* Orbex::KENOIfLoaded() const {
    return loaded<KENO>();
}

kiertekel& Orbex::kiertekelForm() {
    return form<kiertekel>();
}

kiertekel* Orbex::kiertekelIfLoaded() const {
    return loaded<kiertekel>();
}

terkep& Orbex::terkepForm() {
    return form<terkep>();
}

terkep* Orbex::terkepIfLoaded() const {
    return loaded<terkep>();
}

parok& Orbex::parokForm() {
    return form<parok>();
}

parok* Orbex::parokIfLoaded() const {
    return loaded<parok>();
}

kihagy& Orbex::kihagyForm() {
    return form<kihagy>();
}

kihagy* Orbex::kihagyIfLoaded() const {
    return loaded<kihagy>();
}

leggyak& Orbex::leggyakForm() {
    return form<leggyak>();
}

leggyak* Orbex::leggyakIfLoaded() const {
    return loaded<leggyak>();
}

tapad& Orbex::tapadForm() {
    return form<tapad>();
}

tapad* Orbex::tapadIfLoaded() const {
    return loaded<tapad>();
}

kenosta& Orbex::kenostaForm() {
    return form<kenosta>();
}

}  // namespace orbex
