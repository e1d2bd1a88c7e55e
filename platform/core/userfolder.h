#pragma once

#include "platform/core/files.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

class Desktop;

// The programs are installed in one folder and keep the user's files in another, so that an
// install the user cannot write to, a rebuilt build tree or an uninstall never touches them.
// The user's folder keeps the names and formats of the program folder the files come from.

// Names another folder for the user's files; the programs that Zendra starts inherit it.
inline constexpr char kUserFolderVariable[] = "LOTTOSUITE_DIR";

// The folder named by LOTTOSUITE_DIR when it is set, else "lottosuite" in the desktop's folder
// for application data ($XDG_DATA_HOME, by default ~/.local/share). Empty when none of them
// names a folder (no HOME): never a folder at the root of the file system.
QString userFolderPath();
// What a program says when there is no user's folder, naming LOTTOSUITE_DIR.
QString noUserFolderMessage();

// The files the suite ships beside its programs (pictures, catalogue, documentation).
QStringList shippedFiles();

// Creates the user's folder when it is missing and copies into it every shipped file of
// installDir that it lacks, whatever the case of the name there; a file the user has is never
// replaced. nullopt when the folder cannot be created.
std::optional<UserFolder> prepareUserFolder(const QString& userDir, const QString& installDir);

// The same for a program at its start: the user's folder, prepared from the folder the
// program is installed in. When it cannot be created, says so and gives nullopt; the program
// then ends.
std::optional<UserFolder> openUserFolder(Desktop& desktop);

}  // namespace platform
