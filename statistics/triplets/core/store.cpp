#include "statistics/triplets/core/store.h"

#include "common/core/numbers.h"
#include "platform/core/recordfile.h"
#include "platform/core/savefile.h"
#include "platform/core/textfile.h"
#include "statistics/triplets/core/ranking.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace orbex {

namespace {

// 6545 records of 8 bytes make 52,360 bytes.
constexpr qsizetype kStoreBytes = qsizetype{tripletCount} * tripletRecordLength;

QByteArray emptyRecordBytes() {
    return platform::RecordFile::encodeRecord(QString::fromLatin1(emptyTripletRecord),
                                              tripletRecordLength);
}

// The bytes written out to a temporary file beside the target, not yet replacing it.
std::unique_ptr<platform::SafeSave> written(const QString& path, const QByteArray& bytes) {
    auto file = std::make_unique<platform::SafeSave>(path);
    if (!file->write(bytes) || !file->flush()) {
        return nullptr;
    }
    return file;
}

// A failed write short-circuits, so commit does not run on partial bytes.
bool rewriteWhole(const QString& path, const QByteArray& bytes) {
    platform::SafeSave file(path);
    return file.write(bytes) && file.commit();
}

}  // namespace

QString tripletStorePath(const platform::UserFolder& folder) {
    return folder.programFile(QString::fromLatin1(tripletStoreName));
}

QString tripletWeekPath(const platform::UserFolder& folder) {
    return folder.programFile(QString::fromLatin1(tripletWeekName));
}

bool tripletStorePresent(const platform::UserFolder& folder) {
    QFile file(tripletStorePath(folder));
    return file.open(QIODevice::ReadOnly);
}

std::unique_ptr<platform::RecordFile> openTripletStoreForReading(
    const platform::UserFolder& folder) {
    return std::make_unique<platform::RecordFile>(tripletStorePath(folder), tripletRecordLength,
                                                  platform::RecordFile::Access::ReadOnly);
}

bool readTripletRecord(platform::RecordFile& store, qint64 ordinal, TripletRecord& record) {
    QString text;
    if (!store.get(ordinal, text)) {
        return false;
    }
    // Filled only after a successful read, field by field: "070123" gives count 7 and lastSerial
    // "0123", kept as text with its zero.
    record.count = common::toInt(common::ertek(common::left(text, 2)));
    record.lastSerial = common::right(text, 4);
    return true;
}

Regeneration regenerateTripletStore(const platform::UserFolder& folder) {
    const QString week = tripletWeekPath(folder);
    if (QFileInfo::exists(week)) {
        platform::setNormalAttributes(week);
        platform::removeFile(week);
        if (QFileInfo::exists(week)) {
            return Regeneration::WeekNotDeleted;
        }
    }
    const QString store = tripletStorePath(folder);
    platform::setNormalAttributes(store);
    QByteArray bytes;
    bytes.reserve(kStoreBytes);
    const QByteArray empty = emptyRecordBytes();
    for (int r = 1; r <= tripletCount; ++r) {
        bytes += empty;
    }
    return rewriteWhole(store, bytes) ? Regeneration::Written : Regeneration::StoreNotSaved;
}

std::optional<int> readCountedWeek(const platform::UserFolder& folder) {
    // het.txt holds one number.
    constexpr qint64 kWeekFileLimit = 4096;
    platform::TextReader reader;
    if (reader.openWithin(tripletWeekPath(folder), kWeekFileLimit) != platform::FileRead::Read) {
        return std::nullopt;
    }
    QString field;
    reader.readField(field);
    return common::toInt(common::ertek(field));
}

std::optional<int> archiveWeek(const QString& line) {
    const double value = common::ertek(common::left(line, 4));
    // Whole numbers only: "1E99" or "12.5" in a hand-edited archive is a damaged serial.
    if (!(value >= 1 && value <= 9999) || std::floor(value) != value || value > lastArchiveWeek) {
        return std::nullopt;
    }
    // The range is settled by now, so the cast cannot overflow; the negated test above turns away
    // NaN as well.
    return static_cast<int>(value);
}

QByteArray wholeTripletStore(QByteArray bytes) {
    // A last record cut short is missing as well; what lies past the 6545th record is kept.
    const qsizetype whole =
        std::min(bytes.size() / tripletRecordLength * tripletRecordLength, kStoreBytes);
    // The division drops a partial record: 52,355 bytes hold 6544 whole ones, or 52,352 bytes. A
    // longer file is capped by the min and goes back with its tail.
    if (whole == kStoreBytes) {
        return bytes;
    }
    // The partial record is cut off first; empty records added behind it would all stand off their
    // 8-byte places.
    QByteArray padded = bytes.left(whole);
    padded.reserve(kStoreBytes);
    const QByteArray empty = emptyRecordBytes();
    while (padded.size() < kStoreBytes) {
        padded += empty;
    }
    return padded;
}

