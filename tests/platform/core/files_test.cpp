/*
 * Checks how file names in Windows form find their files in a folder where case matters, and how
 * the copy, attribute, date and removal helpers report failure. UserFolder looks names up without
 * regard to case, and rememberedFile uses it to split a stored path into the folder and name a
 * dialog starts with. resolveProgramFile does a similar search for program names and is driven by
 * a table. Each test fills a TempProgramFolder of its own, so what one leaves behind cannot change
 * another's result.
 */
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/support/core/fulldisk.h"
#include "tests/support/core/tempprogramfolder.h"

namespace {

using testsupport::TempProgramFolder;

TEST(UserFolder, FindsExistingFilesWhateverTheirCase) {
    TempProgramFolder dir;
    dir.writeFile("ORBEX.ARH", "x");
    dir.writeFile("Kulcs/ABC.TXT", "y");
    // The slash at the end must be dropped, or path() would differ from dir.path().
    const platform::UserFolder folder(dir.path() + "/");
    EXPECT_EQ(folder.path(), dir.path());
    EXPECT_EQ(folder.programFile("orbex.arh"), dir.path("ORBEX.ARH"));
    // A leading backslash does not make the name absolute: it is still looked up in the user's
    // folder.
    EXPECT_EQ(folder.programFile("\\orbex.arh"), dir.path("ORBEX.ARH"));
    EXPECT_EQ(folder.programFile("kulcs\\abc.txt"), dir.path("Kulcs/ABC.TXT"));
    // Missing files keep the name as given, so that writers create it so.
    EXPECT_EQ(folder.programFile("orbex.txt"), dir.path("orbex.txt"));
    // The folder part is matched even when the file is new: kulcs becomes the existing Kulcs, so a
    // writer does not need a second folder that differs only in case. Where the folder is missing
    // too, as with nincs, the whole name stays as asked.
    EXPECT_EQ(folder.programFile("kulcs/new.txt"), dir.path("Kulcs/new.txt"));
    EXPECT_EQ(folder.programFile("nincs/Abc.txt"), dir.path("nincs/Abc.txt"));
}

TEST(UserFolder, ExactNameWinsOverOtherCases) {
    TempProgramFolder dir;
    // Needs a file system that tells the two names apart; elsewhere the second write would land in
    // the first file.
    dir.writeFile("A.TXT", "upper");
    dir.writeFile("a.txt", "lower");
    EXPECT_EQ(dir.folder().programFile("a.txt"), dir.path("a.txt"));
    EXPECT_EQ(dir.folder().programFile("A.TXT"), dir.path("A.TXT"));
}

TEST(UserFolder, RememberedPathsOpenWhereTheFileIsHere) {
    TempProgramFolder dir;
    dir.writeFile("KULCS1.TXT", "x");
    dir.writeFile("masik/kulcs2.txt", "y");
    const platform::UserFolder folder(dir.path());
    // The slash belongs to the expected value: a folder taken from the remembered path comes back
    // with it, the user's folder without.
    const QString other = dir.path("masik") + "/";
    const struct {
        QString remembered, dir, fileName;
    } cases[] = {
        // From Windows: the folder is not here, the name is found in the user's folder.
        {"C:\\LOTTO\\kulcs1.txt", dir.path(), "KULCS1.TXT"},
        {"C:\\LOTTO\\UJ.TXT", dir.path(), "UJ.TXT"},
        {"kulcs1.txt", dir.path(), "KULCS1.TXT"},
        {"/nincs/ilyen/kulcs1.txt", dir.path(), "KULCS1.TXT"},
        // A folder of this system keeps its place, whether its file is still there or not.
        {other + "KULCS2.TXT", other, "kulcs2.txt"},
        {other + "torolt.txt", other, "torolt.txt"},
        {"", dir.path(), ""},
    };
    for (const auto& c : cases) {
        const platform::DialogStart start = platform::rememberedFile(folder, c.remembered);
        EXPECT_EQ(start.dir, c.dir) << c.remembered.toStdString();
        EXPECT_EQ(start.fileName, c.fileName) << c.remembered.toStdString();
    }
    // The name is shown as it stands on the disk, or as asked when no file matches.
    EXPECT_EQ(folder.shownName("kulcs1.txt"), "KULCS1.TXT");
    EXPECT_EQ(folder.shownName("orbex.arh"), "orbex.arh");
}

TEST(Files, CopyOverwritesCompletely) {
    TempProgramFolder dir;
    dir.writeFile("orbex.arh", "new\r\n");
    // Longer than the new content on purpose: a copy that wrote over it without cutting the file
    // would leave a tail.
    dir.writeFile("orbex.old", "a much longer old content\r\n");
    EXPECT_TRUE(platform::copyFileOverwrite(dir.path("orbex.arh"), dir.path("orbex.old")));
    EXPECT_EQ(dir.readFile("orbex.old"), "new\r\n");
    EXPECT_TRUE(platform::copyFileOverwrite(dir.path("orbex.arh"), dir.path("fresh.old")));
    EXPECT_EQ(dir.readFile("fresh.old"), "new\r\n");

    // Neither a missing source nor a missing target folder may change orbex.old or leave a helper
    // file behind, which the full listing below would show.
    EXPECT_FALSE(platform::copyFileOverwrite(dir.path("missing"), dir.path("orbex.old")));
    EXPECT_EQ(dir.readFile("orbex.old"), "new\r\n");
    EXPECT_FALSE(platform::copyFileOverwrite(dir.path("orbex.arh"), dir.path("no/dir/x")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"fresh.old", "orbex.arh", "orbex.old"}));
}

