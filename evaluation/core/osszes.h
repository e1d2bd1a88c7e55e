#pragma once

#include "evaluation/core/keyline.h"
#include "evaluation/core/rangechoice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace druvan {

// The best hit count of a key file against one week, over both draw kinds, and how many
// (line, draw kind) pairs reached it.
struct FileBest {
    int best = 0;
    std::uint64_t frequency = 0;
};

// Reads a key file's lines in the all-files rule (every line 20 characters once trimmed,
// numbers 1 to 7 of it). nullopt for a file without any non-empty line; formatError is set
// (and nullopt returned) at the first line of another length.
std::optional<FileBest> bestOfFile(const QByteArray& keyBytes, NumberMask machine, NumberMask hand,
                                   bool& formatError);

// The two result items of a file: List1's (in file order) and List7's (ranked by sorting).
QString fileResultItem(const QString& nameColumn, const FileBest& best);
QString rankingItem(const QString& nameColumn, const FileBest& best);

// "Összes": every listed key file against the one week Text3 = Text2.
struct ListedKeyFile {
    QString nameColumn;  // the List4 item without its tab and date
    QString path;        // the program folder and the file's full name
};

struct OsszesInput {
    QString minimumText;    // "Találattól:" (Text1)
    QString lastWeekText;   // "Ig:" (Text2)
    QString firstWeekText;  // "Húzástól:" (Text3)
    QString archivePath;
    int utolsosorszam = 0;
    std::vector<ListedKeyFile> files;
};

struct OsszesOutcome : RangeBoxes {
    enum class Stop {
        Completed,
        EmptyRange,    // ig below tol: silent
        NotOneWeek,    // "Csak egy húzásra (tol = ig) indítható !"
        NoWeek,        // no archive line carries tol: silent
        KeyNotOpened,  // "Hibás kulcs kijelölés !"
        BadFormat,     // "Hibás kulcsformátum !"
        TooLarge,      // the archive or a key file is too large to be read: tooLargePath
    };
    Stop stop = Stop::Completed;
    QString tooLargePath;

    // The week was found: Label10 shows its draws and the other result labels are emptied.
    bool weekFound = false;
    QString label10;
    // The items of the files evaluated before any stop.
    QStringList list1;
    QStringList list7;
    // The file that stopped the run; empty when the run completed.
    QString label8;
};

inline const QString kOneWeekOnly = QStringLiteral("Csak egy húzásra (tol = ig) indítható !");

OsszesOutcome osszes(const OsszesInput& input);

}  // namespace druvan
