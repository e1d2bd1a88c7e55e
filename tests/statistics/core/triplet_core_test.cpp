/*
 * Checks the triplet statistics, from the numbering of the 6545 triplets of 1 to 35 up to the rows
 * and grid counts made from them. The store holds one fixed-length record per triplet at its
 * ordinal: two digits of count, then four of the last counted draw's serial. Store and query tests
 * therefore rest on the ordinals being right. They work in a temporary folder, where the store is
 * regenerated before archive lines are counted into it or single records are put. The search,
 * subset and grid tests need no store and run on lists built in memory.
 */
#include "platform/core/recordfile.h"
#include "statistics/triplets/core/gridcount.h"
#include "statistics/triplets/core/queries.h"
#include "statistics/triplets/core/ranking.h"
#include "statistics/triplets/core/searches.h"
#include "statistics/triplets/core/store.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/tempprogramfolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using namespace orbex;
using testsupport::archiveLine;
using testsupport::drawLine;

// --- ranking ------------------------------------------------------------------------------

TEST(TripletRanking, KombinValues) {
    // A k above n, or a negative n, is a valid question with the answer 0 and not a failure.
    // Choosing nothing gives 1, even for n = 0.
    const struct {
        int n, k;
        qint32 value;
    } cases[] = {{35, 3, 6545}, {34, 3, 5984}, {33, 2, 528}, {32, 1, 32},
                 {31, 2, 465},  {5, 5, 1},     {0, 0, 1},    {2, 3, 0},
                 {0, 1, 0},     {-3, 1, 0},    {35, 0, 1},   {35, 35, 1}};
    for (const auto& c : cases) {
        // No result can be -1, so a call that returned true without setting the value would be
        // noticed.
        qint32 kombinertek = -1;
        EXPECT_TRUE(kombin(c.n, c.k, kombinertek));
        EXPECT_EQ(kombinertek, c.value) << c.n << " " << c.k;
    }
}

// A failing call still writes its output: the 7 put in beforehand becomes 0, so a caller never
// goes on with an old number.
TEST(TripletRanking, KombinOutOfRangeFailsWithZero) {
    qint32 kombinertek = 7;
    EXPECT_FALSE(kombin(40000, 1, kombinertek));
    EXPECT_EQ(kombinertek, 0);
}

// Ordinals start at 1 and go up with the last number fastest. The triplets 1,2,3 to 1,2,35 take 1
// to 33, so 1,3,4 is 34. C(34,2) = 561 triplets begin with 1, which puts 2,3,4 at 562.
TEST(TripletRanking, OrdinalsAndTexts) {
    const struct {
        int a, b, c;
        qint32 ordinal;
        const char* text;
    } cases[] = {{1, 2, 3, 1, "010203"},      {1, 2, 35, 33, "010235"}, {1, 3, 4, 34, "010304"},
                 {2, 3, 4, 562, "020304"},    {2, 4, 6, 595, "020406"}, {5, 12, 20, 2217, "051220"},
                 {33, 34, 35, 6545, "333435"}};
    for (const auto& c : cases) {
        EXPECT_EQ(tripletOrdinal(c.a, c.b, c.c), c.ordinal);
        // The text starts filled, so triadkeres has to replace it and not append to it.
        QString text = "old";
        ASSERT_TRUE(triadkeres(c.ordinal, text)) << c.ordinal;
        EXPECT_EQ(text, QString(c.text));
    }
}

// The loops visit the triplets in ordinal order, so a running counter is the expected ordinal.
// Ending at tripletCount shows that the numbering has neither a gap nor a repeat.
TEST(TripletRanking, TriadkeresRoundTripsEveryOrdinal) {
    qint32 expected = 0;
    for (int a = 1; a <= 33; ++a) {
        for (int b = a + 1; b <= 34; ++b) {
            for (int c = b + 1; c <= 35; ++c) {
                ++expected;
                // ASSERT ends the test at the first wrong ordinal; EXPECT could report thousands
                // of them.
                ASSERT_EQ(tripletOrdinal(a, b, c), expected);
                QString text;
                ASSERT_TRUE(triadkeres(expected, text));
                ASSERT_EQ(text, tripletText(a, b, c)) << expected;
            }
        }
    }
    EXPECT_EQ(expected, tripletCount);
}

