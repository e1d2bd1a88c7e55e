// Druvan's key lines and its archive, and the range evaluation over both.
#include "evaluation/core/archive.h"
#include "evaluation/core/keyline.h"
#include "evaluation/core/rangeeval.h"
#include "fuzz/support.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Bits 1 to 35, so number n sits on bit n and bit 0 stays clear. The shift by 36 is done on a
// NumberMask, not on an int, which would be too narrow for it. A mask ANDed with the complement
// must give 0, or it holds a number outside 1 to 35.
constexpr druvan::NumberMask kNumberBits =
    ((druvan::NumberMask{1} << 36) - 1) & ~druvan::NumberMask{1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const bool anyLength = steer & 1;
    const QByteArray archiveBytes = input.part();
    const QByteArray keyBytes = input.rest();

    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QString keyPath = folder.programFile(QStringLiteral("kulcs.txt"));
    const QString archivePath = folder.programFile(QStringLiteral("orbex.arh"));
    // Both readers must fail while the folder holds neither file, so these checks have to stay
    // ahead of the writeFile calls below.
    FUZZ_CHECK(!druvan::loadKeyLines(keyPath));
    QStringList weeks;
    FUZZ_CHECK(druvan::readArchive(archivePath, weeks) == platform::FileRead::Failed);

    // The key: every line handed on is parsed once; the list keeps its first lines as read.
    std::vector<QString> handed;
    // The return value says whether the walk stopped early. It has to equal formatError from
    // parseKey, which goes over the same bytes with the same anyLength.
    const bool stopped = druvan::forEachKeyLine(keyBytes, anyLength, [&](const QString& line) {
        FUZZ_CHECK(!line.isEmpty());
        FUZZ_CHECK(anyLength || druvan::hasSevenNumberLength(line));
        handed.push_back(line);
    });
    FUZZ_CHECK(static_cast<qsizetype>(handed.size()) <= keyBytes.size());
    const druvan::ParsedKey key = druvan::parseKey(keyBytes, anyLength);
    FUZZ_CHECK(key.formatError == stopped);
    // There is a mask for every line handed on, while the texts stop at kMaxListedLines, so an
    // index into masks may have no entry in texts.
    FUZZ_CHECK(key.masks.size() == handed.size());
    FUZZ_CHECK(key.texts.size() ==
               std::min(handed.size(), static_cast<std::size_t>(druvan::kMaxListedLines)));
    FUZZ_CHECK((key.keyMarks & ~kNumberBits) == 0);
    for (const QString& line : handed) {
        for (const druvan::NumberMask layer : druvan::rangeRuleLayers(line)) {
            FUZZ_CHECK((layer & ~kNumberBits) == 0);
        }
        for (const druvan::NumberMask layer : druvan::oneWeekRuleLayers(line)) {
            FUZZ_CHECK((layer & ~kNumberBits) == 0);
        }
        // A line of 20 characters has (20 + 1) / 3 = 7 slots.
        FUZZ_CHECK(druvan::keySlotCount(line) == (line.size() + 1) / 3);
    }

    fuzzsupport::writeFile(QStringLiteral("kulcs.txt"), keyBytes);
    const std::optional<druvan::LoadedKey> loaded = druvan::loadKeyLines(keyPath);
    FUZZ_CHECK(loaded.has_value());
    FUZZ_CHECK(loaded->lines.size() <= loaded->count);
    FUZZ_CHECK(loaded->lines.size() <= druvan::kMaxListedLines);
    FUZZ_CHECK(loaded->count <= keyBytes.size());

    // The archive: no empty week at its end; a week found is the first with that serial.
    fuzzsupport::writeFile(QStringLiteral("orbex.arh"), archiveBytes);
    FUZZ_CHECK(druvan::readArchive(archivePath, weeks) == platform::FileRead::Read);
    FUZZ_CHECK(weeks.isEmpty() || !weeks.last().isEmpty());
    FUZZ_CHECK(weeks.size() <= archiveBytes.size());
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        const QString& line = weeks.at(i);
        const druvan::WeekDraws draws = druvan::weekDraws(line);
        FUZZ_CHECK((draws.machine & ~kNumberBits) == 0);
        FUZZ_CHECK((draws.hand & ~kNumberBits) == 0);
        // The result is dropped: the call is here to run the formatting over whatever the line
        // holds.
        druvan::drawsText(line);
        const double serial = druvan::archiveSerial(line);
        // The size test must come before the cast: NaN and huge values fail it, and converting
        // them to long long would be undefined. A serial of 12.5 casts to 12, differs and is
        // skipped. The limit of 64 bounds the searches made for one input.
        if (i < 64 && std::abs(serial) < 1e15 &&
            serial == static_cast<double>(static_cast<long long>(serial))) {
            const int found = druvan::findWeek(weeks, static_cast<long long>(serial));
            // Line i carries the serial itself, so a search cannot miss, but an earlier duplicate
            // wins: with the same serial at 2 and 6, both searches give 2.
            FUZZ_CHECK(found >= 0 && found <= i);
        }
    }

    // The range run over a few of the weeks (the window runs it only over at least one): the
    // fast evaluation equals the plain one.
    druvan::RangeInput range;
    range.weekLines = weeks.mid(0, 8);
    range.firstWeek = 1 + (steer >> 4);
    // Bits 1 and 2 give a minimum of 4 to 7, and the top four bits a first week of 1 to 16. With
    // steer 0xB6 the minimum is 4 + 3 = 7, the first week 1 + 11 = 12, and anyLength is false.
    range.minimum = 4 + ((steer >> 1) & 3);
    range.anyLength = anyLength;
    if (range.weekLines.isEmpty()) {
        return 0;
    }
    const druvan::RangeRun fast = druvan::evaluateRange(keyBytes, range);
    const druvan::RangeRun reference = druvan::evaluateRangeReference(keyBytes, range);
    // A key that stops on a format error is compared too: both evaluations must then agree on the
    // error and on everything gathered up to it.
    FUZZ_CHECK(fast.formatError == reference.formatError);
    FUZZ_CHECK(fast.entries == reference.entries);
    FUZZ_CHECK(fast.tally == reference.tally);
    FUZZ_CHECK(fast.list1 == reference.list1);
    FUZZ_CHECK(fast.lineCount == reference.lineCount);
    FUZZ_CHECK(fast.keyMarks == reference.keyMarks);
    return 0;
}
