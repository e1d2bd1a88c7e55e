/*
 * Tests the archive of weekly draws from the file to the grid and back. Reading an archive or an
 * import file gives weeks of 14 cell texts, seven for the machine draw and then seven for the hand
 * draw. The cell rules decide what may be typed or pasted, checkWeeks turns the rows into record
 * lines or names the first wrong row, and saveArchive writes such lines to orbex.arh and then to
 * orbex.old. Reading and importing let odd values through as text, so checkWeeks is the step that
 * keeps them out of the archive.
 */
#include "statistics/main/core/archive.h"

#include "tests/support/core/drawfiles.h"
#include "tests/support/core/tempprogramfolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using orbex::ArchiveContents;
using orbex::WeekCells;
using testsupport::archiveLine;
using testsupport::TempProgramFolder;

// Fills the cells from index 0 in the order given. The index is not checked, so a list may hold no
// more texts than a week has cells; the callers pass 14.
WeekCells cellsOf(std::initializer_list<const char*> texts) {
    WeekCells cells;
    int c = 0;
    for (const char* text : texts) {
        cells[c++] = QString::fromLatin1(text);
    }
    return cells;
}

// Plain numbers, as readArchive gives them, while kWeek2 has the two-digit form that the cell
// editor stores. checkWeeks has to take both.
const WeekCells kWeek1 =
    cellsOf({"3", "7", "12", "18", "22", "30", "35", "1", "5", "9", "14", "27", "31", "33"});
const WeekCells kWeek2 =
    cellsOf({"01", "02", "03", "04", "05", "06", "07", "01", "02", "03", "04", "05", "06", "07"});

TEST(ArchiveRead, LoadsRecordsAsPlainNumbersAndTellsMissingFromUnreadable) {
    TempProgramFolder dir;
    dir.writeLines("orbex.arh",
                   {archiveLine(1, {3, 7, 12, 18, 22, 30, 35}, {1, 5, 9, 14, 27, 31, 33}),
                    "0002 01 02", archiveLine(3, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7})},
                   true);
    // The short second record still counts as a record and keeps its place. Its second number
    // reads as "2", and the cells it lacks read as "0".
    const ArchiveContents contents = orbex::readArchive(dir.path("orbex.arh"));
    EXPECT_EQ(contents.state, ArchiveContents::State::Loaded);
    EXPECT_EQ(contents.records, 3);
    ASSERT_EQ(contents.weeks.size(), 3u);
    EXPECT_EQ(contents.weeks[0], kWeek1);
    // A damaged record shows what ertek gives.
    EXPECT_EQ(contents.weeks[1][1], "2");
    EXPECT_EQ(contents.weeks[1][2], "0");

    EXPECT_EQ(orbex::readArchive(dir.path("none.arh")).state, ArchiveContents::State::Missing);
    // A folder under the archive's name exists but cannot be read as a file, which separates
    // Unreadable from Missing.
    QDir(dir.path()).mkdir("folder.arh");
    EXPECT_EQ(orbex::readArchive(dir.path("folder.arh")).state, ArchiveContents::State::Unreadable);

    dir.writeFile("empty.arh", "");
    const ArchiveContents empty = orbex::readArchive(dir.path("empty.arh"));
    // An empty file is a loaded archive with no records, not an error. countRecords keeps the same
    // difference: 0 for an empty file, no value for a missing one.
    EXPECT_EQ(empty.state, ArchiveContents::State::Loaded);
    EXPECT_EQ(empty.records, 0);
    EXPECT_EQ(orbex::countRecords(dir.path("orbex.arh")), 3);
    EXPECT_EQ(orbex::countRecords(dir.path("empty.arh")), 0);
    EXPECT_EQ(orbex::countRecords(dir.path("none.arh")), std::nullopt);
}