// 0 and 6546 are the nearest ordinals outside the valid range. Unlike kombin, which sets its
// output to 0 on failure, triadkeres leaves the text as it was.
TEST(TripletRanking, TriadkeresOutsideLeavesText) {
    for (qint32 ordinal : {0, 6546, -5}) {
        QString text = "keep";
        EXPECT_FALSE(triadkeres(ordinal, text));
        EXPECT_EQ(text, "keep");
    }
}

// --- store --------------------------------------------------------------------------------

class TripletStore : public ::testing::Test {
  protected:
    // Opens the store anew for each read, so the text comes from what an earlier step wrote to the
    // file. The record number is the triplet's ordinal.
    QString record(int r) {
        platform::RecordFile file(tripletStorePath(temp.folder()), tripletRecordLength);
        QString text;
        file.get(r, text);
        return text;
    }
    // Counts in memory and writes the bytes back, without touching het.txt; the caller passes the
    // last counted week itself. The result is empty when no line was newer than that week.
    std::optional<int> fill(const QStringList& lines, int counted = 0) {
        QByteArray store = temp.readFile("orbex3.txt");
        auto last = countArchiveLines(store, lines, counted);
        temp.writeFile("orbex3.txt", store);
        return last;
    }
    testsupport::TempProgramFolder temp;
};

TEST_F(TripletStore, RegenerationWritesEmptyRecordsAndDeletesWeek) {
    // The old file is longer than a new store and filled with other bytes, so a leftover tail or
    // an unwritten record would show.
    temp.writeFile("orbex3.txt", QByteArray(100000, 'x'));
    temp.writeFile("het.txt", "12\r\n");
    EXPECT_EQ(regenerateTripletStore(temp.folder()), Regeneration::Written);
    const QByteArray bytes = temp.readFile("orbex3.txt");
    // 6545 records of 8 bytes: two for the length of the text, low byte first, and six for the
    // text.
    ASSERT_EQ(bytes.size(), 52360);
    for (int r = 0; r < 6545; ++r) {
        // The literal is split so that the zeros of the text are not read as more digits of the
        // hex escape. The explicit length is needed because the bytes contain a zero byte.
        ASSERT_EQ(bytes.mid(r * 8, 8), QByteArray("\x06\x00"
                                                  "000000",
                                                  8))
            << r;
    }
    // The counted week has to go together with the old counts. If it stayed, the next fill would
    // skip the weeks up to it although the new store holds none of their draws.
    EXPECT_FALSE(temp.exists("het.txt"));
    EXPECT_FALSE(readCountedWeek(temp.folder()).has_value());
}

// Week 1 gives its machine draw the serial 1 and its hand draw the serial 2. The triplet 1,2,3 is
// in both, so its record is count 02 and last serial 0002. Ordinal 5 is 1,2,7, in the machine draw
// alone, and ordinal 6 is 1,2,8, in the hand draw alone.
TEST_F(TripletStore, FillCountsBothDrawsWithTheirSerials) {
    regenerateTripletStore(temp.folder());
    const QStringList archive = {archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8})};
    EXPECT_EQ(fill(archive), std::optional<int>(1));
    EXPECT_EQ(record(1), "020002");
    EXPECT_EQ(record(5), "010001");
    EXPECT_EQ(record(6), "010002");
    // 7 and 8 came in different draws of the week, and the two draws are not mixed into one set.
    EXPECT_EQ(record(tripletOrdinal(3, 7, 8)), "000000");
    // Nothing newer than the counted week: nothing changes.
    EXPECT_FALSE(fill(archive, 1).has_value());
    EXPECT_EQ(record(1), "020002");
}

