#include "statistics/views/tapadas.h"

#include "common/kozepre.h"
#include "common/nyeroszam.h"
#include "controls/columns.h"
#include "controls/twips.h"
#include "statistics/app/orbex.h"
#include "statistics/views/core/interval.h"
#include "statistics/views/core/tapadas.h"

namespace orbex {

namespace {

using controls::bgr;

constexpr int kLinesInView = 14;

}  // namespace

tapadas::tapadas(Orbex& app) : app_(app) {
    setCaption(QStringLiteral("A húzott számok közötti távolságok"));
    setCloseAction(CloseAction::Unload);
    setBackColor(bgr(0x00C0C0C0));
    resize(controls::twips(5535), controls::twips(4395));
    // A draw line is 4 + 3 + 6 x 4 + 3 + 3 characters wide.
    placeChild(List1, 120, 120, 5295, 3555);
    // The distances are padded with blanks into columns, which hold only in a font of one width.
    List1.setFont(controls::fixedPitchFont(font()));
    placeChild(Command3D1, 3945, 3840, 1470, 405);
    Command3D1.setCaption(QStringLiteral("Kilépés"));
    Command3D1.setForeColor(bgr(0x000000FF));
    connect(&Command3D1, &controls::Button3D::Click, this, &tapadas::Command3D1_Click);
}

void tapadas::Form_Load() {
    common::kozepre(*this);
    List1.setItems(distanceLines(workingDrawRecords(app_.folder())));
    // Has to follow setItems, since the index is worked out from the count of the filled list.
    // When endTopIndex gives no value the top line is left alone.
    if (const std::optional<int> top = endTopIndex(List1.count(), kLinesInView)) {
        List1.setTopIndex(*top);
    }
}

void tapadas::Command3D1_Click() {
    unload();
}

void tapadas::Form_DblClick() {
    app_.showModeless<common::nyeroszam>();
}

}  // namespace orbex
