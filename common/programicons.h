#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace common {

// Zendra's tiles' pictures, drawn here rather than shipped: 32 x 32 pixels on the tiles; the
// desktop's menu takes larger ones of the same look.
QPixmap tileIcon(int tile, int size = 32);

// A program's own picture ("orbex", "druvan", "tomvik", "zendra"): the picture of its tile on
// Zendra's window, Zendra's own for Zendra. A name of none of them gives a blank tile.
QPixmap programPicture(const QString& program, int size);
QIcon programIcon(const QString& program);

// Gives every window of the program its icon, and tells the desktop which menu entry
// (lottosuite-<program>.desktop) the program's windows belong to.
void identifyProgram(const QString& program);

}  // namespace common