TEST_F(TripletStore, FillWritesStoreAndWeekTogether) {
    regenerateTripletStore(temp.folder());
    const QStringList archive = {archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8})};
    // Unlike the fixture's fill, this reads and writes the folder itself and also stores the last
    // counted week in het.txt.
    FillResult result = fillTripletStore(temp.folder(), archive, 0);
    EXPECT_EQ(result.outcome, FillOutcome::Counted);
    EXPECT_EQ(result.lastWeek, 1);
    EXPECT_EQ(record(1), "020002");
    EXPECT_EQ(temp.readFile("het.txt"), "1\r\n");
    EXPECT_EQ(readCountedWeek(temp.folder()), std::optional<int>(1));
    const QByteArray counted = temp.readFile("orbex3.txt");
    // Passing week 1 as already counted is what keeps the same draws from being added a second
    // time.
    EXPECT_EQ(fillTripletStore(temp.folder(), archive, 1).outcome, FillOutcome::NothingNew);
    EXPECT_EQ(temp.readFile("orbex3.txt"), counted);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files),
              QStringList({"het.txt", "orbex3.txt"}));  // no temporary file left behind
}

TEST_F(TripletStore, DamagedSerialsAreNotCounted) {
    regenerateTripletStore(temp.folder());
    // A serial that is no whole number from 1 to 5000 is a damaged line: neither counted nor
    // taken as the last week, so the weeks after it are still counted next time.
    const QString numbers = archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}).mid(4);
    // The numbers are a line without its four-character serial, so other serials can be put in
    // front. Both draws of each line are 1 to 7; the two good weeks make four draws, and the hand
    // draw of week 2 has serial 4, hence 040004 for 1,2,3.
    QStringList lines = {"0001" + numbers, "1E99" + numbers, "12.5" + numbers,
                         "6000" + numbers, "-3  " + numbers, "0002" + numbers};
    EXPECT_EQ(fill(lines), std::optional<int>(2));
    EXPECT_EQ(record(1), "040004");
    for (const char* serial : {"1E99", "12.5", "6000", "0000", "abcd", "5000"}) {
        // 5000 is the last week accepted, and 0000 lies just below the range.
        EXPECT_EQ(archiveWeek(serial + numbers).has_value(), QString(serial) == "5000") << serial;
    }
}

// A record changes as a whole or not at all. When the count would become 100, the serial stays at
// 0004 too, although 9999 would still fit.
TEST_F(TripletStore, RecordsThatWouldOverflowKeepTheirText) {
    regenerateTripletStore(temp.folder());
    {
        // The inner scope ends this RecordFile before fill reads the whole file.
        platform::RecordFile file(tripletStorePath(temp.folder()), tripletRecordLength);
        file.put(1, "990004");
    }
    fill({archiveLine(5000, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8})});
    EXPECT_EQ(record(1), "990004");  // count 100 does not fit
    EXPECT_EQ(record(5), "019999");  // machine draw, serial 9999
    EXPECT_EQ(record(6), "000000");  // hand draw, serial 10000 does not fit
}

// A broken draw is skipped entirely: 2,3,4 beside the 0 is not counted either. Both draws of the
// first two lines are broken, so not one byte of the store may differ.
TEST_F(TripletStore, BrokenHalfWeekChangesNoRecord) {
    regenerateTripletStore(temp.folder());
    const QByteArray before = temp.readFile("orbex3.txt");
    // A zero, a number past 35, numbers not ascending, and a short line.
    fill({archiveLine(1, {0, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 36}),
          archiveLine(2, {3, 2, 1, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 6}), "0003 01 02 03"});
    EXPECT_EQ(temp.readFile("orbex3.txt"), before);
}

