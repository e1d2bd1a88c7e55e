#pragma once

#include "common/core/draws.h"
#include "statistics/app/core/tables.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class UserFolder;
}

namespace orbex {

// The weeks of orbex.old (common::readWeekFile). nullopt when the file cannot be opened or
// holds no week at all: Start then asks for the archive first. A file larger than an archive can
// be is not read: nullopt, and tooLarge says so.
std::optional<common::WeekFile> readSelection(const platform::UserFolder& folder,
                                              bool* tooLarge = nullptr);

// Rewrites orbex.txt with the texts as quoted lines; false when it cannot be written (the old
// file then stays as it was).
bool writeWorkingFile(const platform::UserFolder& folder, const QStringList& draws);

// What Start shows after reading orbex.txt: the items of the main window's lists (List5 is
// also the winning-numbers window's list) and the even and odd captions.
struct StartLists {
    QStringList List1, List2, List3, List4, List5, List6, List7, List8;
    QString evenCaption, oddCaption;
};

// Reads orbex.txt once and fills the draw and pair tables of `tables` (huzasdb, pardb,
// parutolso, gyakorisag, huzasszamok) and the lists. An existing empty file gives one pass
// over an empty record, as every reader of the file does. A file larger than Start writes is
// not read: the lists then show no draw.
StartLists readWorkingFile(const platform::UserFolder& folder, ProgramTables& tables);

// The remembered note of the winning-numbers window: the first line of elozo7.txt, "" for an
// existing empty file, nullopt when the file is missing, or too large for a note (not read;
// tooLarge says so).
std::optional<QString> readNote(const platform::UserFolder& folder, bool* tooLarge = nullptr);
// Rewrites elozo7.txt with the note as one plain line; false when that failed.
bool writeNote(const platform::UserFolder& folder, const QString& note);

}  // namespace orbex