namespace {

// One record of the store as the fill counts it: read once, counted in integers, and formatted
// once at the end when it changed.
struct CountedRecord {
    int count = 0;
    qint64 serial = 0;
    // Stays false when the bytes cannot be decoded; such a record is neither counted nor written.
    bool readable = false;
    // Set once a draw has been counted; records without it keep their original bytes.
    bool changed = false;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the 8 bytes at record: the text length 6 in two bytes, low byte first, then the text. 06
// 00 "120345" is count 12, serial 345. Every other form goes through decodeRecord.
CountedRecord readCounted(const char* record) {
    CountedRecord r;
    // The common case, "06 00" and six digits, without building texts.
    if (record[0] == 6 && record[1] == 0 && isDigit(record[2]) && isDigit(record[3]) &&
        isDigit(record[4]) && isDigit(record[5]) && isDigit(record[6]) && isDigit(record[7])) {
        r.count = (record[2] - '0') * 10 + (record[3] - '0');
        r.serial = (record[4] - '0') * 1000 + (record[5] - '0') * 100 + (record[6] - '0') * 10 +
                   (record[7] - '0');
        r.readable = true;
        return r;
    }
    QString text;
    if (!platform::RecordFile::decodeRecord(QByteArray(record, tripletRecordLength), text)) {
        return r;
    }
    r.count = common::toInt(common::ertek(common::left(text, 2)));
    r.serial = common::toInt(common::ertek(common::right(text, 4)));
    r.readable = true;
    return r;
}

// Indexed by ordinal, so slot 0 stays unreadable and is passed over. The store must already hold
// 6545 whole records, or the pointer runs past its end; callers put it through wholeTripletStore
// first.
std::vector<CountedRecord> readAllCounted(const QByteArray& store) {
    std::vector<CountedRecord> records(tripletCount + 1);
    for (int r = 1; r <= tripletCount; ++r) {
        records[static_cast<std::size_t>(r)] =
            readCounted(store.constData() + qsizetype{r - 1} * tripletRecordLength);
    }
    return records;
}

// The record's text after one more draw; a count past 99 or a serial past 9999 does not fit the
// record, so the record access refuses it and the record keeps its text.
QString countedText(qint64 count, qint64 serial) {
    return common::formaz(static_cast<double>(count), QStringLiteral("00")) +
           common::formaz(static_cast<double>(serial), QStringLiteral("0000"));
}

// Decimal digits of a value from 0 up: 0 gives 1, 9999 gives 4. A negative value would give 1 too,
// so fitsRecord handles those by their text.
int digits(qint64 value) {
    int n = 1;
    for (; value >= 10; value /= 10) {
        ++n;
    }
    return n;
}

// Tells whether the text fits the 6 characters left after the two length bytes. Count 99 with
// serial 9999 takes 2 + 4; count 100, or serial 10000 from the second draw of week 5000, makes 7
// and is refused.
bool fitsRecord(qint64 count, qint64 serial) {
    if (count >= 0 && serial >= 0) {
        // The zero-padded texts are as long as their pattern or their digits.
        return std::max(2, digits(count)) + std::max(4, digits(serial)) <= tripletRecordLength - 2;
    }
    return countedText(count, serial).size() <= tripletRecordLength - 2;
}

// The reverse of readCounted: count 7 and serial 1234 become 06 00 "071234". Non-negative values
// that passed fitsRecord take the direct path; a negative count goes through its text and
// encodeRecord.
void writeCounted(char* record, const CountedRecord& r) {
    if (r.count >= 0 && r.count <= 99 && r.serial >= 0 && r.serial <= 9999) {
        const int digits[6] = {r.count / 10,
                               r.count % 10,
                               static_cast<int>(r.serial / 1000),
                               static_cast<int>(r.serial / 100 % 10),
                               static_cast<int>(r.serial / 10 % 10),
                               static_cast<int>(r.serial % 10)};
        record[0] = 6;
        record[1] = 0;
        for (int i = 0; i < 6; ++i) {
            record[2 + i] = static_cast<char>('0' + digits[i]);
        }
        return;
    }
    const QByteArray bytes =
        platform::RecordFile::encodeRecord(countedText(r.count, r.serial), tripletRecordLength);
    std::copy(bytes.begin(), bytes.end(), record);
}

// The number in the 3 characters from column `column` (from 1), as ertek reads it; " nn" is
// read directly.
double halfNumber(const QString& line, int column) {
    // Columns count from 1, QString indexes from 0. The tests against 128 are needed because
    // isDigit also accepts digits of other scripts, for which subtracting '0' does not give the
    // digit's value.
    const qsizetype at = column - 1;
    if (at + 3 <= line.size() && line[at] == u' ' && line[at + 1].isDigit() &&
        line[at + 2].isDigit() && line[at + 1].unicode() < 128 && line[at + 2].unicode() < 128) {
        return (line[at + 1].unicode() - u'0') * 10 + (line[at + 2].unicode() - u'0');
    }
    return common::ertek(common::mid(line, column, 3));
}

// The seven numbers of a half-week from column `start`; false when they break the archive form.
bool halfNumbers(const QString& line, int start, std::array<int, 7>& x) {
    // The last of the seven fields ends at column start + 20: 25 for the first half, 46 for the
    // second.
    if (line.size() < start + 20) {
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        const double value = halfNumber(line, start + 3 * i);
        // A fraction differs from its integer and fails. Strict ascent within 1 to 35 keeps
        // tripletOrdinal within 1 to 6545, which countArchiveLines uses as an index without a
        // further check.
        const int number = common::toInt(value);
        if (number != value || number < 1 || number > tripletNumbers ||
            (i > 0 && number <= x[static_cast<std::size_t>(i - 1)])) {
            return false;
        }
        // A later failure leaves x partly overwritten, so callers may use it only when the result
        // is true.
        x[static_cast<std::size_t>(i)] = number;
    }
    return true;
}

// The 35 ordinals of a half-week's triplets, in the order they are counted.
template <class F>
void forEachTripletOf(const std::array<int, 7>& x, F f) {
    // The bounds 5, 6 and 7 leave room for the later indexes. Seven ascending numbers give 35
    // different ordinals, so one draw raises a record by at most 1.
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t j = i + 1; j < 6; ++j) {
            for (std::size_t k = j + 1; k < 7; ++k) {
                f(tripletOrdinal(x[i], x[j], x[k]));
            }
        }
    }
}

