#pragma once

#include "platform/files.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class RecordFile;
}

namespace orbex {

// The triplet store orbex3.txt: one 8-byte record per triplet, addressed by its ordinal, whose
// text is the draw count in two digits and the serial of the last draw that held it in four.
// het.txt remembers the archive week up to which the store has been counted.
constexpr int tripletRecordLength = 8;
inline constexpr const char* tripletStoreName = "orbex3.txt";
inline constexpr const char* tripletWeekName = "het.txt";
inline constexpr const char* emptyTripletRecord = "000000";

QString tripletStorePath(const platform::ProgramFolder& folder);
QString tripletWeekPath(const platform::ProgramFolder& folder);

// The store counts as present when it can be opened for reading.
bool tripletStorePresent(const platform::ProgramFolder& folder);

// One record as the readers take it: n from its first 2 characters, s its last 4.
struct TripletRecord {
    int count = 0;
    QString lastSerial;
};
// False (record left as it was) when the record cannot be read.
bool readTripletRecord(platform::RecordFile& store, qint64 ordinal, TripletRecord& record);

// Deletes the store and het.txt and writes the 6545 empty records. The records written, or
// nullopt when the store cannot be opened.
std::optional<int> regenerateTripletStore(const platform::ProgramFolder& folder);

// The last counted week from het.txt; nullopt when het.txt is missing (week 0).
std::optional<int> readCountedWeek(const platform::ProgramFolder& folder);

// Counts into the open store the triplets of both draws of every archive line whose week is
// after countedWeek. onLine sees each line's first 4 characters before the line is counted.
// Returns the greatest week counted, or nullopt when no line was after countedWeek. A half-week
// that breaks the archive's form (short, a number outside 1 to 35, not ascending) is passed
// over: it could only address the records of other triplets.
std::optional<int> countArchiveLines(platform::RecordFile& store, const QStringList& lines,
                                     int countedWeek,
                                     const std::function<void(const QString&)>& onLine = {});

// The same, reading and writing the store record by record for every triplet of every draw.
// countArchiveLines gives the same store, reading each record once and writing back only the
// records that changed; this one is kept as the reference it is tested against.
std::optional<int> countArchiveLinesRecordByRecord(platform::RecordFile& store,
                                                   const QStringList& lines, int countedWeek);

// Rewrites het.txt with the week; false when it cannot be written.
bool writeCountedWeek(const platform::ProgramFolder& folder, int week);

}  // namespace orbex
