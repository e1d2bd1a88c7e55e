/*
 * Checks saving a list box to a numbered text file by pressing L or l in it. Each save raises
 * app->listaszam, turns it into a name with listFileName, writes the rows to the program folder
 * and reports the outcome in one message. The counter belongs to the run and is shared by all the
 * lists tested here, so the expected names depend on how many saves came before.
 */
#include "orbex_fixture.h"
#include "statistics/app/core/listfile.h"

#include <QDir>

namespace orbextest {
namespace {

// The number is padded to at least three digits and never cut, so 7 would give lista007.txt and
// 1000 keeps its four digits.
TEST(ListFileName, ThreeDigitsAndWiderPastThem) {
    const struct {
        int n;
        const char* name;
    } cases[] = {{1, "lista001.txt"},
                 {10, "lista010.txt"},
                 {999, "lista999.txt"},
                 {1000, "lista1000.txt"},
                 {40000, "lista40000.txt"}};
    for (const auto& c : cases) {
        EXPECT_EQ(orbex::listFileName(c.n), c.name);
    }
}

TEST_F(OrbexRun, LSavesTheListAndReportsItsName) {
    main().List9.addItems({"  0123    5", "őrző"});
    main().List9_KeyPress(QLatin1Char('L'));
    ASSERT_EQ(desktop.messages().size(), 1u);
    const auto message = desktop.messages()[0];
    EXPECT_EQ(message.text, "A mentés az " + QDir::toNativeSeparators(temp.path("lista001.txt")) +
                                " file-ba történt !");
    EXPECT_EQ(message.icon, platform::MsgIcon::Information);
    EXPECT_EQ(message.title, std::optional<QString>("Kesmar-Soft/2010"));
    // Code page 1250 (ő is 0xF5), each line exactly as shown, CR LF after it.
    EXPECT_EQ(temp.readFile("lista001.txt"), QByteArray("  0123    5\r\n\xF5rz\xF5\r\n"));
}

// Upper and lower case keys alternate, and both must save. Ten saves leave the counter at 10, so
// the next one looks for number 11.
TEST_F(OrbexRun, EverySaveTakesTheNextNumberAndAnEmptyListGivesAnEmptyFile) {
    for (int i = 1; i <= 10; ++i) {
        main().List9_KeyPress(QLatin1Char(i % 2 == 0 ? 'l' : 'L'));
    }
    EXPECT_EQ(app->listaszam, 10);
    EXPECT_TRUE(temp.exists("lista001.txt"));
    EXPECT_TRUE(temp.exists("lista010.txt"));
    EXPECT_EQ(temp.readFile("lista010.txt"), QByteArray());
    EXPECT_EQ(desktop.messages().size(), 10u);
    EXPECT_TRUE(desktop.messageTexts().last().endsWith("/lista010.txt file-ba történt !"));

    // A list file carried over from Windows is rewritten under its own name, and named so.
    temp.writeFile("LISTA011.TXT", "old\r\n");
    main().List9_KeyPress(QLatin1Char('L'));
    EXPECT_TRUE(desktop.messageTexts().last().endsWith("/LISTA011.TXT file-ba történt !"));
    EXPECT_EQ(temp.readFile("LISTA011.TXT"), QByteArray());
    EXPECT_FALSE(temp.exists("lista011.txt"));
}

// The last key, U+0141, is an L with a stroke: a different letter, which must not pass for L. A
// refused key must not use up a number either.
TEST_F(OrbexRun, OtherKeysSaveNothing) {
    for (QChar key : {QChar('K'), QChar('1'), QChar(' '), QChar(0x141)}) {
        main().List1_KeyPress(key);
    }
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_EQ(app->listaszam, 0);
    EXPECT_FALSE(temp.exists("lista001.txt"));
}

// Kind 2 counts the hand draw only: 01 and 02 stand in the machine half and still show 0, while 30
// and 35 show 1. Rows never drawn come first in List2, and the file must keep that order.
TEST_F(OrbexRun, SortedListIsSavedInItsShownOrder) {
    writeSelection({"0001 01 02 03 04 05 06 07 05 10 15 20 25 30 35"});
    main().Option1[2].setValue(true);
    main().statstart_Click();
    main().List2_KeyPress(QLatin1Char('l'));
    const QByteArray saved = temp.readFile("lista001.txt");
    EXPECT_EQ(saved, testsupport::linesBytes(main().List2.items()));
    EXPECT_TRUE(saved.startsWith("   0  01\r\n   0  02\r\n"));
    EXPECT_TRUE(saved.endsWith("   1  30\r\n   1  35\r\n"));
}

// A folder that already bears the name lista001.txt makes the write fail. The number is used up
// all the same, so the second save goes to lista002.txt instead of failing on the same name again.
TEST_F(OrbexRun, AFailedSaveSaysSoAndTheCounterStillAdvances) {
    ASSERT_TRUE(QDir(temp.path()).mkdir("lista001.txt"));
    main().List3.addItems({"x"});
    main().List3_KeyPress(QLatin1Char('L'));
    ASSERT_EQ(desktop.messages().size(), 1u);
    const auto message = desktop.messages()[0];
    EXPECT_EQ(message.text, "A mentés nem sikerült: " +
                                QDir::toNativeSeparators(temp.path("lista001.txt")) + " !");
    EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(message.title, std::optional<QString>("Kesmar-Soft/2010"));

    main().List3_KeyPress(QLatin1Char('L'));
    EXPECT_EQ(app->listaszam, 2);
    EXPECT_EQ(temp.readFile("lista002.txt"), QByteArray("x\r\n"));
    EXPECT_TRUE(desktop.messageTexts().last().startsWith("A mentés az "));
}

TEST_F(OrbexRun, ListNumberingStartsAgainWithEveryRun) {
    main().List4_KeyPress(QLatin1Char('L'));
    main().List4_KeyPress(QLatin1Char('L'));
    testsupport::ScriptedDesktop second;
    orbex::Orbex::Options options;
    // The fixture's run still holds its lock in the folder "lock", so the second run needs a lock
    // folder of its own to start.
    options.lockDir = temp.path("lock2");
    orbex::Orbex run(temp.folder(), second, options);
    ASSERT_TRUE(run.start());
    run.form<orbex::kenosta>().List4_KeyPress(QLatin1Char('L'));
    // The second run works in the same program folder, yet its counter starts from 0, so its first
    // save takes lista001.txt again although that file exists.
    EXPECT_EQ(run.listaszam, 1);
    ASSERT_EQ(second.messageTexts().size(), 1);
    EXPECT_TRUE(second.messageTexts()[0].contains("lista001.txt"));
}

}  // namespace
}  // namespace orbextest