TEST(ArchiveRead, KeepsTheFirst5000RecordsAndCountsTheRest) {
    TempProgramFolder dir;
    QStringList lines;
    // Two records over the limit: weeks stops at 5000 while records still says 5002, and that is
    // how tooManyWeeks can tell.
    for (int k = 1; k <= 5002; ++k) {
        lines << archiveLine(k, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14});
    }
    dir.writeLines("orbex.arh", lines, true);
    const ArchiveContents contents = orbex::readArchive(dir.path("orbex.arh"));
    EXPECT_EQ(contents.weeks.size(), 5000u);
    EXPECT_EQ(contents.records, 5002);
    EXPECT_TRUE(contents.tooManyWeeks());
}

TEST(ArchiveRead, UtolsoLineDatesRecordsAfter600) {
    EXPECT_EQ(orbex::utolsoLine(0), "Utolsó:   ");
    EXPECT_EQ(orbex::utolsoLine(600), "Utolsó:   ");
    EXPECT_EQ(orbex::utolsoLine(601), "Utolsó:   2011.04.13.  Sze");
    // Each record is one week: 653 is 52 after 601, and 364 days after 2011.04.13 is 2012.04.11.
    // The weekday therefore stays the same up to record 5000.
    EXPECT_EQ(orbex::utolsoLine(653), "Utolsó:   2012.04.11.  Sze");
    EXPECT_TRUE(orbex::utolsoLine(5000).endsWith("  Sze"));
}

TEST(CellEditor, CommitKeyFilterAndPaste) {
    struct Commit {
        const char* typed;
        const char* stored;
    };
    // One digit gets a leading zero and a zero empties the cell. The range is not looked at here:
    // "99" is stored, and checkWeeks refuses numbers above 35 later.
    for (const Commit& c :
         {Commit{"7", "07"}, Commit{"07", "07"}, Commit{"0", ""}, Commit{"00", ""}, Commit{"", ""},
          Commit{"35", "35"}, Commit{"99", "99"}}) {
        EXPECT_EQ(orbex::committedCellText(c.typed), c.stored) << c.typed;
    }

    EXPECT_TRUE(orbex::cellKeyAccepted("", u'5'));
    EXPECT_TRUE(orbex::cellKeyAccepted("1", u'0'));
    // Two digits fill a cell, so a third is refused, while backspace has to pass even then or a
    // full cell could not be corrected.
    EXPECT_FALSE(orbex::cellKeyAccepted("12", u'3'));
    EXPECT_TRUE(orbex::cellKeyAccepted("12", u'\b'));
    EXPECT_TRUE(orbex::cellKeyAccepted("", u'\b'));
    EXPECT_FALSE(orbex::cellKeyAccepted("", u'a'));
    EXPECT_FALSE(orbex::cellKeyAccepted("1", u'-'));
    EXPECT_FALSE(orbex::cellKeyAccepted("1", u'.'));

    EXPECT_TRUE(orbex::cellPasteAccepted("", "12"));
    EXPECT_TRUE(orbex::cellPasteAccepted("1", "2"));
    // The length counts together with what the cell already holds: "1" and "23" would make three
    // digits.
    EXPECT_FALSE(orbex::cellPasteAccepted("1", "23"));
    EXPECT_FALSE(orbex::cellPasteAccepted("", "-5"));
    EXPECT_FALSE(orbex::cellPasteAccepted("", "1.5"));
}

TEST(ArchiveCheck, WritesEveryRowUpToTheLastFilledOne) {
    // As many rows as the archive keeps, with the unused ones empty. The empty rows after the last
    // filled one give no lines and are no fault.
    std::vector<WeekCells> rows(5000);
    rows[0] = kWeek1;
    rows[1] = kWeek2;
    const orbex::ArchiveCheck check = orbex::checkWeeks(rows);
    // Rows are counted from 1, so 0 is free to mean that no row is wrong.
    EXPECT_EQ(check.wrongRow, 0);
    EXPECT_EQ(check.lines, QStringList({"0001 03 07 12 18 22 30 35 01 05 09 14 27 31 33",
                                        "0002 01 02 03 04 05 06 07 01 02 03 04 05 06 07"}));

    EXPECT_TRUE(orbex::checkWeeks(std::vector<WeekCells>(5000)).lines.isEmpty());
    EXPECT_EQ(orbex::checkWeeks(std::vector<WeekCells>(5000)).wrongRow, 0);
    EXPECT_EQ(orbex::wrongRowMessage(2), "Hiba a  2 sorban !");
}