TEST(Files, CopyOnAFullDiskLeavesTheTargetAndIsReported) {
    TempProgramFolder dir;
    dir.writeFile("orbex.arh", QByteArray(100, 'n'));
    const QByteArray old = "old selection\r\n";
    dir.writeFile("orbex.old", old);
    // Only the copy runs under the size limit. Its outcome comes back as the returned string, and
    // the folder is then examined outside the limit.
    const testsupport::ChildRun run = testsupport::runWithFileSizeLimit([&] {
        return std::string(platform::copyFileOverwrite(dir.path("orbex.arh"), dir.path("orbex.old"))
                               ? "copied"
                               : "refused");
    });
    ASSERT_TRUE(run.finished) << run.failure;
    EXPECT_EQ(run.report, "refused");
    EXPECT_EQ(dir.readFile("orbex.old"), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"orbex.arh", "orbex.old"}));
}

TEST(Files, RemoveAttributesDateAndTemp) {
    TempProgramFolder dir;
    dir.writeFile("a.txt", "x");
    const QString a = dir.path("a.txt");

    // Write permission is taken away first, so that finding it afterwards proves the call gave it
    // back.
    QFile::setPermissions(a, QFileDevice::ReadOwner);
    EXPECT_TRUE(platform::setNormalAttributes(a));
    EXPECT_TRUE(QFile::permissions(a) & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFile::permissions(a) & QFileDevice::ReadOwner);
    EXPECT_FALSE(platform::setNormalAttributes(dir.path("missing")));

    const QDateTime when(QDate(2014, 3, 8), QTime(19, 45, 12));
    {
        // The file is closed at the end of this block, before its date is asked for by path.
        QFile file(a);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(platform::fileDateTime(a), when);
    EXPECT_FALSE(platform::fileDateTime(dir.path("missing")).isValid());

    EXPECT_TRUE(platform::fileExists(a));
    // A folder exists under this path, but only files count.
    EXPECT_FALSE(platform::fileExists(dir.path()));
    EXPECT_TRUE(platform::removeFile(a));
    EXPECT_FALSE(QFileInfo::exists(a));
    // The second removal fails because success means that there was a file to remove.
    EXPECT_FALSE(platform::removeFile(a));

    EXPECT_EQ(platform::tempFile("tele888.txt"), QDir::tempPath() + "/tele888.txt");
}

// One table row: what is put into an empty folder, the name asked for and the name that must come
// back.
struct ResolveCase {
    QStringList files;
    QStringList folders;
    QString asked;
    QString expected;  // "" means: the path as asked
};

// GoogleTest calls this to show the parameter in its messages. It is found through the argument's
// type, so it has to stay in the namespace of ResolveCase.
void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.asked.toStdString();
}

class ResolveProgramFile : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveProgramFile, MapsWindowsNamesToTheFilesHere) {
    const ResolveCase& c = GetParam();
    TempProgramFolder dir;
    for (const QString& f : c.files) {
        dir.writeFile(f, "#!/bin/sh\n");
    }
    for (const QString& f : c.folders) {
        QDir(dir.path()).mkpath(f);
    }
    const QString asked = dir.path(c.asked);
    EXPECT_EQ(platform::resolveProgramFile(asked),
              c.expected.isEmpty() ? asked : dir.path(c.expected));
}

// A file with the asked name wins over the one without .exe, so orbex.exe is kept although orbex
// is there too. Only when it is missing does the bare name count, again in whatever case:
// druvan.exe finds DRUVAN. The folder zendra is not taken for a program, and the path comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolveProgramFile,
    testing::Values(ResolveCase{{"orbex"}, {}, "orbex.exe", "orbex"},
                    ResolveCase{{"orbex.exe", "orbex"}, {}, "orbex.exe", "orbex.exe"},
                    ResolveCase{{}, {}, "orbex.exe", ""},
                    ResolveCase{{"DRUVAN"}, {}, "druvan.exe", "DRUVAN"},
                    ResolveCase{{"Tomvik.EXE"}, {}, "tomvik.exe", "Tomvik.EXE"},
                    ResolveCase{{}, {"zendra"}, "zendra.exe", ""},
                    ResolveCase{{"notes.txt"}, {}, "notes.txt", "notes.txt"},
                    ResolveCase{{"lotto"}, {}, "lotto", "lotto"}));

}  // namespace
