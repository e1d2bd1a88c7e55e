#pragma once

#include "platform/core/files.h"

namespace platform {
class Desktop;
}

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The draw archive orbex.arh as the archive editor sees it: week rows of 14 cell texts.
namespace orbex {

// Week rows of the editor's grid, and so the most weeks orbex.arh may hold.
constexpr int archiveWeeks = 5000;

// One grid row: columns 1 to 7 the machine draw, 8 to 14 the hand draw (index 0 is column 1).
using WeekCells = std::array<QString, 14>;

// --- loading --------------------------------------------------------------------------------

struct ArchiveContents {
    enum class State {
        Missing,     // no orbex.arh: the first use
        Loaded,      // read to its end
        Unreadable,  // it exists but cannot be opened or read
        TooLarge,    // far larger than an archive can be: refused unread
    };
    State state = State::Missing;
    // The first archiveWeeks records as cell texts: ertek of each number's three characters,
    // written without leading zeros ("7"; a damaged record shows what ertek gives, "0").
    std::vector<WeekCells> weeks;
    // The lines of the file that hold a damaged week (common::readWeekFile).
    std::vector<int> damagedLines;
    // Every record of the file, those past archiveWeeks included; empty records at the end of
    // the file are not counted.
    int records = 0;

    bool tooManyWeeks() const { return records > archiveWeeks; }
};

ArchiveContents readArchive(const QString& path);

// The weeks of a week file (common::readWeekFile; 0 for an empty file); nullopt when the file
// cannot be opened or is larger than an archive can be (tooLarge then says so).
std::optional<int> countRecords(const QString& path, bool* tooLarge = nullptr);

// The message that names the damaged lines of a week file: "A(z) <path> file 20. sora sérült !";
// several lines are listed ("20., 31. sora"), the first ten of them.
QString damagedWeeksMessage(const QString& path, const std::vector<int>& damagedLines);
// Says it once, with the critical icon and the title "Kesmar-Soft/2010"; nothing when no line
// is damaged.
void reportDamagedWeeks(platform::Desktop& desktop, const QString& path,
                        const std::vector<int>& damagedLines);

// The "Utolsó: " line: record 600 is the week of Wednesday 6 April 2011 and each further record
// is seven days later; 600 records or fewer show no date.
QString utolsoLine(int records);

// --- the cell editor ------------------------------------------------------------------------

// What a commit writes into the edited cell: formaz(ertek(text), "00"), and "" for "00".
QString committedCellText(const QString& editorText);

// The key filter for a character typed into an editor holding text: Backspace always passes;
// with two characters in the editor nothing else does; otherwise only the digits.
bool cellKeyAccepted(const QString& editorText, QChar character);

// A paste into an editor holding text passes when each of its characters would have passed
// typed one after the other.
bool cellPasteAccepted(const QString& editorText, const QString& pasted);

// The number a cell stands for, as every reader of a cell takes it.
double cellNumber(const QString& text);

// --- saving ---------------------------------------------------------------------------------

struct ArchiveCheck {
    int wrongRow = 0;   // the first wrong row (grid row, from 1); 0 when every row is right
    QStringList lines;  // the huzaspar lines to write when wrongRow is 0
};

// Checks rows 1 to the last row that holds any non-empty cell (rows[0] is grid row 1): every
// cell must be a whole number from 1 to 35 and each half must rise strictly. Line k of the
// result is row k with serial k.
ArchiveCheck checkWeeks(const std::vector<WeekCells>& rows);

// "Hiba a  2 sorban !"
QString wrongRowMessage(int row);

enum class SaveResult { Saved, ArchiveFailed, SelectionFailed };

// Rewrites orbex.arh with the lines (complete or not at all), then copies it onto orbex.old the
// same safe way. orbex.old is touched only after orbex.arh was saved.
SaveResult saveArchive(const platform::UserFolder& folder, const QStringList& lines);

// --- the import file ------------------------------------------------------------------------

struct ImportedWeek {
    QStringList preview;  // the file's lines, for the preview list
    WeekCells cells;      // its first 14 fields as numbers; "" where the file has none left
};

// Reads the import file defensively: only its first bytes, preview lines cut to a sane length,
// control characters shown as '?', a field that is no finite number gives an empty cell.
// nullopt when the file cannot be opened.
std::optional<ImportedWeek> readImportFile(const QString& path);

// The fixed import path c:\temp\tele888.txt on this system.
QString importFilePath();

}  // namespace orbex
