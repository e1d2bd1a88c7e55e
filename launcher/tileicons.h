#pragma once

#include <QIcon>
#include <QPixmap>

namespace zendra {

// The tiles' pictures, drawn here rather than shipped: 32 x 32 pixels on the tiles; the
// desktop's menu takes larger ones of the same look.
QPixmap tileIcon(int tile, int size = 32);

// The launcher window's own icon, and its picture at a size.
QIcon launcherIcon();
QPixmap launcherPicture(int size);

}  // namespace zendra
