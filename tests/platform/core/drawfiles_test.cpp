// The fixture writers of tests/support against the layouts the files must have.
#include "tests/support/core/drawfiles.h"

#include <gtest/gtest.h>

#include "platform/core/textfile.h"
#include "tests/support/core/tempprogramfolder.h"

namespace {

using namespace testsupport;

TEST(DrawFiles, LinesHaveTheFileLayouts) {
    const QString week = archiveLine(1, {3, 7, 12, 18, 22, 30, 35}, {1, 5, 9, 14, 27, 31, 33});
    EXPECT_EQ(week, "0001 03 07 12 18 22 30 35 01 05 09 14 27 31 33");
    // Four digits, then 14 numbers of two digits with a blank before each: 4 + 14 * 3 = 46.
    EXPECT_EQ(week.size(), 46);
    EXPECT_EQ(drawLine(12, {3, 7, 12, 18, 22, 30, 35}), "0012 03 07 12 18 22 30 35");
    // Unlike the draw lines, a key line keeps a blank after its last number.
    EXPECT_EQ(keyLine({3, 12, 35}), "03 12 35 ");

    TempProgramFolder dir;
    dir.writeLines("orbex.arh", {week}, true);
    // The 46 characters plus two quotes and CR LF make 50 bytes; readField takes the quotes off
    // again.
    EXPECT_EQ(dir.readFile("orbex.arh").size(), 50);
    platform::TextReader reader(dir.path("orbex.arh"));
    QString back;
    reader.readField(back);
    EXPECT_EQ(back, week);
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
