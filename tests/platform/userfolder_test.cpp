/*
 * Checks where the user's folder lies, how it is filled from the install folder and what is said
 * when there is none. The path tests set environment variables through ScopedEnv guards, which
 * must stay in scope while userFolderPath or openUserFolder runs, since these work from the
 * environment. The filling tests hand both folders straight to prepareUserFolder, which returns no
 * value on failure. openUserFolder reports a failure through the desktop it is given, and a
 * ScriptedDesktop records the message for the checks.
 */
#include "platform/core/userfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

namespace {

using testsupport::TempProgramFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value removes the variable, while an empty but non-null one sets it to empty; the
    // HOME test needs both. The old state is saved in the initializers, before the body changes
    // it.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    // Guards on the same variable unwind in reverse order, so an inner one puts back what the
    // outer one had set, and the outer one the original.
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard.
    const char* name_;
    // Tells a variable that was set but empty from one that was not set, which old_ alone would
    // not show clearly.
    bool had_;
    QByteArray old_;
};

// Returns void because ASSERT_TRUE may leave the function early. The bytes reach the disk when the
// QFile closes at the end of the scope.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UserFolder, DefaultIsTheSuitesFolderInTheDesktopsDataFolder) {
    QTemporaryDir home;
    const ScopedEnv data("XDG_DATA_HOME", home.path().toUtf8());
    const ScopedEnv chosen(platform::kUserFolderVariable, QByteArray());
    EXPECT_EQ(platform::userFolderPath(), home.path() + "/lottosuite");
    // Blanks alone count as no choice, so the default folder stays.
    const ScopedEnv blank(platform::kUserFolderVariable, "  ");
    EXPECT_EQ(platform::userFolderPath(), home.path() + "/lottosuite");
}

// Without HOME (and without the variables) there is no folder: never one at the root of the
// file system. The programs say so, naming the variable that chooses one.
TEST(UserFolder, NoHomeIsNoFolderAndIsSaid) {
    QTemporaryDir home;
    const ScopedEnv data("XDG_DATA_HOME", QByteArray());
    const ScopedEnv chosen(platform::kUserFolderVariable, QByteArray());
    {
        // The inner block puts HOME back before the loop below tries its own values.
        const ScopedEnv set("HOME", home.path().toUtf8());
        EXPECT_EQ(platform::userFolderPath(), home.path() + "/.local/share/lottosuite");
    }
    // HOME missing, empty and "/" in turn. With "/" the default would become
    // "/.local/share/lottosuite", a folder at the root.
    for (const QByteArray& value : {QByteArray(), QByteArray(""), QByteArray("/")}) {
        const ScopedEnv unset("HOME", value);
        EXPECT_EQ(platform::userFolderPath(), QString()) << value.constData();
        testsupport::ScriptedDesktop desktop;
        EXPECT_FALSE(platform::openUserFolder(desktop).has_value());
        ASSERT_EQ(desktop.messages().size(), 1u);
        EXPECT_EQ(desktop.messages()[0].text, platform::noUserFolderMessage());
        EXPECT_TRUE(desktop.messages()[0].text.contains("LOTTOSUITE_DIR"));
        EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    }
    EXPECT_FALSE(QFileInfo::exists("/.local/share/lottosuite"));
}

TEST(UserFolder, TheVariableChoosesAnotherFolder) {
    QTemporaryDir dir;
    // The path comes back cleaned: "/régi//LOTTO/" loses the doubled and the trailing slash, while
    // the accented letter survives the trip through UTF-8.
    const ScopedEnv chosen(platform::kUserFolderVariable, (dir.path() + "/régi//LOTTO/").toUtf8());
    EXPECT_EQ(platform::userFolderPath(), dir.path() + "/régi/LOTTO");
    // A relative name is taken from the current folder, so that children started elsewhere
    // still find it.
    const ScopedEnv relative(platform::kUserFolderVariable, "lotto");
    EXPECT_EQ(platform::userFolderPath(), QDir::current().absoluteFilePath("lotto"));
}

