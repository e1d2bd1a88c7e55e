#include "orbex_fixture.h"
#include "statistics/main/core/start.h"

namespace orbextest {
namespace {

TEST(SingleDraws, SerialsRunWithoutGapsWhateverTheSelectionsSerials) {
    const QStringList weeks = {"0007 01 02 03 04 05 06 07 08 09 10 11 12 13 14",
                               "0003 15 16 17 18 19 20 21 22 23 24 25 26 27 28",
                               "0100 29 30 31 32 33 34 35 01 03 05 07 09 11 13"};
    const QStringList both = orbex::singleDraws(weeks, orbex::MindketHuzas);
    ASSERT_EQ(both.size(), 6);
    EXPECT_EQ(both[0], "0001 01 02 03 04 05 06 07");
    EXPECT_EQ(both[3], "0004 22 23 24 25 26 27 28");  // week 2's hand draw
    EXPECT_EQ(both[5], "0006 01 03 05 07 09 11 13");
    EXPECT_EQ(orbex::singleDraws(weeks, orbex::CsakGepi),
              QStringList({"0001 01 02 03 04 05 06 07", "0002 15 16 17 18 19 20 21",
                           "0003 29 30 31 32 33 34 35"}));
    EXPECT_EQ(orbex::singleDraws(weeks, orbex::CsakKezi)[2], "0003 01 03 05 07 09 11 13");
}

TEST(SingleDraws, AFullArchiveInBothDrawsLeavesOutTheOldestWeek) {
    const QStringList weeks = generatedWeeks(5000);
    const QStringList both = orbex::singleDraws(weeks, orbex::MindketHuzas);
    ASSERT_EQ(both.size(), 9998);
    EXPECT_EQ(both.first(), "0001" + weeks[1].mid(4, 21));
    EXPECT_EQ(both.last(), "9998" + weeks[4999].mid(25, 21));
    // One draw a week fits whole.
    EXPECT_EQ(orbex::singleDraws(weeks, orbex::CsakGepi).size(), 5000);
}

TEST(ReadWorkingFile, NumbersOutsideTheTablesAreSkippedThere) {
    testsupport::TempProgramFolder temp;
    temp.writeLines("orbex.txt", {"0001 01 02 03 04 05 06 99", "0002 -5 02 03 04 05 06 07"}, true);
    orbex::ProgramTables tables;
    const orbex::StartLists lists = orbex::readWorkingFile(temp.folder(), tables);
    EXPECT_EQ(tables.huzasdb, 2);
    EXPECT_EQ(lists.List5, QStringList({"0001 01 02 03 04 05 06 99", "0002 -5 02 03 04 05 06 07"}));
    EXPECT_EQ(lists.List3[1], "02     2");
    EXPECT_EQ(lists.List3[6], "07     1");
    EXPECT_EQ(lists.List4[6], "07     2");
    EXPECT_EQ(tables.pardb[699], 1);  // a key that still lies in the table is counted
    EXPECT_EQ(tables.parutolso[699], "0001");
    EXPECT_EQ(tables.pardb[203], 2);
}

TEST(Note, RoundTripKeepsTheWholeLine) {
    testsupport::TempProgramFolder temp;
    EXPECT_FALSE(orbex::readNote(temp.folder()).has_value());
    temp.writeFile("elozo7.txt", QByteArray());
    EXPECT_EQ(orbex::readNote(temp.folder()), std::optional<QString>(""));
    const QString note = QStringLiteral("\"x\", 1, 2,, ");
    ASSERT_TRUE(orbex::writeNote(temp.folder(), note));
    EXPECT_EQ(orbex::readNote(temp.folder()), std::optional<QString>(note));
}

}  // namespace
}  // namespace orbextest
