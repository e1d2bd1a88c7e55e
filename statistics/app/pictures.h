#pragma once

#include "platform/core/files.h"

#include <QPixmap>
#include <QString>

namespace orbex {

// A mark picture, loaded afresh each time it is put on a button: the program folder's file
// when it exists and loads (the user may have replaced it), otherwise the copy built into the
// program. Both are found whatever the case of the name; an unknown name gives a null picture.
QPixmap programPicture(const platform::UserFolder& folder, const QString& name);

}  // namespace orbex
