/*
 * Checks the functions that narrow the archive orbex.arh to chosen weeks and write them,
 * renumbered from 1, to the selection orbex.old. The desktop is scripted: answers must be queued
 * before a call, and the questions and messages are read back after it. A test starts with an
 * orbex.old that holds only the line "kept", and finding it unchanged shows that nothing was
 * written. narrowTeljes copies the archive as it stands, and writeListed takes a ready list of
 * serials and asks nothing.
 */
#include "statistics/main/core/narrowing.h"

#include "tests/support/core/drawfiles.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using testsupport::ScriptedDesktop;
using testsupport::TempProgramFolder;

// Week k of the fixture holds k in its first and last cells, so that a line tells its week.
QString week(int serial, int k) {
    // The serial and k are separate because narrowing renumbers: archive week 8 written as the
    // first line is week(1, 8). With k from 1 to 10 both halves stay in rising order.
    return testsupport::archiveLine(serial, {k, 20, 21, 22, 23, 24, 25},
                                    {1, 2, 3, 4, 5, 6, 10 + k});
}

// ks names the archive weeks and the serials run on from serialFrom: weeks(1, {4, 5, 6}) holds
// weeks 4 to 6 with serials 1 to 3.
QStringList weeks(int serialFrom, std::initializer_list<int> ks) {
    QStringList lines;
    int serial = serialFrom;
    for (const int k : ks) {
        lines << week(serial++, k);
    }
    return lines;
}

class Szukit : public ::testing::Test {
  protected:
    // Tests also call this in the middle to put both files back. It does not touch the desktop, so
    // recorded calls carry on.
    void SetUp() override {
        QStringList archive;
        for (int k = 1; k <= 10; ++k) {
            archive << week(k, k);
        }
        dir.writeLines("orbex.arh", archive, true);
        dir.writeLines("orbex.old", {"kept"}, true);
    }

    QByteArray oldBytes() const { return dir.readFile("orbex.old"); }
    static QByteArray bytes(const QStringList& lines) {
        return testsupport::linesBytes(lines, true);
    }
    void answers(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            desktop.answerInput(QString::fromUtf8(text));
        }
    }

    TempProgramFolder dir;
    ScriptedDesktop desktop;
};

TEST_F(Szukit, EachItemWritesItsWeeksRenumbered) {
    struct Case {
        const char* item;
        void (*run)(const platform::UserFolder&, platform::Desktop&);
        std::initializer_list<const char*> answers;
        std::initializer_list<int> chosen;
    };
    // The lists inside a Case live as long as this array, because its initialization extends their
    // temporaries. A Case must not be copied out to outlive it.
    const Case cases[] = {
        {"Első 3", orbex::narrowElso, {"3"}, {1, 2, 3}},
        {"Első 10", orbex::narrowElso, {"10"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"Utolsó 3", orbex::narrowUtolso, {"3"}, {8, 9, 10}},
        {"Tól-ig 4 6", orbex::narrowTolig, {"4", "6"}, {4, 5, 6}},
        {"Tól-ig 5 5", orbex::narrowTolig, {" 5 ", "5"}, {5}},
    };
    for (const Case& c : cases) {
        SetUp();
        answers(c.answers);
        c.run(dir.folder(), desktop);
        EXPECT_EQ(oldBytes(), bytes(weeks(1, c.chosen))) << c.item;
        // An answer left over would mean that the item asked fewer questions than it should.
        EXPECT_EQ(desktop.pendingAnswers(), 0u) << c.item;
    }
    EXPECT_TRUE(desktop.messages().empty());

    // Unlike the items above, this one keeps the archive's own serials and bytes.
    const QByteArray archive = dir.readFile("orbex.arh");
    orbex::narrowTeljes(dir.folder(), desktop);
    EXPECT_EQ(oldBytes(), archive);
}

TEST_F(Szukit, PromptsNameTheArchiveCount) {
    // The first two items ask once and "Tól-ig" twice, so four answers are needed.
    answers({"1", "1", "1", "1"});
    orbex::narrowElso(dir.folder(), desktop);
    orbex::narrowUtolso(dir.folder(), desktop);
    orbex::narrowTolig(dir.folder(), desktop);
    const auto inputs = desktop.calls(ScriptedDesktop::Kind::Input);
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0].text,
              "Kérem adja meg , hogy az első hány húzást válogassam le !\r 10 húzás volt eddig !");
    EXPECT_EQ(inputs[1].text,
              "Kérem adja meg , hogy az utolsó hány húzást válogassam le !\r"
              " 10 húzás volt eddig !");
    EXPECT_EQ(inputs[2].text,
              "Kérem adja meg , hogy hányadik húzástól válogassam le !\r"
              " 10 húzás volt eddig !");
    EXPECT_EQ(inputs[3].text,
              "Kérem adja meg , hogy hányadik húzásig válogassam le !\r"
              " 10 húzás volt eddig !");
    for (const auto& call : inputs) {
        EXPECT_EQ(call.title, "Szűkített statisztikák !");
        EXPECT_EQ(call.defaultText, "");
    }
}

