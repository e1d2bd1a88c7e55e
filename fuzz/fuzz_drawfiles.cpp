// The draw files orbex.arh, orbex.old and orbex.txt, and the conversion of orbex.old into
// orbex.txt that Start does.
#include "common/core/draws.h"
#include "fuzz/support.h"
#include "platform/core/cp1250.h"
#include "statistics/app/core/tables.h"
#include "statistics/main/core/start.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

const QString kUntouched = QStringLiteral("\x01untouched");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const auto kind = static_cast<common::Huzasfajta>(steer % 3);
    // Small caps as well, so that leaving out the oldest weeks is reached.
    const int maxDraws = (steer & 0x80) ? input.byte() : common::maxSingleDraws;
    const QByteArray file = input.rest();

    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    QStringList records{kUntouched};
    FUZZ_CHECK(!common::readDrawRecords(folder.programFile(QStringLiteral("orbex.old")), records));
    FUZZ_CHECK(records.isEmpty());
    FUZZ_CHECK(!orbex::readSelection(folder));

    fuzzsupport::writeFile(QStringLiteral("orbex.old"), file);
    FUZZ_CHECK(common::readDrawRecords(folder.programFile(QStringLiteral("orbex.old")), records));
    // One record at least (the loop reads first), and never more than the file has bytes.
    FUZZ_CHECK(!records.isEmpty());
    FUZZ_CHECK(records.size() <= qMax<qsizetype>(1, file.size()));
    const std::optional<common::WeekFile> weekFile =
        common::readWeekFile(folder.programFile(QStringLiteral("orbex.old")));
    FUZZ_CHECK(weekFile.has_value());
    FUZZ_CHECK(orbex::readSelection(folder).has_value() == !weekFile->weeks.isEmpty());
    // Damaged lines are weeks of the file, each named once, in file order.
    int previous = 0;
    for (const int line : weekFile->damagedLines) {
        FUZZ_CHECK(line > previous && line <= weekFile->weeks.size());
        previous = line;
    }

    for (const QString& record : records) {
        const std::array<int, 14> numbers = common::huzasparNumbers(record);
        for (int j = 1; j <= 14; ++j) {
            FUZZ_CHECK(common::huzasparNumber(record, j) ==
                       numbers[static_cast<std::size_t>(j - 1)]);
        }
        FUZZ_CHECK(common::huzasparHalf(record, common::DrawHalf::Machine).size() <= 20);
        FUZZ_CHECK(common::huzasparHalf(record, common::DrawHalf::Hand).size() <= 20);
    }

    // The conversion: the newest weeks, renumbered from 1, as many as the cap allows.
    const QStringList lines = common::workingDrawLines(records, kind, maxDraws);
    const int perWeek = kind == common::Huzasfajta::Both ? 2 : 1;
    const qsizetype weeks = qMin<qsizetype>(records.size(), maxDraws / perWeek);
    FUZZ_CHECK(lines.size() == weeks * perWeek);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const common::Huzas draw = common::readHuzassor(lines[k]);
        FUZZ_CHECK(draw.serial == k + 1);
        FUZZ_CHECK(lines[k].size() <= common::huzassorLength);
    }

    // orbex.txt written reads back the same, and Start reads both it and the raw bytes.
    FUZZ_CHECK(orbex::writeWorkingFile(folder, lines));
    QStringList back;
    FUZZ_CHECK(common::readDrawRecords(folder.programFile(QStringLiteral("orbex.txt")), back));
    if (lines.isEmpty()) {
        FUZZ_CHECK(back == QStringList{QString()});
    } else {
        // A quoted record ends at its next quote: a quote inside a line cannot come back.
        FUZZ_CHECK(back.size() == lines.size());
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (!lines[k].contains(QLatin1Char('"'))) {
                FUZZ_CHECK(back[k] == fuzzsupport::throughCodePage(lines[k]));
            }
        }
    }
    auto tables = std::make_unique<orbex::ProgramTables>();
    orbex::readWorkingFile(folder, *tables);
    FUZZ_CHECK(tables->huzasdb >= 0);

    fuzzsupport::writeFile(QStringLiteral("orbex.txt"), file);
    tables = std::make_unique<orbex::ProgramTables>();
    orbex::readWorkingFile(folder, *tables);

    // elozo7.txt: the note written reads back as it was typed.
    const QString note = fuzzsupport::plainText(file.left(200));
    FUZZ_CHECK(orbex::writeNote(folder, note));
    const std::optional<QString> noteBack = orbex::readNote(folder);
    FUZZ_CHECK(noteBack.has_value());
    FUZZ_CHECK(*noteBack == fuzzsupport::throughCodePage(note));
    return 0;
}