TEST(ArchiveCheck, NamesTheFirstWrongRow) {
    struct Case {
        const char* what;
        // Both positions count from 1, so row 2 is rows[1], and the column is lowered by one to
        // index the cell.
        int row;     // grid row of the fault
        int column;  // 1 to 14
        const char* text;
    };
    const Case cases[] = {
        {"repeated number", 2, 2, "01"},
        {"falling pair", 2, 3, "01"},
        {"above 35", 2, 14, "36"},
        {"zero", 2, 8, "0"},
        {"empty cell", 2, 5, ""},
        {"negative", 2, 1, "-1"},
        {"fraction", 2, 3, "2.5"},
        {"huge", 2, 7, "1E+300"},
        {"machine half not rising", 2, 7, "06"},
    };
    for (const Case& c : cases) {
        std::vector<WeekCells> rows(5000);
        rows[0] = kWeek1;
        rows[1] = kWeek2;
        // One cell of a valid week is replaced, so the fault has a single cause. For "falling
        // pair" row 2 begins 01 02 01 04, and for "machine half not rising" column 7 repeats the
        // 06 of column 6.
        rows[1][c.column - 1] = QString::fromLatin1(c.text);
        const orbex::ArchiveCheck check = orbex::checkWeeks(rows);
        EXPECT_EQ(check.wrongRow, c.row) << c.what;
        // One wrong row leaves no lines at all, not even for the valid row before it, so a partial
        // archive cannot be passed on to saveArchive.
        EXPECT_TRUE(check.lines.isEmpty()) << c.what;
    }

    // An empty row among filled ones is a wrong row, not the end of the archive.
    std::vector<WeekCells> gap(5000);
    gap[0] = kWeek1;
    gap[2] = kWeek2;
    EXPECT_EQ(orbex::checkWeeks(gap).wrongRow, 2);
    // A row with column 1 empty but other cells filled is wrong too.
    std::vector<WeekCells> partial(5000);
    partial[0] = kWeek1;
    partial[1][4] = "12";
    EXPECT_EQ(orbex::checkWeeks(partial).wrongRow, 2);
    // The hand draw may repeat the machine draw: columns 7 and 8 are not compared.
    std::vector<WeekCells> repeat(5000);
    // Column 7 holds 35 and column 8 holds 1. Each half rises by itself, and the fall between them
    // is allowed.
    repeat[0] = cellsOf({"1", "2", "3", "4", "5", "6", "35", "1", "2", "3", "4", "5", "6", "35"});
    EXPECT_EQ(orbex::checkWeeks(repeat).wrongRow, 0);
    // Row 5000 is checked as well.
    std::vector<WeekCells> last(5000);
    last[4999][0] = "1";
    // The filled cell in row 5000 makes the empty rows before it part of the archive, so the first
    // wrong row is row 1. Had the last row been passed over, the result would be 0.
    EXPECT_EQ(orbex::checkWeeks(last).wrongRow, 1);
}

TEST(ArchiveSave, WritesTheArchiveThenItsCopy) {
    TempProgramFolder dir;
    dir.writeLines("orbex.old", {"old"}, true);
    const QStringList lines = {"0001 03 07 12 18 22 30 35 01 05 09 14 27 31 33"};
    EXPECT_EQ(orbex::saveArchive(dir.folder(), lines), orbex::SaveResult::Saved);
    EXPECT_EQ(dir.readFile("orbex.arh"), testsupport::linesBytes(lines, true));
    EXPECT_EQ(dir.readFile("orbex.old"), testsupport::linesBytes(lines, true));

    // orbex.old cannot be replaced: the archive is saved, the failure reported.
    TempProgramFolder blocked;
    // A file cannot take the place of a folder that is not empty, so this makes the second write
    // fail after the first has succeeded.
    QDir(blocked.path()).mkpath("orbex.old/inside");
    EXPECT_EQ(orbex::saveArchive(blocked.folder(), lines), orbex::SaveResult::SelectionFailed);
    EXPECT_EQ(blocked.readFile("orbex.arh"), testsupport::linesBytes(lines, true));

    // orbex.arh cannot be replaced: orbex.old is not touched.
    TempProgramFolder noArchive;
    QDir(noArchive.path()).mkpath("orbex.arh/inside");
    noArchive.writeLines("orbex.old", {"old"}, true);
    EXPECT_EQ(orbex::saveArchive(noArchive.folder(), lines), orbex::SaveResult::ArchiveFailed);
    // The archive is written first and a failure there ends the save, so the earlier copy keeps
    // its content.
    EXPECT_EQ(noArchive.readFile("orbex.old"), testsupport::linesBytes({"old"}, true));
}