// Walks the lines: every half-week after countedWeek that keeps the archive's form goes to
// countHalf(numbers, serial). The greatest week counted, or nullopt.
template <class F>
std::optional<int> forEachNewHalf(const QStringList& lines, qint64 countedWeek,
                                  const std::function<void(const QString&)>& onLine, F countHalf) {
    std::optional<int> lastWeek;
    for (const QString& line : lines) {
        // Runs before the week is examined, so skipped lines are reported too; an empty function
        // is allowed.
        if (onLine) {
            onLine(common::left(line, 4));
        }
        const std::optional<int> w = archiveWeek(line);
        // Compared with the starting week, not with lastWeek, so a new line is still counted when
        // it stands after a newer one.
        if (!w || *w <= countedWeek) {
            continue;
        }
        // Two draws a week: week 11 has the serials 21 and 22.
        const qint64 serial = 2 * qint64{*w};
        std::array<int, 7> x{};
        if (halfNumbers(line, 5, x)) {
            countHalf(x, serial - 1);
        }
        if (halfNumbers(line, 26, x)) {
            countHalf(x, serial);
        }
        // The week counts as done even when both halves were passed over, so a later fill does not
        // return to it.
        if (!lastWeek || *w > *lastWeek) {
            lastWeek = w;
        }
    }
    return lastWeek;
}

}  // namespace

int weekHeldByStore(const QByteArray& store) {
    qint64 lastSerial = 0;
    for (const CountedRecord& r : readAllCounted(wholeTripletStore(store))) {
        if (r.readable && r.serial > lastSerial && r.serial <= 2 * qint64{lastArchiveWeek}) {
            lastSerial = r.serial;
        }
    }
    return static_cast<int>((lastSerial + 1) / 2);
}

bool tripletStoreAhead(const QByteArray& store, qint64 countedWeek) {
    // One draw adds at most 1 to a count, and week w ends with serial 2w: week 10 allows no more
    // than 20 for either. A negative week is taken as 0.
    const qint64 draws = 2 * std::max<qint64>(countedWeek, 0);
    const std::vector<CountedRecord> records = readAllCounted(wholeTripletStore(store));
    for (const CountedRecord& r : records) {
        if (r.readable && (r.count > draws || r.serial > draws)) {
            return true;
        }
    }
    return false;
}