// The empty line an editor leaves at the end, a damaged week and the Windows end-of-file mark:
// every item counts and chooses the archive's weeks only, each in its place.
TEST_F(Szukit, ItemsChooseFromTheWeeksOfTheArchiveOnly) {
    const QByteArray three = bytes(weeks(1, {1, 2, 3}));
    const QByteArray damaged = testsupport::archiveWithUnclosedLine(weeks(1, {1, 2, 3}), 2);
    struct Case {
        const char* name;
        QByteArray archive;
    };
    const Case archives[] = {
        {"trailing empty line", three + "\r\n"},
        {"damaged week 2", damaged + "\r\n"},
        {"end-of-file mark", three + "\x1A"},
    };
    struct Item {
        const char* item;
        void (*run)(const platform::UserFolder&, platform::Desktop&);
        std::initializer_list<const char*> answers;
        std::initializer_list<int> chosen;
    };
    // An extra line taken for a week would show here: "Utolsó 2" would miss week 2, and the answer
    // 4 would be accepted instead of bringing the question back for the 3.
    const Item items[] = {
        {"Utolsó 2", orbex::narrowUtolso, {"2"}, {2, 3}},
        {"Tól-ig 3 3", orbex::narrowTolig, {"3", "3"}, {3}},
        {"Első 4 then 3", orbex::narrowElso, {"4", "3"}, {1, 2, 3}},
    };
    for (const Case& a : archives) {
        for (const Item& c : items) {
            SetUp();
            dir.writeFile("orbex.arh", a.archive);
            answers(c.answers);
            c.run(dir.folder(), desktop);
            EXPECT_EQ(oldBytes(), bytes(weeks(1, c.chosen))) << a.name << ", " << c.item;
            EXPECT_EQ(desktop.pendingAnswers(), 0u) << a.name << ", " << c.item;
            // The count in the question must also leave out what is not a week.
            EXPECT_TRUE(desktop.inputPrompts().back().endsWith(" 3 húzás volt eddig !"))
                << a.name << ", " << c.item;
        }
    }
}

