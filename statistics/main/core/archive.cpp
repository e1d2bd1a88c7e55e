/*
 * Loads the weekly archive into rows of 14 text cells, checks edited rows and writes them back,
 * and reads a one-week import file. Cells stay text until checkWeeks turns them into numbers; the
 * lines it builds are in the form saveArchive takes. Input helpers limit what an editor cell
 * accepts while it is typed or pasted, but the full test of a row is left to checkWeeks.
 */
#include "statistics/main/core/archive.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "platform/core/clock.h"
#include "platform/core/desktop.h"
#include "platform/core/textfile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>

namespace orbex {

namespace {

// Dated weeks start after this record.
constexpr int kDatedFrom = 600;

// The import file is a one-week file; what lies beyond these limits is not a week.
constexpr qint64 kImportBytes = 64 * 1024;
constexpr int kPreviewLines = 1000;
constexpr int kPreviewChars = 256;

// Weekday names indexed Sunday = 1.
constexpr const char* napnevek[8] = {"", "V", "H", "K", "Sze", "Cs", "P", "Szo"};

// A fraction such as 12.5 fails the floor test, and NaN fails every comparison.
bool isWholeDrawNumber(double value) {
    return value >= 1 && value <= 35 && value == std::floor(value);
}

// Cuts first and then replaces control characters, tabs included, with question marks, so each one
// still takes one place in the preview.
QString previewLine(const QString& line) {
    QString shown = line.left(kPreviewChars);
    for (QChar& ch : shown) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
            ch = u'?';
        }
    }
    return shown;
}

}  // namespace

ArchiveContents readArchive(const QString& path) {
    ArchiveContents contents;
    // Anything by that name counts: a folder called orbex.arh is an archive that cannot be read.
    if (!QFileInfo::exists(path)) {
        return contents;
    }
    bool tooLarge = false;
    const std::optional<common::WeekFile> file = common::readWeekFile(path, &tooLarge);
    if (!file) {
        contents.state =
            tooLarge ? ArchiveContents::State::TooLarge : ArchiveContents::State::Unreadable;
        return contents;
    }
    contents.state = ArchiveContents::State::Loaded;
    const QStringList& records = file->weeks;
    contents.damagedLines = file->damagedLines;
    contents.records = static_cast<int>(std::min<qsizetype>(records.size(), INT_MAX));
    // records keeps the full count found in the file, while weeks holds at most archiveWeeks rows,
    // so the two may differ.
    const int loaded = std::min(contents.records, archiveWeeks);
    contents.weeks.reserve(static_cast<std::size_t>(loaded));
    for (int i = 0; i < loaded; ++i) {
        WeekCells cells;
        for (int j = 1; j <= 14; ++j) {
            // Cell j is three characters wide and starts at 5 + 3 * (j - 1): the second at 8, the
            // last at 44. Going through a number and back gives the text one common form.
            cells[j - 1] =
                common::szamtext(common::ertek(common::mid(records[i], 5 + 3 * (j - 1), 3)));
        }
        contents.weeks.push_back(std::move(cells));
    }
    return contents;
}

std::optional<int> countRecords(const QString& path, bool* tooLarge) {
    const std::optional<common::WeekFile> file = common::readWeekFile(path, tooLarge);
    if (!file) {
        return std::nullopt;
    }
    return static_cast<int>(std::min<qsizetype>(file->weeks.size(), INT_MAX));
}

QString damagedWeeksMessage(const QString& path, const std::vector<int>& damagedLines) {
    constexpr std::size_t kListed = 10;
    QStringList numbers;
    // Twelve damaged lines give the first ten numbers followed by "...", which keeps the message
    // box small.
    for (std::size_t i = 0; i < damagedLines.size() && i < kListed; ++i) {
        numbers.append(QString::number(damagedLines[i]) + u'.');
    }
    if (damagedLines.size() > kListed) {
        numbers.append(QStringLiteral("..."));
    }
    return QStringLiteral("A(z) ") + QDir::toNativeSeparators(path) + QStringLiteral(" file ") +
           numbers.join(QStringLiteral(", ")) + QStringLiteral(" sora sérült !");
}

void reportDamagedWeeks(platform::Desktop& desktop, const QString& path,
                        const std::vector<int>& damagedLines) {
    if (damagedLines.empty()) {
        return;
    }
    desktop.messageBox(damagedWeeksMessage(path, damagedLines), platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok, QStringLiteral("Kesmar-Soft/2010"));
}

QString utolsoLine(int records) {
    QString dated;
    if (records > kDatedFrom) {
        // Record 601 falls seven days after the base date and record 602 fourteen. Up to record
        // 600 the line carries no date.
        const QDate d = QDate(2011, 4, 6).addDays(7LL * (records - kDatedFrom));
        dated = d.toString(QStringLiteral("yyyy.MM.dd.")) + QStringLiteral("  ") +
                QString::fromLatin1(napnevek[platform::weekdaySundayFirst(d)]);
    }
    return QStringLiteral("Utolsó: ") + QStringLiteral("  ") + dated;
}

