#pragma once

#include "evaluation/fokep.h"
#include "platform/core/files.h"
#include "platform/core/singlecopy.h"

#include <QString>

#include <memory>

namespace platform {
class Desktop;
}

namespace druvan {

// The program: its folder, its desktop, the single-copy lock and the main window.
class Druvan {
  public:
    // programName is the program file's name without extension; it names the lock and the
    // already-running notice. lockDir empty: the user's folder.
    Druvan(platform::UserFolder folder, platform::Desktop& desktop,
           QString programName = QStringLiteral("druvan"), const QString& lockDir = QString());
    ~Druvan();

    // Refuses a second copy, then loads the main window. False when the program ends at once.
    bool start();

    FOKEP* fokep() const { return fokep_.get(); }
    const platform::UserFolder& folder() const { return folder_; }

  private:
    platform::UserFolder folder_;
    platform::Desktop& desktop_;
    QString programName_;
    platform::SingleCopy singleCopy_;
    std::unique_ptr<FOKEP> fokep_;
};

}  // namespace druvan