// The same archive is counted twice, once on the bytes in memory and once through RecordFile. Both
// ways must return the same week and leave identical stores, so a change to one of them has to be
// made in the other as well.
TEST_F(TripletStore, FillMatchesTheRecordByRecordReference) {
    // Generated archives: few distinct draws so that counts pass 99, weeks up to 5000 so that
    // serials pass 9999, a broken line, a counted week part of the way, records of odd texts, and a
    // short store.
    std::uint32_t seed = 7;
    // A linear congruential generator with a fixed seed makes the same archives each time; its
    // unsigned arithmetic wraps by definition. The upper bits are taken because the low bits of
    // such a generator repeat after few steps. The result lies from 0 to n - 1.
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
    };
    for (int run = 0; run < 6; ++run) {
        QStringList lines;
        const int weeks = run % 2 == 0 ? 220 + next(60) : 40 + next(200);
        for (int w = 0; w < weeks; ++w) {
            // In even runs the first draw is 1 to 7 or 2 to 8, so 2,3,4 comes up in each of at
            // least 220 weeks and its count reaches 99. Odd runs spread over 28 starting points.
            // The second draw moves the opposite way and ends at 28 - 0 + 7 = 35 at most, so both
            // stay on the grid.
            const int base = next(run % 2 == 0 ? 2 : 28);
            std::array<int, 7> m{}, h{};
            for (int i = 0; i < 7; ++i) {
                m[static_cast<std::size_t>(i)] = base + i + 1;
                h[static_cast<std::size_t>(i)] = 28 - base + i + 1;
            }
            // Run 3 begins at week 4950, whose draws have the serials 9899 and 9900, to work close
            // to the four-digit limit.
            const int serial = run == 3 ? 4950 + w : w + 1;
            lines.append(QString::asprintf("%04d", serial));
            for (int v : m) {
                lines.last() += QString::asprintf(" %02d", v);
            }
            for (int v : h) {
                lines.last() += QString::asprintf(" %02d", v);
            }
        }
        lines.append("0007 01 02");
        const int counted = run == 4 ? weeks / 2 : 0;

        testsupport::TempProgramFolder reference;
        // Both folders get the same starting store, so a difference at the end can come from the
        // counting alone.
        for (const testsupport::TempProgramFolder* folder : {&temp, &reference}) {
            regenerateTripletStore(folder->folder());
            const QByteArray full = folder->readFile("orbex3.txt");
            // The four records replace the first 32 bytes, which belong to the triplets 1,2,3 to
            // 1,2,6. The rest of the store stays regular.
            if (run == 2) {
                // Records of odd texts: short, a length that does not fit, a sign, a cut count.
                folder->writeFile("orbex3.txt", QByteArray("\x01\x00"
                                                           "7\0\0\0\0\0"
                                                           "\x09\x00"
                                                           "000000"
                                                           "\x06\x00"
                                                           "-50001"
                                                           "\x02\x00"
                                                           "98\0\0\0\0",
                                                           32) +
                                                    full.mid(32));
            }
            if (run == 5) {
                // Cuts the store after ordinal 3000, so the triplets above it have no record to
                // count into.
                folder->writeFile("orbex3.txt", full.left(8 * 3000));
            }
        }
        QByteArray fast = temp.readFile("orbex3.txt");
        platform::RecordFile slow(tripletStorePath(reference.folder()), tripletRecordLength);
        EXPECT_EQ(countArchiveLines(fast, lines, counted),
                  countArchiveLinesRecordByRecord(slow, lines, counted));
        // Closed first, so that the file is complete when its bytes are compared.
        slow.close();
        ASSERT_EQ(fast, reference.readFile("orbex3.txt")) << run;
        // Makes sure that run 0 really filled a count up to 99; otherwise the agreement would say
        // nothing about full counts.
        if (run == 0) {
            EXPECT_TRUE(
                fast.contains(QByteArray("\x06\x00"
                                         "99",
                                         4)));
        }
    }
}

// --- queries ------------------------------------------------------------------------------

TEST(TripletRows, Layouts) {
    // The rows have fixed columns. The triplet starts at character 2 in the rows of list7 and
    // list3 but at character 4 in those of list5. list1Row, list2Row and list12Row start from a
    // finished row instead of from the values.
    EXPECT_EQ(list7Row("051220", 7), "  051220     7");
    EXPECT_EQ(list8Row("051220", 7), "  7   051220");
    EXPECT_EQ(list3Row("051220"), "  051220   0");
    EXPECT_EQ(list1Row("  051220     7"), "  7   051220   ");
    EXPECT_EQ(list2Row("  051220     7"), "  051220     7");
    EXPECT_EQ(list9Row(7, "051220", "0987"), "  07  051220  0987");
    EXPECT_EQ(list12Row("  07  051220  0987"), " 0987   07  051220");
    EXPECT_EQ(list5Row(7, "051220"), "  7 051220");
}

