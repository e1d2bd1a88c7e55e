#pragma once

#include "platform/core/files.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace orbex {

// --- the working draw file as the statistics views read it ------------------------------------

// Every record of orbex.txt, one field read each, read first and tested for the end after: an
// existing empty file gives one empty record. Empty when the file cannot be read.
QStringList workingDrawRecords(const platform::UserFolder& folder);
// The serial of a huzassor record: its first four characters, as text.
QString recordSerial(const QString& record);
// Number i (1 to 7) of a record: the ertek of the three characters from column 5 + 3(i - 1).
double recordNumber(const QString& record, int i);

// The first visible item that shows the end of a list of count items, or nullopt when the list
// is too short to scroll (it stays at its top).
std::optional<int> endTopIndex(int count, int linesInView);

// The value a spin arrow writes into its box: the box's value stepped by one, kept within 0 to 7
// on the side of the step only, as plain text ("3"). nullopt when the box's number is too large
// to compute with.
std::optional<QString> spinStepText(const QString& text, int step);

// --- decade groups ------------------------------------------------------------------------------

// How many of the record's seven numbers fall into the groups 1-9, 10-19, 20-29, 30-35.
std::array<int, 4> decadeCounts(const QString& record);
// The List1 line of the loading: serial, two blanks, the four counts (zeros as "0").
QString decadeLine(const QString& record);
// The List1 line of "Kezdés": counts below the minimum as 0, and every "0" of the count part
// shown as "_".
QString decadeMinimumLine(const QString& record, double minimum);
// Group A and B must each lie within 0 to 3 and differ.
bool decadePairAccepted(double groupA, double groupB);
// The List2 line: serial, the counts of groups A and B and their sum. A group that is not a
// whole number counts no numbers.
QString decadePairLine(const QString& record, double groupA, double groupB);
// The List3 line: serial, the record's numbers of the group (whole part of n / 10 equals it),
// "  *" and how many they are.
QString numberGroupLine(const QString& record, double group);
// What Text5 (the minimum of the row-and-column window) holds after it loses the focus: "1"
// for a text that is no number, "5" for a value above 5, any other number as typed.
QString intotMinimumText(const QString& text);

}  // namespace orbex
