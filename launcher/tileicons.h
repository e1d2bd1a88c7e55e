#pragma once

#include <QIcon>
#include <QPixmap>

namespace zendra {

// The tiles' pictures, drawn here rather than shipped: 32 x 32 pixels each.
QPixmap tileIcon(int tile);

// The launcher window's own icon.
QIcon launcherIcon();

}  // namespace zendra