std::optional<int> countArchiveLines(QByteArray& store, const QStringList& lines,
                                     qint64 countedWeek,
                                     const std::function<void(const QString&)>& onLine) {
    // Padding comes first, as the reading and the writing back below need the full size. It stays
    // in store even when no line is new.
    store = wholeTripletStore(store);
    std::vector<CountedRecord> records = readAllCounted(store);
    const std::optional<int> lastWeek =
        forEachNewHalf(lines, countedWeek, onLine, [&](const std::array<int, 7>& x, qint64 s) {
            forEachTripletOf(x, [&](qint32 ordinal) {
                CountedRecord& r = records[static_cast<std::size_t>(ordinal)];
                // Tested before either field changes, so a refused record keeps its old count and
                // serial together.
                if (r.readable && fitsRecord(qint64{r.count} + 1, s)) {
                    ++r.count;
                    r.serial = s;
                    r.changed = true;
                }
            });
        });
    // Taken after the padding, since a resize could move the buffer.
    char* bytes = store.data();
    for (int r = 1; r <= tripletCount; ++r) {
        const CountedRecord& record = records[static_cast<std::size_t>(r)];
        if (record.changed) {
            writeCounted(bytes + qsizetype{r - 1} * tripletRecordLength, record);
        }
    }
    return lastWeek;
}

std::optional<int> countArchiveLinesRecordByRecord(platform::RecordFile& store,
                                                   const QStringList& lines, qint64 countedWeek) {
    for (qint64 r = store.recordCount() + 1; r <= tripletCount; ++r) {
        store.put(r, QString::fromLatin1(emptyTripletRecord));
    }
    return forEachNewHalf(lines, countedWeek, {}, [&](const std::array<int, 7>& x, qint64 s) {
        const QString serialText = common::formaz(static_cast<double>(s), QStringLiteral("0000"));
        forEachTripletOf(x, [&](qint32 r) {
            TripletRecord record;
            // Read afresh for each triplet, so that it sees what earlier draws have put there.
            if (readTripletRecord(store, r, record)) {
                store.put(r, common::formaz(record.count + 1, QStringLiteral("00")) + serialText);
            }
        });
    });
}

FillResult fillTripletStore(const platform::UserFolder& folder, const QStringList& lines,
                            int countedWeek, const std::function<void(const QString&)>& onLine) {
    FillResult result;
    const QString storePath = tripletStorePath(folder);
    // What lies past the last record is kept, but a store many times its size is no store.
    QByteArray before;
    if (platform::readFileWithin(storePath, 4 * kStoreBytes, before) != platform::FileRead::Read) {
        result.outcome = FillOutcome::StoreUnreadable;
        return result;
    }
    // A kill or a full disk between the store and het.txt leaves the store ahead of het.txt (a
    // count replaces the store first, "Ujragenerálás" removes het.txt first): the store's last
    // serial then says how far it was counted, and het.txt is brought up to it.
    const int storeWeek = weekHeldByStore(before);
    const bool repair = storeWeek > countedWeek;
    countedWeek = std::max(countedWeek, storeWeek);
    if (tripletStoreAhead(before, countedWeek)) {
        result.outcome = FillOutcome::StoreAhead;
        return result;
    }
    const QString weekPath = tripletWeekPath(folder);

    QByteArray store = before;
    const std::optional<int> last = countArchiveLines(store, lines, countedWeek, onLine);
    if (!last) {
        std::optional<int> archiveEnd;
        for (const QString& line : lines) {
            const std::optional<int> w = archiveWeek(line);
            if (w && (!archiveEnd || *w > *archiveEnd)) {
                archiveEnd = w;
            }
        }
        result.outcome = archiveEnd.value_or(0) < countedWeek ? FillOutcome::ArchiveBehind
                                                              : FillOutcome::NothingNew;
        if (repair) {
            platform::setNormalAttributes(weekPath);
            if (!rewriteWhole(weekPath, QByteArray::number(countedWeek) + "\r\n")) {
                result.outcome = FillOutcome::WeekNotSaved;
            }
        }
        result.lastWeek = countedWeek;
        return result;
    }

    // Both files are written out before either replaces its old one; het.txt is replaced last,
    // so that no moment leaves het.txt ahead of the store.
    platform::setNormalAttributes(weekPath);
    const std::unique_ptr<platform::SafeSave> newStore = written(storePath, store);
    if (!newStore) {
        result.outcome = FillOutcome::StoreNotSaved;
        return result;
    }
    const std::unique_ptr<platform::SafeSave> newWeek =
        written(weekPath, QByteArray::number(*last) + "\r\n");
    if (!newWeek) {
        result.outcome = FillOutcome::WeekNotSaved;
        return result;
    }
    if (!newStore->commit()) {
        result.outcome = FillOutcome::StoreNotSaved;
        return result;
    }
    if (!newWeek->commit()) {
        // The new store stays: the next count finds how far it got.
        result.outcome = FillOutcome::WeekNotSaved;
        return result;
    }
    result.outcome = FillOutcome::Counted;
    result.lastWeek = *last;
    return result;
}

}  // namespace orbex
