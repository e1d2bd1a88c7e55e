#pragma once

#include "statistics/app/core/tables.h"

#include <QString>
#include <QStringList>

#include <array>

namespace orbex {

// What the life path of one number shows in the main window.
struct LifePath {
    QStringList List9;   // a line per draw holding the number, then the open gap
    QStringList List10;  // the gap distribution, one line per gap value
    QStringList List11;  // the gaps as texts, in the working list's order
    QStringList List13;  // a line per draw with the run lengths, then the run distribution
    // Element k: the runs of exactly k draws; runs longer than 10 are not counted.
    std::array<int, 11> futamdb{};
    // The first item of List13 to show, so that its distribution is in view.
    int List13Top = 0;
};

// The life path of n over the records of orbex.txt (as field reads gave them). The series is
// cleared from 1 to its end and receives each gap at its draw's serial, the open gap at the last
// serial; serials outside the table write nothing.
LifePath lifePath(const QStringList& records, double n, ChartSeries& grafsor);

}  // namespace orbex
