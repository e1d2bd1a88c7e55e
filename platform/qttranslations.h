#pragma once

class QCoreApplication;

namespace platform {

// Qt's own texts (the file dialogs' titles and buttons, the overwrite question) in Hungarian,
// from the translations installed with Qt. Missing translations leave them as they are; the
// result says whether they were found.
bool installQtTranslations(QCoreApplication& application);

}  // namespace platform
