/*
 * Takes the single-copy lock first and builds and loads the main window only once it is held, so
 * after a refusal fokep() stays null.
 */
#include "evaluation/druvan.h"

#include "platform/core/desktop.h"

namespace druvan {

// singleCopy_ is built from the members, because both parameters are moved from by then; this
// relies on the members' declaration order.
Druvan::Druvan(platform::UserFolder folder, platform::Desktop& desktop, QString programName,
               const QString& lockDir)
    : folder_(std::move(folder)),
      desktop_(desktop),
      programName_(std::move(programName)),
      singleCopy_(programName_, lockDir.isEmpty() ? folder_.path() : lockDir) {}

Druvan::~Druvan() = default;

bool Druvan::start() {
    if (!singleCopy_.acquire()) {
        // No title of its own: the desktop shows the program's name.
        desktop_.messageBox(programName_ + QStringLiteral(" márt fut ! "),
                            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, std::nullopt);
        desktop_.endProgram();
        return false;
    }
    fokep_ = std::make_unique<FOKEP>(folder_, desktop_);
    return fokep_->Form_Load();
}

}  // namespace druvan
