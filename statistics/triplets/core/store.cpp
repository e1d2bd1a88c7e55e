#include "statistics/triplets/core/store.h"

#include "common/draws.h"
#include "common/numbers.h"
#include "platform/recordfile.h"
#include "platform/textfile.h"
#include "statistics/triplets/core/ranking.h"

#include <QFile>

#include <array>

namespace orbex {

QString tripletStorePath(const platform::ProgramFolder& folder) {
    return folder.programFile(QString::fromLatin1(tripletStoreName));
}

QString tripletWeekPath(const platform::ProgramFolder& folder) {
    return folder.programFile(QString::fromLatin1(tripletWeekName));
}

bool tripletStorePresent(const platform::ProgramFolder& folder) {
    QFile file(tripletStorePath(folder));
    return file.open(QIODevice::ReadOnly);
}

bool readTripletRecord(platform::RecordFile& store, qint64 ordinal, TripletRecord& record) {
    QString text;
    if (!store.get(ordinal, text)) {
        return false;
    }
    record.count = common::toInt(common::ertek(common::left(text, 2)));
    record.lastSerial = common::right(text, 4);
    return true;
}

std::optional<int> regenerateTripletStore(const platform::ProgramFolder& folder) {
    const QString store = tripletStorePath(folder);
    const QString week = tripletWeekPath(folder);
    for (const QString& path : {store, week}) {
        if (platform::fileExists(path)) {
            platform::setNormalAttributes(path);
            platform::removeFile(path);
        }
    }
    platform::RecordFile file(store, tripletRecordLength);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    const QString empty = QString::fromLatin1(emptyTripletRecord);
    int written = 0;
    for (int r = 1; r <= tripletCount; ++r) {
        if (file.put(r, empty)) {
            ++written;
        }
    }
    file.close();
    return written;
}

std::optional<int> readCountedWeek(const platform::ProgramFolder& folder) {
    platform::TextReader reader;
    if (!reader.open(tripletWeekPath(folder))) {
        return std::nullopt;
    }
    QString field;
    reader.readField(field);
    return common::toInt(common::ertek(field));
}

namespace {

// The seven numbers of a half-week from column `start`; false when they break the archive form.
bool halfNumbers(const QString& line, int start, std::array<int, 7>& x) {
    if (line.size() < start + 20) {
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        const double value = common::ertek(common::mid(line, start + 3 * i, 3));
        const int number = common::toInt(value);
        if (number != value || number < 1 || number > tripletNumbers ||
            (i > 0 && number <= x[static_cast<std::size_t>(i - 1)])) {
            return false;
        }
        x[static_cast<std::size_t>(i)] = number;
    }
    return true;
}

void countHalf(platform::RecordFile& store, const std::array<int, 7>& x, int serial) {
    const QString serialText = common::formaz(serial, QStringLiteral("0000"));
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            for (int k = j + 1; k < 7; ++k) {
                const qint64 r =
                    tripletOrdinal(x[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(j)],
                                   x[static_cast<std::size_t>(k)]);
                TripletRecord record;
                if (!readTripletRecord(store, r, record)) {
                    continue;
                }
                // A count past 99 or a serial past 9999 does not fit the record: the record
                // access refuses it and the record keeps its text.
                store.put(r, common::formaz(record.count + 1, QStringLiteral("00")) + serialText);
            }
        }
    }
}

}  // namespace

std::optional<int> countArchiveLines(platform::RecordFile& store, const QStringList& lines,
                                     int countedWeek,
                                     const std::function<void(const QString&)>& onLine) {
    std::optional<int> lastWeek;
    for (const QString& line : lines) {
        const QString serialText = common::left(line, 4);
        if (onLine) {
            onLine(serialText);
        }
        const int w = common::toInt(common::ertek(serialText));
        if (w <= countedWeek) {
            continue;
        }
        std::array<int, 7> x{};
        if (halfNumbers(line, 5, x)) {
            countHalf(store, x, 2 * w - 1);
        }
        if (halfNumbers(line, 26, x)) {
            countHalf(store, x, 2 * w);
        }
        if (!lastWeek || w > *lastWeek) {
            lastWeek = w;
        }
    }
    return lastWeek;
}

bool writeCountedWeek(const platform::ProgramFolder& folder, int week) {
    const QString path = tripletWeekPath(folder);
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path);
    writer.writePlain(QString::number(week));
    return writer.commit();
}

}  // namespace orbex
