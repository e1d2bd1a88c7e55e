/*
 * Evaluates a list of key files against one archive week and makes two result items per file.
 * osszes checks that the range is a single week and takes its draws, then handles the files in
 * order: bestOfFile tallies the hits, and the two item functions format the best. The first file
 * that cannot be read or has a line of the wrong length ends the run, and the items made before it
 * stay in the outcome.
 */
#include "evaluation/core/osszes.h"

#include "common/core/kulcssor.h"
#include "common/core/numbers.h"
#include "evaluation/core/archive.h"
#include "evaluation/core/rangechoice.h"

#include <QFile>

#include <array>

namespace druvan {

// Each line adds two entries to the tally, one per draw. A single line with 3 machine and 3 hand
// hits gives best 3 with frequency 2; with 3 and 1 it gives 3 with frequency 1.
std::optional<FileBest> bestOfFile(const QByteArray& keyBytes, NumberMask machine, NumberMask hand,
                                   bool& formatError) {
    std::array<std::uint64_t, 8> tally{};
    bool anyLine = false;
    formatError = forEachKeyLine(keyBytes, false, [&](const QString& field) {
        anyLine = true;
        const std::vector<NumberMask> layers = oneWeekRuleLayers(field);
        // Seven slots hit at most seven times.
        ++tally[static_cast<std::size_t>(countHits(layers, machine))];
        ++tally[static_cast<std::size_t>(countHits(layers, hand))];
    });
    if (formatError || !anyLine) {
        return std::nullopt;
    }
    // The search goes down to 0, so a file whose lines hit nothing still has a result: 0, with
    // twice its line count as frequency.
    for (int h = 7; h >= 0; --h) {
        if (tally[static_cast<std::size_t>(h)] > 0) {
            return FileBest{h, tally[static_cast<std::size_t>(h)]};
        }
    }
    return std::nullopt;
}

QString fileResultItem(const QString& nameColumn, const FileBest& best) {
    return nameColumn + u'\t' + common::szamszoveg(best.best) + QStringLiteral("   ") +
           common::szamszoveg(static_cast<double>(best.frequency));
}

// The hit count leads and is one digit, 0 to 7, so sorting the items as text orders them by hits
// before frequency and name.
QString rankingItem(const QString& nameColumn, const FileBest& best) {
    return common::szamszoveg(best.best) + QStringLiteral("   ") +
           common::formaz(static_cast<double>(best.frequency), QStringLiteral("@@@")) + u'\t' +
           nameColumn;
}

OsszesOutcome osszes(const OsszesInput& input) {
    OsszesOutcome out;
    const RangeChoice choice = chooseRange(input.minimumText, input.lastWeekText,
                                           input.firstWeekText, input.utolsosorszam);
    if (!out.takeBoxes(choice)) {
        out.stop = OsszesOutcome::Stop::EmptyRange;
        return out;
    }
    if (choice.tol != choice.ig) {
        out.stop = OsszesOutcome::Stop::NotOneWeek;
        return out;
    }
    QStringList archive;
    if (readArchive(input.archivePath, archive) == platform::FileRead::TooLarge) {
        out.stop = OsszesOutcome::Stop::TooLarge;
        out.tooLargePath = input.archivePath;
        return out;
    }
    const int week = findWeek(archive, choice.tol);
    if (week < 0) {
        out.stop = OsszesOutcome::Stop::NoWeek;
        return out;
    }
    const QString& line = archive.at(week);
    // Set before the files are read, so the week and its draws stay in the outcome even when a
    // file stops the run.
    out.weekFound = true;
    out.label10 = drawsText(line);
    const WeekDraws draws = weekDraws(line);

    for (const ListedKeyFile& file : input.files) {
        QByteArray bytes;
        const platform::FileRead read =
            platform::readFileWithin(file.path, common::keyFileLimit, bytes);
        if (read != platform::FileRead::Read) {
            out.stop = read == platform::FileRead::TooLarge ? OsszesOutcome::Stop::TooLarge
                                                            : OsszesOutcome::Stop::KeyNotOpened;
            // The path is set for both stops; only stop tells an oversized file from one that was
            // not opened.
            out.tooLargePath = file.path;
            out.label8 = file.path;
            return out;
        }
        bool formatError = false;
        const std::optional<FileBest> best =
            bestOfFile(bytes, draws.machine, draws.hand, formatError);
        if (formatError) {
            out.stop = OsszesOutcome::Stop::BadFormat;
            out.label8 = file.path;
            return out;
        }
        // A file without a non-empty line adds to neither list and does not stop the run, so list1
        // and list7 stay equally long but may be shorter than input.files.
        if (best) {
            out.list1.append(fileResultItem(file.nameColumn, *best));
            out.list7.append(rankingItem(file.nameColumn, *best));
        }
    }
    return out;
}

}  // namespace druvan