class TripletQueries : public TripletStore {
  protected:
    // Each test gets its own fixture object and folder, so it starts with all records at 000000.
    void SetUp() override { regenerateTripletStore(temp.folder()); }
    // Writes a record directly, without counting a draw. The text must be in the store's form:
    // 120033 means count 12 and last serial 33.
    void put(int a, int b, int c, const QString& text) {
        platform::RecordFile file(tripletStorePath(temp.folder()), tripletRecordLength);
        file.put(tripletOrdinal(a, b, c), text);
    }
};

TEST_F(TripletQueries, TripletsOfNumberSplitsDrawnAndNeverDrawn) {
    put(1, 5, 9, "030017");
    put(5, 6, 7, "120033");
    platform::RecordFile store(tripletStorePath(temp.folder()), tripletRecordLength);
    const TripletsOfNumber found = tripletsOfNumber(store, 5);
    EXPECT_EQ(found.list7, QStringList({"  010509     3", "  050607    12"}));
    EXPECT_EQ(found.list8, QStringList({"  3   010509", " 12   050607"}));
    // The number 5 is in C(34,2) = 561 triplets; the two drawn ones leave 559.
    EXPECT_EQ(found.list3.size(), 559);
    EXPECT_EQ(found.list3.first(), "  010205   0");
    // A fraction equals no number of a triplet, so the lists stay empty and nothing is rounded to
    // 5 or 6.
    const TripletsOfNumber fractional = tripletsOfNumber(store, 5.5);
    EXPECT_TRUE(fractional.list7.isEmpty());
    EXPECT_TRUE(fractional.list3.isEmpty());
}

TEST_F(TripletQueries, PairTripletsMarksOnlyThePair) {
    put(1, 5, 9, "030017");
    put(5, 6, 7, "120033");
    platform::RecordFile store(tripletStorePath(temp.folder()), tripletRecordLength);
    const TripletsOfNumber found = tripletsOfNumber(store, 5);
    // The pair is looked up in the rows already found for 5, not in the store, so tripletsOfNumber
    // has to run first with one of the two numbers.
    const PairTriplets pair = pairTriplets(found.list7, found.list3, 5, 9);
    EXPECT_EQ(pair.list1, QStringList({"  3   010509   "}));
    EXPECT_EQ(pair.list2, QStringList({"  010509     3"}));
    // The missing one is 1,5,9: it was drawn, so it stands in list7 and not among the rows that
    // can be marked.
    EXPECT_EQ(pair.marked, 32);  // 33 triplets hold both
    EXPECT_EQ(pair.list3.size(), found.list3.size());
    for (int i = 0; i < pair.list3.size(); ++i) {
        const QString t = found.list3[i].mid(2, 6);
        const bool holds = t.mid(0, 2) == "09" || t.mid(2, 2) == "09" || t.mid(4, 2) == "09";
        EXPECT_EQ(pair.list3[i], holds ? found.list3[i] + " **" : found.list3[i]);
    }
    // A second pair starts again from the unmarked rows.
    const PairTriplets other = pairTriplets(found.list7, found.list3, 5, 6);
    // Again 33 triplets hold the pair, less the drawn 5,6,7. Marks left over from 9 would add
    // further marked rows with 09.
    EXPECT_EQ(other.marked, 32);
    EXPECT_EQ(other.list3.filter(" **").filter("09").size(), 1);  // only 050609 holds both
}

