#include "statistics/main/orbex.h"

#include "common/gui/nyeroszam.h"
#include "controls/listbox.h"
#include "platform/desktop.h"
#include "platform/singlecopy.h"
#include "statistics/main/core/listfile.h"
#include "statistics/main/info.h"
#include "statistics/main/kenosta.h"

#include <QDir>

namespace orbex {

namespace {
const QString kListTitle = QStringLiteral("Kesmar-Soft/2010");
}

Orbex::Orbex(platform::ProgramFolder folder, platform::Desktop& desktop)
    : Orbex(std::move(folder), desktop, Options{}) {}

Orbex::Orbex(platform::ProgramFolder folder, platform::Desktop& desktop, Options options)
    : folder_(std::move(folder)),
      desktop_(desktop),
      options_(std::move(options)),
      nyeroszam_([] { return new common::nyeroszam(); }),
      info_([] { return new INFO(); }),
      kenosta_([this] { return new kenosta(*this); }) {}

Orbex::~Orbex() = default;

kenosta& Orbex::kenostaForm() {
    return kenosta_.get();
}

common::nyeroszam& Orbex::nyeroszamForm() {
    return nyeroszam_.get();
}

common::nyeroszam* Orbex::nyeroszamIfLoaded() const {
    return nyeroszam_.loaded();
}

INFO& Orbex::INFOForm() {
    return info_.get();
}

INFO* Orbex::INFOIfLoaded() const {
    return info_.loaded();
}

bool Orbex::start() {
    kenosta& window = kenostaForm();
    window.Form_Load();
    if (desktop_.endRequested()) {
        return false;
    }
    window.show();
    return true;
}

bool Orbex::acquireSingleCopy() {
    if (singleCopy_ == nullptr) {
        if (!options_.lockDir.isEmpty()) {
            QDir().mkpath(options_.lockDir);
        }
        singleCopy_ =
            std::make_unique<platform::SingleCopy>(options_.programName, options_.lockDir);
        if (!singleCopy_->acquire()) {
            singleCopy_.reset();
            return false;
        }
    }
    return true;
}

void Orbex::showRogz7() {}
void Orbex::showTetszol() {}
void Orbex::showTriad() {}
void Orbex::showParok() {}
void Orbex::showLeggyak() {}
void Orbex::showInterval() {}
void Orbex::showTapad() {}
void Orbex::showKENO() {}
void Orbex::showKihagy() {}
void Orbex::showKiertekel() {}
void Orbex::szukit(Szukites) {}

void Orbex::listament(controls::ListBox& list) {
    ++listaszam;
    QString path;
    if (writeListFile(folder_, listaszam, list.items(), path)) {
        desktop_.messageBox(listSavedMessage(folder_, listaszam), platform::MsgIcon::Information,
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

}  // namespace orbex
