#pragma once

#include "evaluation/core/keyline.h"
#include "platform/core/userfile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace druvan {

// The weeks of the draw archive, as every reader of it takes them (common::readWeekFile).
// Failed when it cannot be opened, TooLarge (unread) beyond common::archiveFileLimit; lines are
// then empty.
platform::FileRead readArchive(const QString& path, QStringList& lines);

// The serial of an archive line: the number at the start of its first four characters.
double archiveSerial(const QString& line);

// The numbers 1 to 35 of the machine draw (characters 5 to 25) and of the hand draw
// (characters 26 to 46), each number the ertek of its three characters.
struct WeekDraws {
    NumberMask machine = 0;
    NumberMask hand = 0;
};
WeekDraws weekDraws(const QString& line);

// The two draws as texts: the machine draw, " * ", the hand draw.
QString drawsText(const QString& line);

// The index of the first line whose serial is week; -1 when none.
int findWeek(const QStringList& lines, long long week);

}  // namespace druvan