// The rows go upwards by count, and equal counts follow the ordinal, so the most drawn triplet is
// last and the rows dropped at the limit come from the front.
TEST_F(TripletQueries, MostDrawnKeepsTheGreatest500) {
    put(1, 2, 3, "050100");
    put(33, 34, 35, "070200");
    platform::RecordFile store(tripletStorePath(temp.folder()), tripletRecordLength);
    std::vector<int> progress;
    const QStringList all = mostDrawn(store, 0, [&](int r) { progress.push_back(r); });
    ASSERT_EQ(all.size(), 500);
    // Progress is reported once per hundred records: 6545 records give 65 calls, the last at 6500.
    EXPECT_EQ(progress.size(), 65u);
    EXPECT_EQ(progress.back(), 6500);
    EXPECT_EQ(all.last(), "  07  333435  0200");
    EXPECT_EQ(all[all.size() - 2], "  05  010203  0100");
    // At count 0 the triplets that come last in ordinal order stay.
    EXPECT_EQ(
        all.first(), "  00  " + [] {
            QString t;
            // Ordinals 2 to 6544 have count 0. The last 498 of them begin at 6544 - 497 = 6047,
            // which is therefore the first row kept.
            triadkeres(6544 - 497, t);  // 498 rows of count 0 beside the two drawn
            return t;
        }() + "  0000");
    // The minimum 6 leaves out the triplet drawn 5 times; the list is not filled up to 500.
    EXPECT_EQ(mostDrawn(store, 6), QStringList({"  07  333435  0200"}));
}

// The rows follow the ordinal and not the count, so the 9 of 1,2,4 stands before the 0 of 1,2,5.
// Count 10 drops 1,2,3, which leaves 6544 rows.
TEST_F(TripletQueries, LeastDrawnSkipsTenAndMore) {
    put(1, 2, 3, "100100");
    put(1, 2, 4, "090100");
    platform::RecordFile store(tripletStorePath(temp.folder()), tripletRecordLength);
    const QStringList rows = leastDrawn(store);
    EXPECT_EQ(rows.size(), 6544);
    EXPECT_EQ(rows.first(), "  9 010204");
    EXPECT_EQ(rows[1], "  0 010205");
}

// A missing record is not a count of 0. Taken as 0, the absent triplets would add 6544 rows to the
// first list and fill the second up to 500.
TEST_F(TripletQueries, ShortStoreGivesNoRowsForMissingRecords) {
    temp.writeFile("orbex3.txt", QByteArray("\x06\x00"
                                            "030001",
                                            8));
    platform::RecordFile store(tripletStorePath(temp.folder()), tripletRecordLength);
    EXPECT_EQ(leastDrawn(store), QStringList({"  3 010203"}));
    EXPECT_EQ(mostDrawn(store, 0), QStringList({"  03  010203  0001"}));
}

// --- searches -----------------------------------------------------------------------------

