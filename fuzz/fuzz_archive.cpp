// The archive editor: loading orbex.arh, saving a checked grid, and the tele888.txt import.
#include "common/core/numbers.h"
#include "fuzz/support.h"
#include "statistics/main/core/archive.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

namespace {

// A saved archive loads back as the grid it was saved from, and orbex.old is its copy.
void checkSavedLoadsBack(const platform::UserFolder& folder,
                         const std::vector<orbex::WeekCells>& rows) {
    const orbex::ArchiveCheck check = orbex::checkWeeks(rows);
    if (check.wrongRow != 0) {
        FUZZ_CHECK(check.wrongRow >= 1 && check.wrongRow <= static_cast<int>(rows.size()));
        FUZZ_CHECK(check.lines.isEmpty());
        return;
    }
    FUZZ_CHECK(check.lines.size() <= static_cast<qsizetype>(rows.size()));
    if (check.lines.isEmpty()) {
        return;
    }
    FUZZ_CHECK(orbex::saveArchive(folder, check.lines) == orbex::SaveResult::Saved);
    const orbex::ArchiveContents loaded =
        orbex::readArchive(folder.programFile(QStringLiteral("orbex.arh")));
    FUZZ_CHECK(loaded.state == orbex::ArchiveContents::State::Loaded);
    FUZZ_CHECK(loaded.records == check.lines.size());
    for (qsizetype r = 0; r < check.lines.size(); ++r) {
        for (std::size_t c = 0; c < 14; ++c) {
            // The grid shows what a commit of the cell's text would write, without the zero.
            const QString& cell = rows[static_cast<std::size_t>(r)][c];
            FUZZ_CHECK(loaded.weeks[static_cast<std::size_t>(r)][c] ==
                       common::szamtext(orbex::cellNumber(cell)));
        }
    }
    FUZZ_CHECK(fuzzsupport::readFile(QStringLiteral("orbex.old")) ==
               fuzzsupport::readFile(QStringLiteral("orbex.arh")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QString arh = folder.programFile(QStringLiteral("orbex.arh"));

    FUZZ_CHECK(orbex::readArchive(arh).state == orbex::ArchiveContents::State::Missing);
    FUZZ_CHECK(!orbex::readImportFile(folder.programFile(QStringLiteral("tele888.txt"))));

    if (steer & 1) {
        // A grid typed by hand: each byte one cell, empty, a number or something else.
        std::vector<orbex::WeekCells> rows;
        const QByteArray cells = input.rest();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i % 14 == 0) {
                rows.emplace_back();
            }
            const auto b = static_cast<std::uint8_t>(cells.at(i));
            QString text;
            if (b >= 0xF0) {
                text = QString();
            } else if (b >= 0xC0) {
                text = QString::number(b - 0xC0 + 1) + QStringLiteral(".5");
            } else {
                text = QString::number(b % 38);
            }
            rows.back()[static_cast<std::size_t>(i % 14)] = text;
        }
        checkSavedLoadsBack(folder, rows);
        return 0;
    }

    const QByteArray file = input.rest();
    fuzzsupport::writeFile(QStringLiteral("orbex.arh"), file);
    const orbex::ArchiveContents contents = orbex::readArchive(arh);
    FUZZ_CHECK(contents.state == orbex::ArchiveContents::State::Loaded);
    FUZZ_CHECK(contents.records >= 0 && contents.records <= file.size());
    FUZZ_CHECK(static_cast<int>(contents.weeks.size()) <= orbex::archiveWeeks);
    FUZZ_CHECK(static_cast<int>(contents.weeks.size()) <= contents.records);
    const std::optional<int> counted = orbex::countRecords(arh);
    FUZZ_CHECK(counted.has_value());
    for (const orbex::WeekCells& week : contents.weeks) {
        for (const QString& cell : week) {
            FUZZ_CHECK(common::isNumeric(cell));
        }
    }
    checkSavedLoadsBack(folder, contents.weeks);

    // The import file: a preview without control characters, cells empty or numbers.
    fuzzsupport::writeFile(QStringLiteral("tele888.txt"), file);
    const std::optional<orbex::ImportedWeek> week =
        orbex::readImportFile(folder.programFile(QStringLiteral("tele888.txt")));
    FUZZ_CHECK(week.has_value());
    for (const QString& line : week->preview) {
        for (const QChar c : line) {
            FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F);
        }
    }
    for (const QString& cell : week->cells) {
        FUZZ_CHECK(cell.isEmpty() || common::isNumeric(cell));
    }

    // A folder where the archive should be is an archive that cannot be read.
    fuzzsupport::freshFolder();
    FUZZ_CHECK(QDir(folder.path()).mkdir(QStringLiteral("orbex.arh")));
    FUZZ_CHECK(orbex::readArchive(arh).state == orbex::ArchiveContents::State::Unreadable);
    return 0;
}
