/*
 * Rewrites the selection orbex.old from the archive orbex.arh: the whole file, its first or last
 * weeks, a range, or a list of week numbers. Whole means a plain file copy; the other choices go
 * through writeChosen, which asks a function about each week and renumbers the ones it takes. The
 * three range commands differ only in their questions and share narrowRange, which counts the
 * weeks first because the answers are checked against that count. orbex.arh is only read here.
 */
#include "statistics/main/core/narrowing.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "platform/core/desktop.h"
#include "platform/core/textfile.h"
#include "platform/core/userfile.h"
#include "statistics/main/core/archive.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace orbex {

namespace {

const QString kTitle = QStringLiteral("Szűkített statisztikák !");

QString archivePath(const platform::UserFolder& folder) {
    return folder.programFile(QStringLiteral("orbex.arh"));
}

QString selectionPath(const platform::UserFolder& folder) {
    return folder.programFile(QStringLiteral("orbex.old"));
}

void reportFailure(const platform::UserFolder& folder, platform::Desktop& desktop) {
    desktop.messageBox(selectionWriteFailedMessage(folder), platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok, QStringLiteral("ORBEX"));
}

// Asks until an answer in low to high comes, or the user ends the item.
std::optional<int> ask(platform::Desktop& desktop, const QString& question, int records, int low,
                       int high) {
    const QString prompt = narrowingPrompt(question, records);
    for (;;) {
        // Three outcomes: an answer that is not numeric ends the whole item, a number that is not
        // accepted brings the same question again, and an accepted one is returned.
        const auto answer = readNarrowingAnswer(desktop.inputBox(prompt, kTitle), low, high);
        if (!answer) {
            return std::nullopt;
        }
        if (answer->accepted) {
            return answer->value;
        }
    }
}

// Rewrites orbex.old with the chosen weeks of orbex.arh, renumbered from 0001. Writing stops
// once chosen() says that no later week can be chosen.
WriteResult writeChosen(const platform::UserFolder& folder,
                        const std::function<int(int k)>& chosen) {
    // The archive is read before anything is done to orbex.old, so without a readable archive the
    // earlier selection stays as it was.
    const std::optional<common::WeekFile> archive = common::readWeekFile(archivePath(folder));
    if (!archive) {
        return WriteResult::NoArchive;
    }
    const QString old = selectionPath(folder);
    platform::setNormalAttributes(old);
    platform::TextWriter writer(old);
    int m = 0;
    // Weeks are offered in rising order, counted from 1, and writeListed relies on that order. A
    // verdict above 0 writes the week, 0 skips it and one below 0 ends the loop.
    for (int k = 1; k <= archive->weeks.size(); ++k) {
        const int verdict = chosen(k);
        if (verdict < 0) {
            break;
        }
        if (verdict > 0) {
            // m advances only for a week that is written, so the new serials have no holes: weeks
            // 20 to 22 become 1 to 3.
            writer.writeQuoted(common::huzasparRenumbered(archive->weeks.at(k - 1), ++m));
        }
    }
    return writer.commit() ? WriteResult::Written : WriteResult::Failed;
}

// choose gets the number of weeks and returns the first and last week to keep, or nullopt when the
// user ended the item, in which case orbex.old is not touched.
void narrowRange(const platform::UserFolder& folder, platform::Desktop& desktop,
                 const std::function<std::optional<std::pair<int, int>>(int records)>& choose) {
    bool tooLarge = false;
    const std::optional<int> records = countRecords(archivePath(folder), &tooLarge);
    if (!records) {
        // Only an oversized archive is reported; one that cannot be opened ends the item without a
        // message.
        if (tooLarge) {
            platform::refuseTooLarge(desktop, archivePath(folder));
        }
        return;
    }
    const auto range = choose(*records);
    if (!range) {
        return;
    }
    // writeRange reads the archive a second time, so it can return NoArchive even though the count
    // succeeded. That result shows no message, as in the count above.
    if (writeRange(folder, range->first, range->second) == WriteResult::Failed) {
        reportFailure(folder, desktop);
    }
}

}  // namespace

QString narrowingPrompt(const QString& question, int records) {
    return question + QChar(13) + common::szamszoveg(records) +
           QStringLiteral(" húzás volt eddig !");
}

// nullopt means that the answer is not a number at all; a number that does not fit comes back with
// accepted false. With the limits 1 and 600, both 12.5 and 601 are refused.
std::optional<NarrowingAnswer> readNarrowingAnswer(const QString& answer, int low, int high) {
    if (!common::isNumeric(answer)) {
        return std::nullopt;
    }
    const double value = common::ertek(answer);
    NarrowingAnswer result;
    // An empty archive leads to the limits 1 and 0, between which no number fits.
    result.accepted = value == std::floor(value) && value >= low && value <= high && low <= high;
    // The conversion happens only after the range check, since a double beyond the range of int
    // must not be cast.
    result.value = result.accepted ? static_cast<int>(value) : 0;
    return result;
}

