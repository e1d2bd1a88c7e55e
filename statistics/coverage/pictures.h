#pragma once

#include "platform/files.h"

#include <QPixmap>
#include <QString>

namespace orbex {

// A picture shipped in the program folder, loaded afresh each time it is put on a button;
// a missing or unreadable file gives a null picture.
inline QPixmap programPicture(const platform::ProgramFolder& folder, const QString& name) {
    return QPixmap(folder.programFile(name));
}

}  // namespace orbex
