#include "statistics/app/pictures.h"
#include "tests/support/core/tempprogramfolder.h"

#include <gtest/gtest.h>

#include <QImage>

namespace orbextest {
namespace {

// A marked number never shows as a blank button: the built-in copy stands in for a missing
// file, and a file of the program folder, when there is one, wins.
TEST(MarkPictures, TheProgramFolderWinsAndTheBuiltInCopyStandsIn) {
    testsupport::TempProgramFolder temp;
    for (const char* name : {"XX.BMP", "XXK.BMP", "tx.BMP", "tt.BMP", "xx.bmp"}) {
        const QPixmap builtIn = orbex::programPicture(temp.folder(), QString::fromLatin1(name));
        EXPECT_FALSE(builtIn.isNull()) << name;
        EXPECT_NE(builtIn.size(), QSize(5, 5)) << name;
    }
    QImage own(5, 5, QImage::Format_RGB888);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(temp.path(QStringLiteral("XX.BMP")), "BMP"));
    EXPECT_EQ(orbex::programPicture(temp.folder(), QStringLiteral("XX.BMP")).size(), QSize(5, 5));
    EXPECT_EQ(orbex::programPicture(temp.folder(), QStringLiteral("xx.bmp")).size(), QSize(5, 5));
    // A file that is no picture is passed over for the built-in copy.
    temp.writeFile(QStringLiteral("tt.BMP"), "not a picture");
    EXPECT_FALSE(orbex::programPicture(temp.folder(), QStringLiteral("tt.BMP")).isNull());
    EXPECT_TRUE(orbex::programPicture(temp.folder(), QStringLiteral("none.bmp")).isNull());
}

}  // namespace
}  // namespace orbextest