TEST_F(Szukit, OutOfRangeAnswersAskAgainAndCancelOrNoNumberEnd) {
    // Each refused answer brings the same question back; the last one is taken.
    answers({"11", "0", "-3", "2.5", "1e9", "2"});
    orbex::narrowElso(dir.folder(), desktop);
    EXPECT_EQ(desktop.calls(ScriptedDesktop::Kind::Input).size(), 6u);
    EXPECT_EQ(oldBytes(), bytes(weeks(1, {1, 2})));

    // "Tól-ig": a second answer below the first asks the second question again.
    desktop.clearCalls();
    // 6 opens the range, 4 lies below it and is refused, 7 closes it.
    answers({"6", "4", "7"});
    orbex::narrowTolig(dir.folder(), desktop);
    const auto inputs = desktop.calls(ScriptedDesktop::Kind::Input);
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[1].text, inputs[2].text);
    EXPECT_EQ(oldBytes(), bytes(weeks(1, {6, 7})));

    // Text that is not a number as a whole ends the item like Cancel does and is not asked for
    // again. 12abc must not pass as 12.
    for (const char* ending : {"", "abc", "12abc"}) {
        SetUp();
        answers({ending});
        orbex::narrowElso(dir.folder(), desktop);
        EXPECT_EQ(oldBytes(), bytes({"kept"})) << ending;
        // Cancel at the second question of "Tól-ig" writes nothing either.
        answers({"2", ending});
        orbex::narrowTolig(dir.folder(), desktop);
        EXPECT_EQ(oldBytes(), bytes({"kept"})) << ending;
    }
    EXPECT_EQ(desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(Szukit, MissingOrEmptyArchiveAndFailedWrites) {
    // An empty archive accepts no answer: the question repeats until Cancel.
    dir.writeFile("orbex.arh", "");
    // With no week the range is empty: 1 is above it and 0 below it, and the empty answer ends the
    // questions.
    answers({"1", "0", ""});
    orbex::narrowUtolso(dir.folder(), desktop);
    EXPECT_EQ(desktop.calls(ScriptedDesktop::Kind::Input).size(), 3u);
    EXPECT_EQ(oldBytes(), bytes({"kept"}));

    // No archive: no question, nothing written, no message.
    dir.remove("orbex.arh");
    desktop.clearCalls();
    answers({"1"});
    orbex::narrowElso(dir.folder(), desktop);
    orbex::narrowTeljes(dir.folder(), desktop);
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_EQ(oldBytes(), bytes({"kept"}));

    // orbex.old cannot be replaced: a critical message instead of silence.
    SetUp();
    dir.remove("orbex.old");
    // A folder with something inside cannot be overwritten by a file, so the replacement fails.
    QDir(dir.path()).mkpath("orbex.old/inside");
    desktop.clearCalls();
    answers({"3"});
    orbex::narrowElso(dir.folder(), desktop);
    orbex::narrowTeljes(dir.folder(), desktop);
    const auto messages = desktop.messages();
    // One message from each of the two calls.
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.text, "Az orbex.old nem írható !");
        EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
        EXPECT_EQ(message.title, "ORBEX");
    }
}

TEST_F(Szukit, ListedWeeksAreWrittenOnceInArchiveOrder) {
    // The number is cut to the archive's count and padded to four digits, so 12 with 10 weeks
    // becomes 0010. Empty text gives 0000, and so does 5 when there are no weeks. A huge 1e30 must
    // end at the count and not overflow.
    EXPECT_EQ(orbex::tetszolItem("7", 10), "0007");
    EXPECT_EQ(orbex::tetszolItem("12", 10), "0010");
    EXPECT_EQ(orbex::tetszolItem("", 10), "0000");
    EXPECT_EQ(orbex::tetszolItem("70000", 10), "0010");
    EXPECT_EQ(orbex::tetszolItem("1e30", 10), "0010");
    EXPECT_EQ(orbex::tetszolItem("5", 0), "0000");

    // 0000 matches no week and the double 0007 gives one line. Weeks 3, 7 and 10 come out with
    // serials 1 to 3.
    EXPECT_EQ(orbex::writeListed(dir.folder(), {"0000", "0003", "0007", "0007", "0010"}),
              orbex::WriteResult::Written);
    EXPECT_EQ(oldBytes(), bytes(weeks(1, {3, 7, 10})));
    // An empty list is a valid choice of no weeks and empties the file, whereas a missing archive
    // leaves the file alone.
    EXPECT_EQ(orbex::writeListed(dir.folder(), {}), orbex::WriteResult::Written);
    EXPECT_EQ(oldBytes(), QByteArray());
    dir.remove("orbex.arh");
    dir.writeLines("orbex.old", {"kept"}, true);
    EXPECT_EQ(orbex::writeListed(dir.folder(), {"0001"}), orbex::WriteResult::NoArchive);
    EXPECT_EQ(oldBytes(), bytes({"kept"}));
}

}  // namespace
