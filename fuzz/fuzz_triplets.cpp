// The triplet store orbex3.txt, het.txt and the archive lines a fill counts.
#include "common/core/draws.h"
#include "fuzz/support.h"
#include "platform/core/recordfile.h"
#include "platform/core/textfile.h"
#include "statistics/triplets/core/queries.h"
#include "statistics/triplets/core/ranking.h"
#include "statistics/triplets/core/store.h"

#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The number of records in a full store: the repeated input is cut just past it, and a counted
// store must be at least this long.
constexpr int kTriplets = 6545;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const QByteArray week = input.part();
    const QByteArray archive = input.part();
    // The store's bytes: the fuzzer's, repeated so that some records lie past the first ones.
    QByteArray storeBytes = input.rest();
    if ((steer & 1) && !storeBytes.isEmpty()) {
        while (storeBytes.size() < kTriplets * orbex::tripletRecordLength) {
            storeBytes.append(storeBytes);
        }
        storeBytes.truncate(kTriplets * orbex::tripletRecordLength + (steer >> 4));
    }

    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    FUZZ_CHECK(!orbex::readCountedWeek(folder));
    fuzzsupport::writeFile(QStringLiteral("het.txt"), week);
    const std::optional<int> counted = orbex::readCountedWeek(folder);
    FUZZ_CHECK(counted.has_value());

    // Every record reads or leaves its target as it was.
    fuzzsupport::writeFile(QStringLiteral("orbex3.txt"), storeBytes);
    {
        platform::RecordFile store(orbex::tripletStorePath(folder), orbex::tripletRecordLength);
        FUZZ_CHECK(store.isOpen());
        FUZZ_CHECK(store.recordCount() == storeBytes.size() / orbex::tripletRecordLength);
        for (qint64 r = 0; r <= store.recordCount() + 1; ++r) {
            orbex::TripletRecord record;
            record.count = -7;
            record.lastSerial = QStringLiteral("untouched");
            if (!orbex::readTripletRecord(store, r, record)) {
                FUZZ_CHECK(record.count == -7);
                FUZZ_CHECK(record.lastSerial == QStringLiteral("untouched"));
            } else {
                FUZZ_CHECK(r >= 1 && r <= store.recordCount());
                FUZZ_CHECK(record.lastSerial.size() <= 4);
            }
        }
        if (steer & 2) {
            orbex::tripletsOfNumber(store, steer % 37);
            orbex::mostDrawn(store, steer % 5);
            orbex::leastDrawn(store);
        }
    }

    // The fill: the quick count gives the same store as the record-by-record reference.
    QStringList lines;
    {
        platform::TextReader reader = platform::TextReader::fromBytes(archive);
        QString line;
        while (reader.readField(line)) {
            lines.append(line);
        }
    }
    const int fromWeek = counted.value_or(0);
    QByteArray quickBytes = storeBytes;
    const std::optional<int> quick = orbex::countArchiveLines(quickBytes, lines, fromWeek);
    fuzzsupport::writeFile(QStringLiteral("orbex3.txt"), storeBytes);
    std::optional<int> reference;
    {
        platform::RecordFile store(orbex::tripletStorePath(folder), orbex::tripletRecordLength);
        reference = orbex::countArchiveLinesRecordByRecord(store, lines, fromWeek);
        FUZZ_CHECK(store.close());
    }
    FUZZ_CHECK(quick == reference);
    FUZZ_CHECK(quickBytes == fuzzsupport::readFile(QStringLiteral("orbex3.txt")));
    FUZZ_CHECK(quickBytes.size() ==
               std::max<qsizetype>(storeBytes.size(), kTriplets * orbex::tripletRecordLength));
    if (quick) {
        FUZZ_CHECK(*quick > fromWeek);
    }

    // The whole fill counts on from the week the store holds when het.txt is behind it (a kill
    // or a full disk between the two files); the store is replaced whole or not touched, and
    // het.txt follows it.
    const int from = std::max(fromWeek, orbex::weekHeldByStore(storeBytes));
    QByteArray expected = storeBytes;
    const std::optional<int> filled = orbex::countArchiveLines(expected, lines, from);
    fuzzsupport::writeFile(QStringLiteral("orbex3.txt"), storeBytes);
    const orbex::FillResult fill = orbex::fillTripletStore(folder, lines, fromWeek);
    if (fill.outcome == orbex::FillOutcome::Counted) {
        FUZZ_CHECK(filled && fill.lastWeek == *filled);
        FUZZ_CHECK(fuzzsupport::readFile(QStringLiteral("orbex3.txt")) == expected);
        FUZZ_CHECK(orbex::readCountedWeek(folder) == fill.lastWeek);
    } else {
        FUZZ_CHECK(fuzzsupport::readFile(QStringLiteral("orbex3.txt")) == storeBytes);
        const QByteArray weekNow = fuzzsupport::readFile(QStringLiteral("het.txt"));
        FUZZ_CHECK(weekNow == week || (from > fromWeek && orbex::readCountedWeek(folder) == from));
    }
    return 0;
}