TEST(ImportFile, OneLineOrOneNumberALineGiveTheSameWeek) {
    TempProgramFolder dir;
    // The fifteenth number lies beyond the 14 cells and is left out of the week, though the
    // preview still shows the line as it stands in the file.
    dir.writeLines("one.txt", {"3,7,12,18,22,30,35,1,5,9,14,27,31,33,99"});
    QStringList column;
    for (const char* n :
         {"3", "7", "12", "18", "22", "30", "35", "1", "5", "9", "14", "27", "31", "33"}) {
        column << QString::fromLatin1(n);
    }
    dir.writeLines("column.txt", column);
    const auto one = orbex::readImportFile(dir.path("one.txt"));
    const auto many = orbex::readImportFile(dir.path("column.txt"));
    ASSERT_TRUE(one && many);
    EXPECT_EQ(one->cells, kWeek1);
    EXPECT_EQ(many->cells, kWeek1);
    EXPECT_EQ(one->preview, QStringList({"3,7,12,18,22,30,35,1,5,9,14,27,31,33,99"}));
    EXPECT_EQ(many->preview, column);
    // A missing file gives no value, unlike a file with unusable content, which still gives a
    // week.
    EXPECT_EQ(orbex::readImportFile(dir.path("none.txt")), std::nullopt);
}

TEST(ImportFile, ShortAndGarbledFilesFillOnlyWhatTheyHold) {
    TempProgramFolder dir;
    // Quotes and blanks around a number are dropped. Cells without a number stay empty instead of
    // becoming "0", as they do in a short archive record.
    dir.writeLines("short.txt", {"\"5\", 6 ,7"});
    const auto shortFile = orbex::readImportFile(dir.path("short.txt"));
    ASSERT_TRUE(shortFile);
    EXPECT_EQ(shortFile->cells,
              cellsOf({"5", "6", "7", "", "", "", "", "", "", "", "", "", "", ""}));

    QByteArray garbled("1e999,-4,2.5,abc,\x01\x02\xff,123456789012345678901234567890,");
    // The long run of x is one field without a number and reads as "0". It also pushes the final 7
    // past the part of the file that is read, so cell 7 stays empty.
    garbled.append(QByteArray(200000, 'x'));
    garbled.append(",7\r\n");
    dir.writeFile("garbled.txt", garbled);
    const auto week = orbex::readImportFile(dir.path("garbled.txt"));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->cells[0], "");  // no finite number
    EXPECT_EQ(week->cells[1], "-4");
    EXPECT_EQ(week->cells[2], "2.5");
    EXPECT_EQ(week->cells[3], "0");
    EXPECT_EQ(week->cells[4], "0");
    EXPECT_FALSE(week->cells[5].isEmpty());
    EXPECT_EQ(week->cells[6], "0");
    EXPECT_EQ(week->cells[7], "");  // the rest lies past what is read
    ASSERT_EQ(week->preview.size(), 1);
    // The preview is cut to 256 characters and freed of control characters, however long or odd
    // the line in the file is.
    EXPECT_LE(week->preview[0].size(), 256);
    EXPECT_FALSE(week->preview[0].contains(QChar(1)));
    // Every cell the week fills still fails the check, so none of it reaches the archive.
    std::vector<WeekCells> rows(5000);
    rows[0] = week->cells;
    // The first cell is empty because 1e999 is not finite, and that alone makes row 1 wrong.
    EXPECT_EQ(orbex::checkWeeks(rows).wrongRow, 1);
}

}  // namespace
