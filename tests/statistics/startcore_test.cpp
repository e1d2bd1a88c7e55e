/*
 * Tests the reading of the working file and of the note without any window, on files in a
 * temporary folder.
 */
#include "orbex_fixture.h"
#include "statistics/main/core/start.h"

namespace orbextest {
namespace {

// Number 99 has no place in List3, so 07 is counted once there, from draw 2. The pair table goes
// by key alone: 6 * 100 + 99 = 699 fits and is counted.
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

// No file gives no value, while an empty file gives an empty note; callers can tell the two apart.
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