TEST(UserFolder, ShippedFilesAreCopiedOnlyWhenMissing) {
    ASSERT_FALSE(platform::shippedFiles().isEmpty());
    EXPECT_TRUE(platform::shippedFiles().contains("ktippek.inf"));
    EXPECT_TRUE(platform::shippedFiles().contains("XX.BMP"));

    TempProgramFolder install;
    for (const QString& name : platform::shippedFiles()) {
        // The content names its source, so a copy can be told from a file the user already had.
        install.writeFile(name, "shipped " + name.toUtf8());
    }
    // Not among the shipped files, so it must not turn up in the user's folder.
    install.writeFile("orbex", "program");
    QTemporaryDir root;
    const QString user = root.path() + "/a/b/lottosuite";
    // What the user has stays as it is, whatever the case of its name.
    QDir().mkpath(user);
    // On a file system that tells case apart, a search for the exact name "ktippek.inf" would miss
    // this file and put a second one beside it.
    writeBytes(user + "/KTIPPEK.INF", "mine");
    writeBytes(user + "/xx.bmp", "my picture");

    const std::optional<platform::UserFolder> folder =
        platform::prepareUserFolder(user, install.path());
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->path(), user);
    QStringList entries = QDir(user).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList expected = platform::shippedFiles();
    // The user's spelling is expected in place of the shipped one. The sort below then matches the
    // case-insensitive order of entryList, as the lists are compared entry by entry.
    expected.replaceInStrings("ktippek.inf", "KTIPPEK.INF");
    expected.replaceInStrings("XX.BMP", "xx.bmp");
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(entries, expected) << "the programs themselves are never copied";
    EXPECT_EQ(readBytes(user + "/KTIPPEK.INF"), "mine");
    EXPECT_EQ(readBytes(user + "/xx.bmp"), "my picture");
    EXPECT_EQ(readBytes(user + "/orbex.doc"), "shipped orbex.doc");

    // A second start copies nothing over what the user changed meanwhile.
    writeBytes(user + "/orbex.doc", "edited");
    ASSERT_TRUE(platform::prepareUserFolder(user, install.path()));
    EXPECT_EQ(readBytes(user + "/orbex.doc"), "edited");
}

TEST(UserFolder, AReadOnlyInstallFolderIsOnlyRead) {
    TempProgramFolder install;
    for (const QString& name : platform::shippedFiles()) {
        install.writeFile(name, name.toUtf8());
    }
    // Root can write despite the permissions set below, so the listing is compared as well and
    // would show an added or removed file.
    const QStringList before = QDir(install.path()).entryList(QDir::AllEntries | QDir::Hidden);
    ASSERT_TRUE(QFile::setPermissions(install.path(), QFile::ReadOwner | QFile::ExeOwner));
    QTemporaryDir root;
    const std::optional<platform::UserFolder> folder =
        platform::prepareUserFolder(root.path() + "/lottosuite", install.path());
    // Given back before the first check that can leave the test, because the temporary folder
    // cannot be emptied without write permission.
    QFile::setPermissions(install.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(folder);
    EXPECT_EQ(QDir(install.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    EXPECT_EQ(QDir(folder->path()).entryList(QDir::Files).size(), platform::shippedFiles().size());
}

TEST(UserFolder, AFolderThatCannotBeCreatedIsSaidAndGivesNone) {
    TempProgramFolder dir;
    // A file standing where the folder goes stops even root.
    dir.writeFile("lottosuite", "not a folder");
    // openUserFolder takes its folder from this variable, whereas prepareUserFolder is handed the
    // same path directly.
    const ScopedEnv chosen(platform::kUserFolderVariable, dir.path("lottosuite/x").toUtf8());
    EXPECT_FALSE(platform::prepareUserFolder(dir.path("lottosuite/x"), dir.path()));
    testsupport::ScriptedDesktop desktop;
    EXPECT_FALSE(platform::openUserFolder(desktop));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Nem tudom létrehozni a " +
                                              QDir::toNativeSeparators(dir.path("lottosuite/x")) +
                                              " mappát !");
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
}

}  // namespace
