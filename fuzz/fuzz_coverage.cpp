// The coverage windows' readers: the key files of the number grids, the marking files, and
// orbex.txt as the coverage and ticket windows read it.
#include "common/core/kulcssor.h"
#include "fuzz/support.h"
#include "platform/core/cp1250.h"
#include "statistics/coverage/core/coverage.h"
#include "statistics/coverage/core/keyfile.h"
#include "statistics/coverage/core/ticket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    // A set of numbers from 1 to 35, as the grid's flags give it.
    std::vector<int> numbers;
    const std::uint64_t bits = (std::uint64_t{input.byte()} << 32) |
                               (std::uint64_t{input.byte()} << 24) | (input.byte() << 16) |
                               (input.byte() << 8) | input.byte();
    for (int n = 1; n <= 35; ++n) {
        if ((bits >> (n - 1)) & 1) {
            numbers.push_back(n);
        }
    }
    const QByteArray file = input.rest();

    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QString keyPath = folder.programFile(QStringLiteral("ykulcs.txt"));
    FUZZ_CHECK(!orbex::readKeyFields(keyPath));

    // Any file: fields in order, the marks within 1 to 35, ascending and once each.
    fuzzsupport::writeFile(QStringLiteral("ykulcs.txt"), file);
    const std::optional<QStringList> fields = orbex::readKeyFields(keyPath);
    FUZZ_CHECK(fields.has_value());
    FUZZ_CHECK(fields->size() <= file.size());
    const std::vector<int> marked = orbex::markedByFields(*fields);
    for (std::size_t i = 0; i < marked.size(); ++i) {
        FUZZ_CHECK(marked[i] >= 1 && marked[i] <= 35);
        FUZZ_CHECK(i == 0 || marked[i] > marked[i - 1]);
    }
    for (const QString& field : *fields) {
        FUZZ_CHECK(common::kulcssorNumbers(field).size() ==
                   static_cast<std::size_t>((field.size() + 1) / 3));
    }

    // "Létrehoz" and "Bővít" write lines that read back as the numbers written.
    FUZZ_CHECK(orbex::createKeyFile(keyPath, numbers));
    FUZZ_CHECK(orbex::appendKeyLine(keyPath, numbers));
    const std::optional<QStringList> created = orbex::readKeyFields(keyPath);
    FUZZ_CHECK(created.has_value());
    FUZZ_CHECK(*created == QStringList(2, common::kulcssorText(numbers)));
    FUZZ_CHECK(orbex::markedByFields(*created) == numbers);

    // The Delete rewrite keeps the other lines as they were.
    QStringList kept;
    for (const QString& field : *fields) {
        if (fuzzsupport::keepsItsText(field)) {
            kept.append(field);
        }
    }
    FUZZ_CHECK(orbex::rewriteKeyFile(keyPath, kept));
    const std::optional<QStringList> rewritten = orbex::readKeyFields(keyPath);
    FUZZ_CHECK(rewritten.has_value());
    FUZZ_CHECK(rewritten->size() == kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        FUZZ_CHECK(rewritten->at(i) == fuzzsupport::throughCodePage(kept[i]));
    }

    // A marking file saved loads back as the same marks.
    const QString markPath = folder.programFile(QStringLiteral("jeloles.txt"));
    FUZZ_CHECK(orbex::writeMarkingFile(markPath, numbers));
    const std::optional<QStringList> marks = orbex::readKeyFields(markPath);
    FUZZ_CHECK(marks.has_value());
    FUZZ_CHECK(orbex::markedByFields(*marks) == numbers);

    // orbex.txt as the coverage windows read it.
    fuzzsupport::writeFile(QStringLiteral("orbex.txt"), file);
    const std::vector<common::Huzas> draws =
        orbex::readWorkingDraws(folder.programFile(QStringLiteral("orbex.txt")));
    FUZZ_CHECK(!draws.empty());
    const int huzasdb = draws.back().serial;
    const double n = steer % 40;
    const orbex::NumberTable last = orbex::lastDrawPositions(draws);
    for (int i = 1; i <= 35; ++i) {
        FUZZ_CHECK(last[static_cast<std::size_t>(i)] >= 0 &&
                   last[static_cast<std::size_t>(i)] <= static_cast<int>(draws.size()));
    }
    orbex::coveredNumbers(draws, huzasdb, n);
    orbex::drawCounts(draws, huzasdb, n);
    orbex::overlapRows(draws, 1 + steer % 8);
    orbex::sumBuckets(draws);
    const std::vector<std::uint64_t> masks = orbex::drawMasks(draws);
    FUZZ_CHECK(masks.size() == draws.size());
    orbex::lineHitCounts(orbex::numberMask(numbers), masks);
    return 0;
}
