#pragma once

#include "evaluation/core/rangechoice.h"
#include "evaluation/core/rangeeval.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace druvan {

// "Kezdés": one key file against every week of the archive from Text3 to Text2.
struct KezdesInput {
    QString minimumText;     // "Találattól:" (Text1)
    QString lastWeekText;    // "Ig:" (Text2)
    QString firstWeekText;   // "Húzástól:" (Text3)
    QString keyPath;         // Label8
    bool anyLength = false;  // Check1
    QString archivePath;
    int utolsosorszam = 0;
};

struct KezdesOutcome : RangeBoxes {
    enum class Stop {
        Completed,
        EmptyRange,    // ig below tol: silent
        NoWeek,        // no archive line carries tol: silent
        KeyNotOpened,  // "Hibás kulcs kijelölés !"
        BadFormat,     // "Hibás kulcsformátum !"
        TooLarge,      // the archive or a key file is too large to be read: tooLargePath
    };
    Stop stop = Stop::Completed;
    QString tooLargePath;

    // List3's entries, List1's items and the tally (the entries and items are those read
    // before a stop).
    RangeRun run;
    // Weeks evaluated (the archive may end before ig: the run then ends at its last week).
    int weeks = 0;

    // The closing, filled when the run completed.
    QStringList list2;
    QString label1;
    QString label11;
    QString label5;
    QString label7;
    QString label10;
    QString list8;
};

inline const QString kKeyNotOpened = QStringLiteral("Hibás kulcs kijelölés !");
inline const QString kBadKeyFormat = QStringLiteral("Hibás kulcsformátum !");
inline const QString kMessageTitle = QStringLiteral("Kesmar-Soft/2010");

// onWeek is told each week before it is evaluated (the window shows it in Text3).
KezdesOutcome kezdes(const KezdesInput& input, const std::function<void(int)>& onWeek = {});

// The drawn numbers the key holds ("machine ones * hand ones") and how many there are.
struct Covered {
    QString text;
    int count = 0;
};
Covered coveredNumbers(NumberMask machine, NumberMask hand, NumberMask key);
// Each number of the mask as a blank and two digits, ascending.
QString numbersText(NumberMask mask);

}  // namespace druvan
