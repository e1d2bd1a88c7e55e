#pragma once

#include <QString>
#include <QStringList>

namespace orbex {

// Every line of the distances window: one a draw (the six distances between neighbouring
// numbers and the smallest), then a blank separator, the title, a separator and the number of
// draws for each smallest distance 1 to 35 that occurred.
QStringList distanceLines(const QStringList& records);
// A distance in two characters: "00" with a leading "0" shown as a blank (" 4", "12").
QString distanceText(double distance);

}  // namespace orbex
