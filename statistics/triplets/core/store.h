#pragma once

#include "platform/core/files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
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
// The archive holds at most this many weeks; a greater serial is a damaged line.
constexpr int lastArchiveWeek = 5000;

QString tripletStorePath(const platform::UserFolder& folder);
QString tripletWeekPath(const platform::UserFolder& folder);

// The store counts as present when it can be opened for reading.
bool tripletStorePresent(const platform::UserFolder& folder);

// The queries' view of the store: opened for reading only, so that a read-only store answers
// the same as a writable one.
std::unique_ptr<platform::RecordFile> openTripletStoreForReading(
    const platform::UserFolder& folder);

// One record as the readers take it: n from its first 2 characters, s its last 4.
struct TripletRecord {
    int count = 0;
    QString lastSerial;
};
// False (record left as it was) when the record cannot be read.
bool readTripletRecord(platform::RecordFile& store, qint64 ordinal, TripletRecord& record);

// "Ujragenerálás": het.txt goes first, so that a store that cannot be replaced never stands
// beside an old week; then the 6545 empty records replace the store as a whole.
enum class Regeneration { Written, WeekNotDeleted, StoreNotSaved };
Regeneration regenerateTripletStore(const platform::UserFolder& folder);

// The last counted week from het.txt; nullopt when het.txt is missing (week 0).
std::optional<int> readCountedWeek(const platform::UserFolder& folder);

// The week of an archive line: the number in its first 4 characters when it is a whole number
// from 1 to 5000; nullopt for a damaged serial.
std::optional<int> archiveWeek(const QString& line);

// The store's bytes with every one of the 6545 records present: records missing from a short
// store are empty ones; bytes after the last record are kept as they were.
QByteArray wholeTripletStore(QByteArray bytes);

// The week up to which the store was counted, as its greatest last serial says (draw 2w - 1 and
// 2w are week w); 0 for an empty store.
int weekHeldByStore(const QByteArray& store);

// True when the store holds more than the weeks up to countedWeek can have given it: a count
// or a last serial above 2 * countedWeek. Never so for a store built by uninterrupted fills.
bool tripletStoreAhead(const QByteArray& store, qint64 countedWeek);

// Counts into the store's bytes (6545 whole records) the triplets of both draws of every
// archive line whose week is after countedWeek. onLine sees each line's first 4 characters
// before the line is counted. Returns the greatest week counted, or nullopt when no line was
// after countedWeek. A half-week that breaks the archive's form (short, a number outside 1 to
// 35, not ascending, a damaged serial) is passed over: it could only address the records of
// other triplets. A record whose text cannot be read is left as it was.
std::optional<int> countArchiveLines(QByteArray& store, const QStringList& lines,
                                     qint64 countedWeek,
                                     const std::function<void(const QString&)>& onLine = {});

// The same, reading and writing the store record by record for every triplet of every draw,
// after padding a short store with empty records. countArchiveLines gives the same bytes; this
// one is kept as the reference it is tested against.
std::optional<int> countArchiveLinesRecordByRecord(platform::RecordFile& store,
                                                   const QStringList& lines, qint64 countedWeek);

// "Triádok gen." over the archive's lines: the store is read whole, counted in memory, and
// written back, then het.txt. A store ahead of het.txt (a kill or a full disk between the two)
// counts from the week the store holds, and het.txt is brought up to it even when nothing is
// new, so no week is counted twice and none is refused. lastWeek is the week now counted.
enum class FillOutcome {
    Counted,          // store and het.txt replaced
    NothingNew,       // no week after the counted one: nothing written
    ArchiveBehind,    // the archive ends before the counted week: nothing written
    StoreAhead,       // the store holds more than het.txt says: refused
    StoreUnreadable,  // orbex3.txt could not be read
    StoreNotSaved,    // orbex3.txt could not be written
    WeekNotSaved,     // het.txt could not be written
};
struct FillResult {
    FillOutcome outcome = FillOutcome::NothingNew;
    int lastWeek = 0;
};
FillResult fillTripletStore(const platform::UserFolder& folder, const QStringList& lines,
                            int countedWeek,
                            const std::function<void(const QString&)>& onLine = {});

}  // namespace orbex
