#pragma once

#include <QString>
#include <QStringList>

namespace orbex {

// A line of the map of draws: the record's first four characters (its serial), a blank and 35
// marks, "o" for a number of the draw and "_" for the others.
QString drawMapLine(const QString& record);

// Every record of orbex.txt as a map line, one field read each with the suite's loop rule.
// Empty when the file cannot be opened.
QStringList drawMapLines(const QString& path);

}  // namespace orbex
