#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class UserFolder;
}

namespace orbex {

// The key that saves a list box: L or l.
inline bool isListSaveKey(QChar key) {
    return key == QLatin1Char('L') || key == QLatin1Char('l');
}

// The list file of save number n: "lista" + n in three digits or more + ".txt".
QString listFileName(int n);

// Writes the items as plain lines, in their order, to the list file of save number n in the
// program folder. Returns the file's path in `path`; false when it could not be created,
// written or closed.
bool writeListFile(const platform::UserFolder& folder, int n, const QStringList& items,
                   QString& path);

// Reads a list file back for the lower list of the evaluation window: every field, in file
// order, up to the first read that fails. nullopt when the file cannot be opened, or when it is
// larger than a key file can be (common::keyFileLimit: not read; tooLarge says so).
std::optional<QStringList> readListFile(const QString& path, bool* tooLarge = nullptr);

// The report of a save; both texts name the file as it stands on disk, with the platform's
// separators.
QString listSavedMessage(const QString& path);
QString listFailedMessage(const QString& path);

}  // namespace orbex
