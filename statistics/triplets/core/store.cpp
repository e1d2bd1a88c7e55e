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

// The 35 ordinals of a half-week's triplets, in the order they are counted.
template <class F>
void forEachTripletOf(const std::array<int, 7>& x, F f) {
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t j = i + 1; j < 6; ++j) {
            for (std::size_t k = j + 1; k < 7; ++k) {
                f(tripletOrdinal(x[i], x[j], x[k]));
            }
        }
    }
}

// The record's new text; a count past 99 or a serial past 9999 does not fit the record, so the
// record access refuses it and the record keeps its text.
QString countedText(int count, const QString& serialText) {
    return common::formaz(count + 1, QStringLiteral("00")) + serialText;
}

bool fitsRecord(const QString& text) {
    return text.size() <= tripletRecordLength - 2;
}

// Walks the lines: every half-week after countedWeek that keeps the archive's form goes to
// countHalf(numbers, serial). The greatest week counted, or nullopt.
template <class F>
std::optional<int> forEachNewHalf(const QStringList& lines, int countedWeek,
                                  const std::function<void(const QString&)>& onLine, F countHalf) {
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
            countHalf(x, 2 * w - 1);
        }
        if (halfNumbers(line, 26, x)) {
            countHalf(x, 2 * w);
        }
        if (!lastWeek || w > *lastWeek) {
            lastWeek = w;
        }
    }
    return lastWeek;
}

}  // namespace

std::optional<int> countArchiveLines(platform::RecordFile& store, const QStringList& lines,
                                     int countedWeek,
                                     const std::function<void(const QString&)>& onLine) {
    // The store's image: a record that cannot be read stays unread and is never written.
    std::array<std::optional<QString>, tripletCount + 1> image;
    std::array<bool, tripletCount + 1> changed{};
    for (int r = 1; r <= tripletCount; ++r) {
        QString text;
        if (store.get(r, text)) {
            image[static_cast<std::size_t>(r)] = text;
        }
    }
    const std::optional<int> lastWeek =
        forEachNewHalf(lines, countedWeek, onLine, [&](const std::array<int, 7>& x, int serial) {
            const QString serialText = common::formaz(serial, QStringLiteral("0000"));
            forEachTripletOf(x, [&](qint32 r) {
                if (r < 1 || r > tripletCount) {
                    return;
                }
                std::optional<QString>& record = image[static_cast<std::size_t>(r)];
                if (!record) {
                    return;
                }
                const QString text =
                    countedText(common::toInt(common::ertek(common::left(*record, 2))), serialText);
                if (fitsRecord(text)) {
                    *record = text;
                    changed[static_cast<std::size_t>(r)] = true;
                }
            });
        });
    for (int r = 1; r <= tripletCount; ++r) {
        if (changed[static_cast<std::size_t>(r)]) {
            store.put(r, *image[static_cast<std::size_t>(r)]);
        }
    }
    return lastWeek;
}

std::optional<int> countArchiveLinesRecordByRecord(platform::RecordFile& store,
                                                   const QStringList& lines, int countedWeek) {
    return forEachNewHalf(lines, countedWeek, {}, [&](const std::array<int, 7>& x, int serial) {
        const QString serialText = common::formaz(serial, QStringLiteral("0000"));
        forEachTripletOf(x, [&](qint32 r) {
            TripletRecord record;
            if (readTripletRecord(store, r, record)) {
                store.put(r, countedText(record.count, serialText));
            }
        });
    });
}

bool writeCountedWeek(const platform::ProgramFolder& folder, int week) {
    const QString path = tripletWeekPath(folder);
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path);
    writer.writePlain(QString::number(week));
    return writer.commit();
}

}  // namespace orbex