QString committedCellText(const QString& editorText) {
    // A typed 7 becomes 07. Zero comes out as 00 and is stored as an empty cell, which checkWeeks
    // does not take for a number.
    const QString text = common::formaz(common::ertek(editorText), QStringLiteral("00"));
    return text == QLatin1String("00") ? QString() : text;
}

bool cellKeyAccepted(const QString& editorText, QChar character) {
    // Backspace is tested before the length, otherwise a cell with two digits could not be
    // corrected.
    if (character == u'\b') {
        return true;
    }
    if (editorText.size() == 2) {
        return false;
    }
    return character >= u'0' && character <= u'9';
}

bool cellPasteAccepted(const QString& editorText, const QString& pasted) {
    // Plays the pasted text as single keys, so the two-digit limit holds: a cell with 1 takes 2
    // but not 23. Backspace is excluded because it is accepted as a key but is not text.
    QString text = editorText;
    for (const QChar ch : pasted) {
        if (ch == u'\b' || !cellKeyAccepted(text, ch)) {
            return false;
        }
        text += ch;
    }
    return true;
}

double cellNumber(const QString& text) {
    return common::ertek(text);
}

ArchiveCheck checkWeeks(const std::vector<WeekCells>& rows) {
    ArchiveCheck check;
    const int count = std::min<int>(static_cast<int>(rows.size()), archiveWeeks);
    int last = 0;
    // Searches upwards for the last row with any content. Empty rows after it are ignored, while
    // an empty row before it is wrong.
    for (int r = count; r >= 1 && last == 0; --r) {
        const WeekCells& cells = rows[r - 1];
        if (std::any_of(cells.begin(), cells.end(),
                        [](const QString& text) { return !text.isEmpty(); })) {
            last = r;
        }
    }
    for (int r = 1; r <= last; ++r) {
        std::array<int, 14> numbers{};
        bool right = true;
        for (int c = 0; c < 14 && right; ++c) {
            const QString& text = rows[r - 1][c];
            const double value = cellNumber(text);
            right = !text.isEmpty() && isWholeDrawNumber(value);
            numbers[c] = right ? static_cast<int>(value) : 0;
            // Each half rises on its own; column 8 may repeat the machine draw.
            if (right && c != 0 && c != 7) {
                // An equal number fails as well: 3, 9, 9 makes the row wrong at the third cell.
                // Columns 0 and 7 each begin a half and have no predecessor to exceed.
                right = numbers[c] > numbers[c - 1];
            }
        }
        if (!right) {
            check.wrongRow = r;
            // The lines of the good rows before it are dropped, so a failed check never hands over
            // a partial archive.
            check.lines.clear();
            return check;
        }
        check.lines.append(common::huzasparText(r, numbers));
    }
    return check;
}

QString wrongRowMessage(int row) {
    return QStringLiteral("Hiba a ") + common::szamszoveg(row) + QStringLiteral(" sorban !");
}

SaveResult saveArchive(const platform::UserFolder& folder, const QStringList& lines) {
    const QString arh = folder.programFile(QStringLiteral("orbex.arh"));
    // Resets the attributes first, since a read-only file could not be replaced.
    platform::setNormalAttributes(arh);
    platform::TextWriter writer(arh);
    for (const QString& line : lines) {
        writer.writeQuoted(line);
    }
    if (!writer.commit()) {
        return SaveResult::ArchiveFailed;
    }
    const QString old = folder.programFile(QStringLiteral("orbex.old"));
    platform::setNormalAttributes(old);
    // The copy is made only after the commit, so it has the new content. If it fails, orbex.arh is
    // already written and only orbex.old is missing the change.
    if (!platform::copyFileOverwrite(arh, old)) {
        return SaveResult::SelectionFailed;
    }
    return SaveResult::Saved;
}

std::optional<ImportedWeek> readImportFile(const QString& path) {
    platform::TextReader lines;
    if (!lines.open(path, kImportBytes)) {
        return std::nullopt;
    }
    ImportedWeek week;
    QString line;
    // The size is tested before reading, so nothing past the preview limit is fetched.
    while (week.preview.size() < kPreviewLines && lines.readLine(line)) {
        week.preview.append(previewLine(line));
    }

    // A second reader starts again from the top, because the preview needs whole lines and the
    // cells need single fields.
    platform::TextReader fields;
    if (!fields.open(path, kImportBytes)) {
        return std::nullopt;
    }
    QString field;
    for (QString& cell : week.cells) {
        if (!fields.readField(field)) {
            break;  // fewer than 14 numbers: the rest stay empty
        }
        const common::ErtekResult number = common::ertekChecked(field);
        // A number that overflows leaves its own cell empty; the fields after it still go to their
        // own cells.
        if (!number.overflow && std::isfinite(number.value)) {
            cell = common::szamtext(number.value);
        }
    }
    return week;
}

QString importFilePath() {
    return platform::tempFile(QStringLiteral("tele888.txt"));
}

}  // namespace orbex
