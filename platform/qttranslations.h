#pragma once

class QCoreApplication;
class QLocale;

namespace platform {

// The language of Qt's own texts and formats in the suite's windows.
QLocale hungarianLocale();

// Qt's own texts (the file dialogs' titles, buttons and names of file kinds, the overwrite
// question) in Hungarian, from the translations installed with Qt, and Hungarian the default
// locale. Missing translations leave the texts as they are; the result says whether they
// were found.
bool installQtTranslations(QCoreApplication& application);

}  // namespace platform