TEST(TripletSearch, Validation) {
    // The numbers must rise strictly and stay within 1 to 35, so a zero in any place is refused,
    // also behind a good triplet. A fraction such as 2.5 passes.
    const struct {
        std::vector<double> numbers;
        bool valid;
    } cases[] = {{{0, 0, 0}, false},    {{5, 3, 9}, false},   {{5, 5, 9}, false},
                 {{0, 3, 9}, false},    {{3, 9, 36}, false},  {{3, 9, 35}, true},
                 {{1, 2, 3, 0}, false}, {{1, 2, 3, 4}, true}, {{1, 2.5, 3}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(searchNumbersValid(c.numbers), c.valid);
    }
}

// A hit row holds the draw's serial and the distance from the hit before it, the first one
// measured from 0: draws 2, 3 and 4 give 2, 1 and 1. The starred row holds the number of hits and
// the draws since the last one, here 5 - 4 = 1. With no hit that is the whole list, 5.
TEST(TripletSearch, HitRowsGapsAndSummary) {
    const QStringList draws = {
        drawLine(1, {1, 2, 3, 4, 5, 6, 7}), drawLine(2, {2, 5, 9, 11, 20, 30, 31}),
        drawLine(3, {5, 9, 11, 12, 13, 14, 15}), drawLine(4, {1, 5, 8, 9, 11, 22, 23}),
        drawLine(5, {1, 2, 3, 4, 6, 7, 8})};
    EXPECT_EQ(drawsHolding(draws, {5, 9, 11}),
              QStringList({"  2  2", "  3  1", "  4  1", " * 3   1"}));
    EXPECT_EQ(drawsHolding(draws, {1, 2, 3}), QStringList({"  1  1", "  5  4", " * 2   0"}));
    EXPECT_EQ(drawsHolding(draws, {33, 34, 35}), QStringList({" * 0   5"}));
    EXPECT_EQ(drawsHolding(draws, {5, 9, 11, 22}), QStringList({"  4  4", " * 1   1"}));
}

TEST(TripletSubsets, NeverDrawnSubsetsInSlotOrder) {
    const QStringList draws = {drawLine(1, {1, 2, 3, 10, 11, 12, 13}),
                               drawLine(2, {2, 3, 4, 20, 21, 22, 23})};
    // Slot 0 is not used; the picks start at slot 1, and 0 marks an empty slot.
    Picks picks{};
    picks[1] = 1;
    picks[2] = 2;
    picks[3] = 3;
    picks[4] = 4;
    // Of the four triplets, 1,2,3 is in the first draw and 2,3,4 in the second, which leaves two.
    // Rows of three end in a blank, rows of four do not.
    EXPECT_EQ(neverDrawnSubsets(picks, 3, draws), QStringList({" 01 02 04 ", " 01 03 04 "}));
    EXPECT_EQ(neverDrawnSubsets(picks, 4, draws), QStringList({" 01 02 03 04"}));
    // Four picks cannot make a subset of five, which gives an empty list and no failure.
    EXPECT_TRUE(neverDrawnSubsets(picks, 5, draws).isEmpty());
    // An emptied slot between picks is passed over.
    picks[2] = 0;
    picks[5] = 30;
    EXPECT_EQ(neverDrawnSubsets(picks, 3, draws),
              QStringList({" 01 03 04 ", " 01 03 30 ", " 01 04 30 ", " 03 04 30 "}));
    EXPECT_TRUE(neverDrawnSubsets(Picks{}, 3, draws).isEmpty());
}

TEST(TripletSubsets, SixAndFiveEndInABlank) {
    Picks picks{};
    for (int i = 1; i <= 6; ++i) {
        picks[static_cast<std::size_t>(i)] = 5 * i;
    }
    // The draw holds no multiple of 5, so no subset of the picks was drawn and each one is listed:
    // one of six and C(6,5) = 6 of five.
    const QStringList draws = {drawLine(1, {1, 2, 3, 4, 6, 7, 8})};
    EXPECT_EQ(neverDrawnSubsets(picks, 6, draws), QStringList({" 05 10 15 20 25 30 "}));
    EXPECT_EQ(neverDrawnSubsets(picks, 5, draws).size(), 6);
    EXPECT_EQ(neverDrawnSubsets(picks, 5, draws).first(), " 05 10 15 20 25 ");
}

// --- the grid counts ----------------------------------------------------------------------

TEST(TripletGrid, CountsOverList3AndList5) {
    // The second argument selects the row layout and so the place of the triplet; the third is a
    // number to leave out of the counts. 12 is in two rows and counts 2, while 7, though in all
    // three, stays 0. The mark at the end of a row does not disturb the reading.
    const QStringList list3 = {"  070812   0", "  070912   0 **", "  011007   0"};
    const std::array<int, 36> c3 = tripletListCounts(list3, 3, 7);
    EXPECT_EQ(c3[7], 0);
    EXPECT_EQ(c3[8], 1);
    EXPECT_EQ(c3[9], 1);
    EXPECT_EQ(c3[12], 2);
    EXPECT_EQ(c3[1], 1);
    EXPECT_EQ(c3[10], 1);
    // Leaving out 0 excludes nothing, so the three numbers count once each. The total of 3 shows
    // that the count 3 at the start of the row was not taken for a number.
    const std::array<int, 36> c5 = tripletListCounts({"  3 040917"}, 5, 0);
    EXPECT_EQ(c5[4], 1);
    EXPECT_EQ(c5[9], 1);
    EXPECT_EQ(c5[17], 1);
    int total = 0;
    for (int v : c5) {
        total += v;
    }
    EXPECT_EQ(total, 3);
    // Numbers outside 1 to 35 are passed over.
    EXPECT_EQ(tripletListCounts({"  3 003640"}, 5, 0), (std::array<int, 36>{}));
}

}  // namespace
