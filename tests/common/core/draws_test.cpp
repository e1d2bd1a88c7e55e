/*
 * Checks the text form of draws and the files that hold them. A week's line is a serial of four
 * digits followed by seven machine and seven hand numbers; workingDrawLines splits such weeks into
 * lines of a single draw, numbered anew from 1. The first tests work on strings alone, the later
 * ones write files of exact bytes into a temporary folder and read them back. The two readers
 * differ on purposefully similar input: readDrawRecords goes by fields, readWeekFile by lines.
 */
#include "common/core/draws.h"

#include "tests/support/core/drawfiles.h"
#include "tests/support/core/tempprogramfolder.h"

#include <gtest/gtest.h>

namespace {

using namespace common;

// The two draws share no number, so a test that got the wrong half of a week could not pass by
// chance.
const std::array<int, 7> machine1{3, 7, 12, 18, 22, 30, 35};
const std::array<int, 7> hand1{1, 5, 9, 14, 27, 31, 33};

// A shift of 1 gives the numbers back unchanged, because 1 is taken off first; a shift of 3 turns
// 3 into 5. Weeks built with different shifts can thus be told apart.
std::array<int, 7> shifted(const std::array<int, 7>& numbers, int by) {
    std::array<int, 7> out = numbers;
    for (int& n : out) {
        n = n - 1 + by;  // stays within 1 to 35 for the small shifts used here
    }
    return out;
}

TEST(Huzaspar, LayoutOfAWeek) {
    const QString line = huzasparText(1, machine1, hand1);
    EXPECT_EQ(line, "0001 03 07 12 18 22 30 35 01 05 09 14 27 31 33");
    EXPECT_EQ(line.size(), huzasparLength);
    std::array<int, 14> all{};
    std::copy(machine1.begin(), machine1.end(), all.begin());
    std::copy(hand1.begin(), hand1.end(), all.begin() + 7);
    EXPECT_EQ(huzasparText(1, all), line);
    EXPECT_EQ(huzasparNumbers(line), all);
    // Positions count from 1 across both halves, so 8 is the first hand number; 0 and 15 lie
    // outside 1 to 14 and read as 0.
    EXPECT_EQ(huzasparNumber(line, 8), 1);
    EXPECT_EQ(huzasparNumber(line, 0), 0);
    EXPECT_EQ(huzasparNumber(line, 15), 0);
    EXPECT_EQ(huzasparHalf(line, DrawHalf::Machine), "03 07 12 18 22 30 35");
    EXPECT_EQ(huzasparHalf(line, DrawHalf::Hand), "01 05 09 14 27 31 33");
    EXPECT_EQ(huzasparRenumbered(line, 12), "0012 03 07 12 18 22 30 35 01 05 09 14 27 31 33");
    // Four digits are the least width of the serial, not a limit: 10000 keeps its fifth digit,
    // which makes the line one character longer than huzasparLength.
    EXPECT_EQ(huzasparText(10000, all).left(5), "10000");
}

// The expected values fit fields of three characters, a blank and two digits, starting at 4 + 3(i
// - 1), with blanks skipped in reading. " 3 " gives 3, " x7" stops at the x and gives 0, and "1 2"
// gives 12.
TEST(Huzaspar, ADamagedLineReadsWhatErtekGives) {
    const QString line = QStringLiteral("0001 3  x71 2");
    EXPECT_EQ(huzasparNumber(line, 1), 3);
    EXPECT_EQ(huzasparNumber(line, 2), 0);
    EXPECT_EQ(huzasparNumber(line, 3), 12);
    EXPECT_EQ(huzasparNumber(line, 4), 0);  // past the end
    // A line that breaks off gives as much of a half as it has, and an empty text for a half it
    // never reaches.
    EXPECT_EQ(huzasparHalf(QStringLiteral("0001 03"), DrawHalf::Machine), "03");
    EXPECT_EQ(huzasparHalf(QStringLiteral("0001 03"), DrawHalf::Hand), "");
}

TEST(Huzassor, LayoutAndReading) {
    const QString line = huzassorText(1, machine1);
    EXPECT_EQ(line, "0001 03 07 12 18 22 30 35");
    EXPECT_EQ(line.size(), huzassorLength);
    EXPECT_EQ(huzassorText(1, QStringLiteral("03 07 12 18 22 30 35")), line);
    const Huzas h = readHuzassor(line);
    EXPECT_EQ(h.serialText, "0001");
    EXPECT_EQ(h.serial, 1);
    EXPECT_EQ(h.numbers, machine1);
    EXPECT_EQ(huzassorNumber(line, 7), 35);
    EXPECT_EQ(huzassorNumber(line, 8), 0);
    // An empty line is no error: it reads as serial 0 and seven zeros.
    const Huzas empty = readHuzassor(QString());
    EXPECT_EQ(empty.serialText, "");
    EXPECT_EQ(empty.serial, 0);
    EXPECT_EQ(empty.numbers, (std::array<int, 7>{}));
}

// With both kinds, week k becomes serials 2k - 1 and 2k, machine draw first; with one kind, week k
// simply becomes serial k.
TEST(WorkingDraws, EachDrawKindNumbersTheSingleDrawsFromOne) {
    QStringList weeks;
    for (int k = 1; k <= 3; ++k) {
        weeks << huzasparText(k, shifted(machine1, k), shifted(hand1, k));
    }
    const QStringList both = workingDrawLines(weeks, Huzasfajta::Both);
    ASSERT_EQ(both.size(), 6);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(both[s - 1].left(4), QStringLiteral("%1").arg(s, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(both[s - 1].size(), huzassorLength);
    }
    // Serial 0004 is week 2's hand draw; odd serials are machine draws.
    EXPECT_EQ(both[3], huzassorText(4, shifted(hand1, 2)));
    EXPECT_EQ(both[2], huzassorText(3, shifted(machine1, 2)));

    const QStringList machine = workingDrawLines(weeks, Huzasfajta::Machine);
    const QStringList hand = workingDrawLines(weeks, Huzasfajta::Hand);
    ASSERT_EQ(machine.size(), 3);
    ASSERT_EQ(hand.size(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(machine[k - 1], huzassorText(k, shifted(machine1, k)));
        EXPECT_EQ(hand[k - 1], huzassorText(k, shifted(hand1, k)));
    }
}

// The archive's serials are 107, 114, 121 and 128, the renumbered ones 1 to 4, yet the results
// must be equal: a single draw's serial comes from its place in the list.
TEST(WorkingDraws, TheSerialsOfTheSelectionPlayNoPart) {
    QStringList archive;
    QStringList renumbered;
    for (int k = 1; k <= 4; ++k) {
        archive << huzasparText(100 + 7 * k, shifted(machine1, k), shifted(hand1, k));
        renumbered << huzasparRenumbered(archive.back(), k);
    }
    for (auto kind : {Huzasfajta::Both, Huzasfajta::Machine, Huzasfajta::Hand}) {
        EXPECT_EQ(workingDrawLines(archive, kind), workingDrawLines(renumbered, kind));
    }
}

// An empty week still yields its two lines, each a serial and a blank, so the weeks after it keep
// the serials they would have had.
TEST(WorkingDraws, ShortAndEmptyLinesKeepTheirPlace) {
    const QStringList lines = workingDrawLines({QString()}, Huzasfajta::Both);
    EXPECT_EQ(lines, (QStringList{"0001 ", "0002 "}));
    EXPECT_TRUE(workingDrawLines({}, Huzasfajta::Both).isEmpty());
}

TEST(WorkingDraws, AtMost9999SingleDrawsTheOldestWeekLeftOut) {
    QStringList weeks;
    for (int k = 1; k <= 5000; ++k) {
        weeks << huzasparText(k, shifted(machine1, k % 2 + 1), shifted(hand1, k % 3 + 1));
    }
    // Gives the newest week shifts 1 and 2, which the checks of the last lines below rely on; the
    // loop had given its hand half shift 5000 % 3 + 1 = 3.
    weeks.back() = huzasparText(5000, shifted(machine1, 1), shifted(hand1, 2));

    const QStringList both = workingDrawLines(weeks, Huzasfajta::Both);
    // 5000 weeks would make 10000 draws, one above the limit. Weeks are dropped whole and from the
    // front, so 4999 remain, 9998 draws, and the first line comes from weeks[1].
    ASSERT_EQ(both.size(), 9998);  // 4999 whole weeks: week 1 is left out
    EXPECT_EQ(both.front(), huzassorText(1, huzasparHalf(weeks[1], DrawHalf::Machine)));
    EXPECT_EQ(both.back(), huzassorText(9998, shifted(hand1, 2)));
    for (const QString& line : both) {
        EXPECT_EQ(line.size(), huzassorLength);
    }

    // One kind alone makes 5000 draws, within the limit, so week 1 stays.
    const QStringList machine = workingDrawLines(weeks, Huzasfajta::Machine);
    ASSERT_EQ(machine.size(), 5000);
    EXPECT_EQ(machine.back(), huzassorText(5000, shifted(machine1, 1)));

    // A caller that sets its own limit.
    const QStringList three = workingDrawLines(weeks.mid(0, 4), Huzasfajta::Hand, 3);
    // Four weeks against a limit of 3: the oldest goes and week 2 becomes serial 1.
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three.front(), huzassorText(1, huzasparHalf(weeks[1], DrawHalf::Hand)));
}

}  // namespace

namespace {

using testsupport::TempProgramFolder;

// The reader takes a record before it looks for the end, so an empty file gives one empty record,
// and an empty last line gives one too. The list starts with "stale" to show that old content is
// replaced, also when the file is missing.
TEST(DrawRecords, ReadFirstTestTheEndAfterTheRecord) {
    TempProgramFolder folder;
    struct Case {
        const char* bytes;
        QStringList records;
    };
    const Case cases[] = {
        {"", {""}},
        {"\"0001 03\"\r\n", {"0001 03"}},
        {"\"0001 03\"\r\n\"0002 04\"", {"0001 03", "0002 04"}},
        {"\"0001 03\"\r\n\r\n", {"0001 03", ""}},
        // A comma ends a field, so the rest of such a line is the next record.
        {"0001 03,7\r\n", {"0001 03", "7"}},
    };
    for (const Case& c : cases) {
        folder.writeFile("orbex.txt", QByteArray(c.bytes));
        QStringList records{"stale"};
        EXPECT_TRUE(readDrawRecords(folder.path("orbex.txt"), records)) << c.bytes;
        EXPECT_EQ(records, c.records) << c.bytes;
    }
    QStringList records{"stale"};
    EXPECT_FALSE(readDrawRecords(folder.path("missing.txt"), records));
    EXPECT_TRUE(records.isEmpty());
}

TEST(WeekFile, EveryLineIsAWeekAndNoneIsLostOrMoved) {
    TempProgramFolder folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList weeks;
        std::vector<int> damaged;
    };
    // Damaged lines are counted from 1. An unclosed quote spoils only its own line and does not
    // swallow the next. An empty line between weeks stays as an empty week, so later weeks keep
    // their place, while empty lines at the end are dropped. Text after a comma is left out here,
    // where readDrawRecords would make it a record.
    const Case cases[] = {
        {"empty file", "", {}, {}},
        {"weeks", "\"0001 03\"\r\n\"0002 04\"", {"0001 03", "0002 04"}, {}},
        {"trailing empty lines", "\"0001 03\"\r\n\r\n  \r\n\n", {"0001 03"}, {}},
        {"empty line inside", "\"0001 03\"\r\n\r\n\"0003 05\"\r\n", {"0001 03", "", "0003 05"}, {}},
        {"unclosed quote",
         "\"0001 03\"\r\n\"0002 04\r\n\"0003 05\"\r\n\"0004 0",
         {"0001 03", "0002 04", "0003 05", "0004 0"},
         {2, 4}},
        {"lone quote at the end", "\"0001 03\"\r\n\"\r\n", {"0001 03"}, {}},
        {"comma inside a line", "0001 03,7\r\n\"0002 04\"\r\n", {"0001 03", "0002 04"}, {}},
        {"end-of-file mark", "\"0001 03\"\r\n\"0002 04\"\r\n\x1A", {"0001 03", "0002 04"}, {}},
        {"end-of-file mark alone", "\x1A", {}, {}},
    };
    for (const Case& c : cases) {
        folder.writeFile("orbex.arh", c.bytes);
        const std::optional<WeekFile> file = readWeekFile(folder.path("orbex.arh"));
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(file->weeks, c.weeks) << c.name;
        EXPECT_EQ(file->damagedLines, c.damaged) << c.name;
    }
    // Only the missing file gives no result; the empty file above gives one with no weeks.
    EXPECT_FALSE(readWeekFile(folder.path("missing.arh")));
}

TEST(DrawRecords, AQuotedWeekComesBackWithItsZerosAndBlanks) {
    TempProgramFolder folder;
    const QString week = huzasparText(7, machine1, hand1);
    const QStringList weeks{week, huzasparRenumbered(week, 8)};
    folder.writeLines("orbex.old", weeks, true);
    // A week is 46 characters, 4 + 14 * 3, and two quotes and the two-byte line end make 50.
    EXPECT_EQ(folder.readFile("orbex.old").size(), 2 * 50);
    QStringList records;
    ASSERT_TRUE(readDrawRecords(folder.path("orbex.old"), records));
    EXPECT_EQ(records, weeks);

    const QStringList draws = workingDrawLines(records, Huzasfajta::Both);
    folder.writeLines("orbex.txt", draws, true);
    // Two weeks give four single draws of 4 + 7 * 3 = 25 characters, 29 bytes each with quotes and
    // line end.
    EXPECT_EQ(folder.readFile("orbex.txt").size(), 4 * 29);
    ASSERT_TRUE(readDrawRecords(folder.path("orbex.txt"), records));
    EXPECT_EQ(records, draws);
    // The week's own serial 7 is gone: its machine draw is the first line and so has serial 1.
    EXPECT_EQ(records[0], testsupport::drawLine(1, {3, 7, 12, 18, 22, 30, 35}));
}

}  // namespace