// The weeks are not read or renumbered here, so orbex.old gets the same serials as orbex.arh. When
// there is no archive, the earlier selection stays.
void narrowTeljes(const platform::UserFolder& folder, platform::Desktop& desktop) {
    const QString arh = archivePath(folder);
    if (!platform::fileExists(arh)) {
        return;
    }
    // A copy of a file larger than an archive can be would cost its size on the disk.
    if (QFileInfo(arh).size() > common::archiveFileLimit) {
        platform::refuseTooLarge(desktop, arh);
        return;
    }
    const QString old = selectionPath(folder);
    platform::setNormalAttributes(old);
    if (!platform::copyFileOverwrite(arh, old)) {
        reportFailure(folder, desktop);
    }
}

void narrowElso(const platform::UserFolder& folder, platform::Desktop& desktop) {
    narrowRange(folder, desktop, [&desktop](int n) -> std::optional<std::pair<int, int>> {
        const auto v = ask(
            desktop, QStringLiteral("Kérem adja meg , hogy az első hány húzást válogassam le !"), n,
            1, n);
        if (!v) {
            return std::nullopt;
        }
        return std::make_pair(1, *v);
    });
}

void narrowUtolso(const platform::UserFolder& folder, platform::Desktop& desktop) {
    narrowRange(folder, desktop, [&desktop](int n) -> std::optional<std::pair<int, int>> {
        const auto v = ask(
            desktop, QStringLiteral("Kérem adja meg , hogy az utolsó hány húzást válogassam le !"),
            n, 1, n);
        if (!v) {
            return std::nullopt;
        }
        // Both ends count: for the last 50 of 600 weeks the range is 551 to 600.
        return std::make_pair(n - *v + 1, n);
    });
}

void narrowTolig(const platform::UserFolder& folder, platform::Desktop& desktop) {
    narrowRange(folder, desktop, [&desktop](int n) -> std::optional<std::pair<int, int>> {
        const auto f =
            ask(desktop, QStringLiteral("Kérem adja meg , hogy hányadik húzástól válogassam le !"),
                n, 1, n);
        if (!f) {
            return std::nullopt;
        }
        // The first answer is the lower limit of the second question, so the range cannot run
        // backwards; the same number twice selects a single week.
        const auto t =
            ask(desktop, QStringLiteral("Kérem adja meg , hogy hányadik húzásig válogassam le !"),
                n, *f, n);
        if (!t) {
            return std::nullopt;
        }
        return std::make_pair(*f, *t);
    });
}

// The comparison gives 1 or 0 as the verdict. For weeks 3 to 5 the verdicts are 0, 0, 1, 1, 1, and
// week 6 gets -1, which ends the reading of weeks early.
WriteResult writeRange(const platform::UserFolder& folder, int first, int last) {
    return writeChosen(folder, [first, last](int k) { return k > last ? -1 : (k >= first); });
}

QString tetszolItem(const QString& typed, int archivdb) {
    // Wide enough for any typed number, so that the lowering to the count always applies.
    const double value = std::clamp(common::ertek(typed), -1e9, 1e9);
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    long long s = common::roundHalfEven(value);
    // Only the upper end is limited: with 600 weeks, 700 becomes "0600", while zero and negative
    // numbers are not raised to 1.
    if (s > archivdb) {
        s = archivdb;
    }
    return common::formaz(static_cast<double>(s), QStringLiteral("0000"));
}

// items must be in ascending order, since the pointer never goes back; a number that follows a
// larger one is not written. An empty list chooses no week.
WriteResult writeListed(const platform::UserFolder& folder, const QStringList& items) {
    // A merge of the archive with the ascending list: the pointer passes items below the
    // record's number; past the last item it stands above every record.
    qsizetype next = 0;
    double pointer = items.isEmpty() ? 0 : common::ertek(items.first());
    // next and pointer live outside the function and carry over from week to week. For the items
    // 3, 3 and 7, week 3 is written once, week 4 moves the pointer past the second 3 to 7, and
    // from week 8 on it is infinite and nothing more matches.
    return writeChosen(folder, [&](int k) {
        while (pointer < k) {
            ++next;
            pointer = next < items.size() ? common::ertek(items.at(next))
                                          : std::numeric_limits<double>::infinity();
        }
        return pointer == k ? 1 : 0;
    });
}

QString selectionWriteFailedMessage(const platform::UserFolder& folder) {
    return QStringLiteral("Az %1 nem írható !").arg(folder.shownName(QStringLiteral("orbex.old")));
}

}  // namespace orbex
