// Every window of Orbex, each registered with the application object in one line. A new
// window adds its line here; no window includes another folder's headers.
#include "common/nyeroszam.h"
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

}  // namespace orbex
