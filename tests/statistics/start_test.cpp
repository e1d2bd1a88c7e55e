/*
 * Runs Start in the main statistics window on small selections and compares the lists, labels,
 * counters and the written orbex.txt with results worked out by hand. A test writes the selection
 * to orbex.old first and calls start with a draw kind after that, since Start reads the file at
 * that moment. The draws then show up in three places that must agree: the main window, the
 * winning-numbers window and the working file. Further tests hold the refusals (no selection, an
 * unwritable file), damaged lines, the limits of the lists and the note that elozo7.txt carries
 * from one run to the next.
 */
#include "common/core/draws.h"
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "statistics/main/core/narrowing.h"
#include "tests/support/core/drawfiles.h"

#include <QDir>

#include <algorithm>
#include <map>
#include <tuple>

namespace orbextest {
namespace {

using testsupport::ScriptedDesktop;

// A week is one line: its serial, the seven numbers of the machine draw, then the seven of the
// hand draw. Kind 0 takes both draws of a week in turn, so these two lines become four draws and
// week 2's hand draw is 0004. Kinds 1 and 2 take one half and give two draws.
const QStringList kTwoWeeks = {
    QStringLiteral("0001 01 02 03 04 05 06 07 05 10 15 20 25 30 35"),
    QStringLiteral("0002 01 11 21 31 32 33 34 02 04 06 08 10 12 14"),
};

// last is the serial of the latest draw holding the number, counted in the renumbered draws of the
// kind and not in weeks. For kind 0 the number 10 came in draws 2 and 4, so it is {2, 4}.
struct Drawn {
    int frequency;
    int last;
};

// What Start must show for the two weeks in one draw kind, worked out by hand.
struct Expected {
    int kind;
    QStringList draws;
    std::map<int, Drawn> numbers;  // the numbers drawn; every other one has 0 and 0
    // Counts by last digit: row 00 of kind 0 holds 4, from 10 twice and 20 and 30 once.
    QStringList List6;
    // Counts by groups of ten, the last group ending at 35. A number drawn twice counts twice.
    QStringList List7;
    // How many numbers share a frequency. In kind 0, 16 numbers came once and 6 twice, and 16 + 2
    // * 6 = 28 is the total of 4 draws of 7. Frequency 0 gets no row.
    QStringList List8;
    // Together they give the total again: 15 + 13 = 28 for kind 0, 5 + 9 = 14 for kind 1.
    QString even, odd;
};

// A change in kTwoWeeks has to be worked into these entries by hand. As a check, the counts of
// List6, those of List7, and even plus odd must each add up to 7 times the number of draws.
const Expected kExpected[] = {
    {0,
     {"0001 01 02 03 04 05 06 07", "0002 05 10 15 20 25 30 35", "0003 01 11 21 31 32 33 34",
      "0004 02 04 06 08 10 12 14"},
     {{1, {2, 3}},  {2, {2, 4}},  {3, {1, 1}},  {4, {2, 4}},  {5, {2, 2}},  {6, {2, 4}},
      {7, {1, 1}},  {8, {1, 4}},  {10, {2, 4}}, {11, {1, 3}}, {12, {1, 4}}, {14, {1, 4}},
      {15, {1, 2}}, {20, {1, 2}}, {21, {1, 3}}, {25, {1, 2}}, {30, {1, 2}}, {31, {1, 3}},
      {32, {1, 3}}, {33, {1, 3}}, {34, {1, 3}}, {35, {1, 2}}},
     {"00     4", "01     5", "02     4", "03     2", "04     4", "05     5", "06     2",
      "07     1", "08     1", "09     0"},
     {"00 - 09    13", "10 - 19     6", "20 - 29     3", "30 - 35     6"},
     {"   1  16", "   2   6"},
     " 15",
     " 13"},
    {1,
     {"0001 01 02 03 04 05 06 07", "0002 01 11 21 31 32 33 34"},
     {{1, {2, 2}},
      {2, {1, 1}},
      {3, {1, 1}},
      {4, {1, 1}},
      {5, {1, 1}},
      {6, {1, 1}},
      {7, {1, 1}},
      {11, {1, 2}},
      {21, {1, 2}},
      {31, {1, 2}},
      {32, {1, 2}},
      {33, {1, 2}},
      {34, {1, 2}}},
     {"00     0", "01     5", "02     2", "03     2", "04     2", "05     1", "06     1",
      "07     1", "08     0", "09     0"},
     {"00 - 09     8", "10 - 19     1", "20 - 29     1", "30 - 35     4"},
     {"   1  12", "   2   1"},
     " 5",
     " 9"},
    {2,
     {"0001 05 10 15 20 25 30 35", "0002 02 04 06 08 10 12 14"},
     {{2, {1, 2}},
      {4, {1, 2}},
      {5, {1, 1}},
      {6, {1, 2}},
      {8, {1, 2}},
      {10, {2, 2}},
      {12, {1, 2}},
      {14, {1, 2}},
      {15, {1, 1}},
      {20, {1, 1}},
      {25, {1, 1}},
      {30, {1, 1}},
      {35, {1, 1}}},
     {"00     4", "01     0", "02     2", "03     0", "04     2", "05     4", "06     1",
      "07     0", "08     1", "09     0"},
     {"00 - 09     5", "10 - 19     5", "20 - 29     2", "30 - 35     2"},
     {"   1  12", "   2   1"},
     " 10",
     " 4"},
};

// Filled with zeros to two places, as a drawn number stands in a row: 7 gives 07.
QString nn(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
// Filled with blanks to four places, the width that rows give to frequencies and serials.
QString wide(int n) {
    return QStringLiteral("%1").arg(n, 4);
}

// The parameter is one entry of kExpected. The fixture is built anew for each, which matters
// because a program that has done one Start ignores the next.
class StartTest : public OrbexRun, public ::testing::WithParamInterface<Expected> {};

TEST_P(StartTest, FillsEveryListLabelTableAndTheWorkingFile) {
    const Expected& e = GetParam();
    writeSelection(kTwoWeeks);
    start(e.kind);

    EXPECT_TRUE(desktop.messages().empty());
    const int draws = static_cast<int>(e.draws.size());
    EXPECT_EQ(app->huzasdb, draws);
    EXPECT_EQ(app->listadb, draws);
    EXPECT_EQ(main().List5.items(), e.draws);
    EXPECT_EQ(app->form<common::nyeroszam>().List5.items(), e.draws);

    // The four long lists are built from e.numbers, as each needs a row for all 35 numbers.
    QStringList list1, list2, list3, list4;
    std::vector<std::tuple<int, int>> byLast, byFrequency;
    for (int n = 1; n <= 35; ++n) {
        const auto it = e.numbers.find(n);
        // A number missing from the map was not drawn and must still have its row, with 0 and 0.
        const Drawn d = it == e.numbers.end() ? Drawn{0, 0} : it->second;
        list3.append(nn(n) + "  " + wide(d.frequency));
        list4.append(nn(n) + "  " + wide(d.last));
        byLast.emplace_back(d.last, n);
        byFrequency.emplace_back(d.frequency, n);
    }
    // Tuples compare by their first part and then by n, so rows with equal values stay in rising
    // order of the number: in kind 1 the numbers drawn once run 02, 03, 04 and so on.
    std::sort(byLast.begin(), byLast.end());
    std::sort(byFrequency.begin(), byFrequency.end());
    for (const auto& [last, n] : byLast) {
        list1.append(wide(last) + "  " + nn(n));
    }
    for (const auto& [frequency, n] : byFrequency) {
        list2.append(wide(frequency) + "  " + nn(n));
    }
    EXPECT_EQ(main().List1.items(), list1);
    EXPECT_EQ(main().List2.items(), list2);
    EXPECT_EQ(main().List3.items(), list3);
    EXPECT_EQ(main().List4.items(), list4);
    EXPECT_EQ(main().List6.items(), e.List6);
    EXPECT_EQ(main().List7.items(), e.List7);
    EXPECT_EQ(main().List8.items(), e.List8);
    EXPECT_EQ(main().Label3[0].caption(), e.even);
    EXPECT_EQ(main().Label3[1].caption(), e.odd);

    // The file must carry the same draws as List5, because the triplet searches read it and not
    // the window.
    EXPECT_EQ(temp.readFile("orbex.txt"), testsupport::linesBytes(e.draws, true));
}

INSTANTIATE_TEST_SUITE_P(DrawKinds, StartTest, ::testing::ValuesIn(kExpected));

TEST_F(OrbexRun, StartCountsPairsWithTheirLastSerial) {
    writeSelection(kTwoWeeks);
    start(0);
    // A pair is indexed by its smaller number times 100 plus the larger: 01 and 02 give 102, 31
    // and 34 give 3134.
    EXPECT_EQ(app->pardb[102], 1);  // 01 and 02: the first machine draw only
    EXPECT_EQ(app->parutolso[102], "0001");
    EXPECT_EQ(app->pardb[204], 2);  // 02 and 04: serials 1 and 4
    EXPECT_EQ(app->parutolso[204], "0004");
    EXPECT_EQ(app->pardb[510], 1);
    EXPECT_EQ(app->parutolso[510], "0002");
    EXPECT_EQ(app->pardb[3134], 1);
    EXPECT_EQ(app->pardb[135], 0);  // 01 and 35 never together
    // A pair that never came has an empty serial beside its zero count.
    EXPECT_EQ(app->parutolso[135], "");
}

TEST_F(OrbexRun, StartWithoutSelectionAsksForTheArchiveAndCanRunLater) {
    start(0);
    ASSERT_EQ(desktop.messages().size(), 1u);
    const auto message = desktop.messages()[0];
    EXPECT_EQ(message.text, "Először a *Rögzítés* menüpontot válassza !");
    EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(message.title, std::optional<QString>("ORBEX"));
    EXPECT_FALSE(desktop.isBusy());
    // The refusal comes before the hourglass is set, so no busy state has to be undone.
    EXPECT_TRUE(desktop.calls(ScriptedDesktop::Kind::SetBusy).empty());
    EXPECT_EQ(main().statkesz, 0);
    EXPECT_FALSE(main().parokmenu.isEnabled());
    EXPECT_FALSE(temp.exists("orbex.txt"));

    // A refused Start must not use up the one Start a run allows: the same program now goes
    // through.
    writeSelection(kTwoWeeks);
    start(0);
    EXPECT_EQ(main().statkesz, 1);
    EXPECT_EQ(app->huzasdb, 4);
    EXPECT_TRUE(main().parokmenu.isEnabled());
}

TEST_F(OrbexRun, EmptySelectionCountsAsMissing) {
    // The file exists but holds no week, which must lead to the message and not to an empty
    // statistic.
    temp.writeFile("orbex.old", QByteArray());
    start(0);
    ASSERT_EQ(desktop.messageTexts().size(), 1);
    EXPECT_EQ(desktop.messageTexts()[0], "Először a *Rögzítés* menüpontot válassza !");
    EXPECT_FALSE(temp.exists("orbex.txt"));
    EXPECT_EQ(main().statkesz, 0);
    EXPECT_EQ(app->huzasdb, 0);
}

// After "Teljes", the archive's last line end and a damaged line reach orbex.old byte for byte;
// Start counts the weeks only, each in its place, and names the damaged line once.
TEST_F(OrbexRun, StartTakesTheWeeksOfTheSelectionOnly) {
    temp.writeLines("orbex.arh", kTwoWeeks, true);
    // The added line end makes an empty last line. Taken for a week, it would raise huzasdb above
    // 4.
    temp.writeFile("orbex.arh", temp.readFile("orbex.arh") + "\r\n");
    orbex::narrowTeljes(temp.folder(), desktop);
    start(0);
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_EQ(app->huzasdb, 4);
    EXPECT_EQ(main().List5.items(), kExpected[0].draws);
    EXPECT_EQ(main().List6.items(), kExpected[0].List6);
    EXPECT_EQ(main().List7.items(), kExpected[0].List7);
    EXPECT_EQ(main().Label3[0].caption(), kExpected[0].even);
}

TEST_F(OrbexRun, ADamagedLineIsNamedOnceAndSwallowsNoWeek) {
    const QStringList weeks = generatedWeeks(40);
    // Week 20's line is damaged but its numbers are still expected, so all 40 weeks must come out
    // with unbroken serials.
    temp.writeFile("orbex.arh", testsupport::archiveWithUnclosedLine(weeks, 20));
    orbex::narrowTeljes(temp.folder(), desktop);
    start(1);

    expectDamagedLineNamed(desktop, temp.path("orbex.old"), 20);
    EXPECT_EQ(app->huzasdb, 40);
    ASSERT_EQ(main().List5.count(), 40);
    for (int k = 0; k < 40; ++k) {
        // mid(5, 20) cuts out the machine draw: the serial and a blank take the first 5
        // characters, seven two-digit numbers with six blanks between them the next 20.
        EXPECT_EQ(main().List5.item(k), common::huzassorText(k + 1, weeks[k].mid(5, 20))) << k;
    }
    // One line per draw: a gap left by the damaged line would show as two line ends in a row.
    EXPECT_FALSE(temp.readFile("orbex.txt").contains("\r\n\r\n"));
    EXPECT_EQ(temp.readFile("orbex.txt").count("\r\n"), 40);
}

TEST_F(OrbexRun, UnwritableWorkingFileFillsNothing) {
    writeSelection(kTwoWeeks);
    // A folder in its place cannot be replaced by the file, whoever runs the test.
    ASSERT_TRUE(QDir(temp.path()).mkdir("orbex.txt"));
    start(1);
    ASSERT_EQ(desktop.messages().size(), 1u);
    const auto message = desktop.messages()[0];
    EXPECT_EQ(message.text, "Az orbex.txt nem írható !");
    EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(message.title, std::optional<QString>("ORBEX"));
    EXPECT_FALSE(desktop.isBusy());
    // The failure must leave counters, lists and menus as they were before, with the draw kind
    // still open to choice, so that the user can try again.
    EXPECT_EQ(main().statkesz, 0);
    EXPECT_EQ(app->huzasdb, 0);
    EXPECT_EQ(main().List5.count(), 0);
    EXPECT_EQ(main().List1.count(), 0);
    EXPECT_FALSE(main().triadstart.isEnabled());
    EXPECT_TRUE(main().Option1[0].isEnabled());
    // loaded only looks for the window. form would load it and spoil the check.
    EXPECT_EQ(app->loaded<common::nyeroszam>(), nullptr);
}

TEST_F(OrbexRun, SecondStartChangesNothing) {
    writeSelection(kTwoWeeks);
    start(1);
    const QByteArray working = temp.readFile("orbex.txt");
    const QStringList draws = main().List5.items();
    // orbex.old now holds three weeks, so a Start that ran again would raise huzasdb from 2 to 3.
    writeSelection({kTwoWeeks[1], kTwoWeeks[0], kTwoWeeks[1]});
    desktop.clearCalls();
    main().statstart_Click();
    // The second click may not even set the hourglass or show a message.
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_EQ(temp.readFile("orbex.txt"), working);
    EXPECT_EQ(main().List5.items(), draws);
    EXPECT_EQ(app->huzasdb, 2);
}

TEST_F(OrbexRun, StartScrollsBothListsOfDrawsToTheNewest) {
    // Draw kind 2 over the given weeks: List5 starts at huzasdb - 10, the winning-numbers list
    // at huzasdb - 5, and a list shorter than that stays at its top.
    const struct {
        int weeks;
        int mainTop;
        int winningTop;
    } cases[] = {{100, 90, 95}, {12, 2, 7}, {4, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weeks);
        // A run takes one Start, so each case needs its own folder, desktop and program.
        testsupport::TempProgramFolder folder;
        testsupport::ScriptedDesktop scripted;
        orbex::Orbex::Options options;
        options.lockDir = folder.path("lock");
        orbex::Orbex run(folder.folder(), scripted, options);
        ASSERT_TRUE(run.start());
        folder.writeLines("orbex.old", generatedWeeks(c.weeks), true);
        run.form<orbex::kenosta>().Option1[2].setValue(true);
        run.form<orbex::kenosta>().statstart_Click();
        EXPECT_EQ(run.huzasdb, c.weeks);
        EXPECT_EQ(run.listadb, c.weeks);
        EXPECT_EQ(run.form<orbex::kenosta>().List5.topIndex(), c.mainTop);
        EXPECT_EQ(run.form<common::nyeroszam>().List5.topIndex(), c.winningTop);
        // Rows count from 0 and serials from 1: with 100 weeks, row 90 shows serial 0091.
        EXPECT_EQ(run.form<orbex::kenosta>().List5.item(c.mainTop).left(4),
                  QStringLiteral("%1").arg(c.mainTop + 1, 4, 10, QLatin1Char('0')));
    }
}

TEST_F(OrbexRun, AFullArchiveInBothDrawsLeavesOutTheOldestWeek) {
    // 5000 weeks with two draws each make 10000 draws, one more than four-digit serials can
    // number.
    const QStringList weeks = generatedWeeks(5000);
    writeSelection(weeks);
    start(0);
    // The oldest week goes with both its draws, so 9998 remain and the first one is week 2's
    // machine draw.
    EXPECT_EQ(app->huzasdb, 9998);
    EXPECT_EQ(main().List5.count(), 9998);
    // mid(4, 21) is a blank with the machine draw, mid(25, 21) a blank with the hand draw. The
    // week's own serial is replaced by that of the draw.
    EXPECT_EQ(main().List5.item(0), "0001" + weeks[1].mid(4, 21));
    EXPECT_EQ(main().List5.item(9997), "9998" + weeks[4999].mid(25, 21));
    EXPECT_EQ(main().List5.topIndex(), 9988);
    // Frequencies run far past 1000 here: every drawn number still has its place in List8.
    int drawnNumbers = 0;
    for (const QString& item : main().List3.items()) {
        // A row is two digits, two blanks and the frequency, so the frequency starts at 4.
        drawnNumbers += item.mid(4).trimmed() != "0" ? 1 : 0;
    }
    int listed = 0;
    int above1000 = 0;
    // A row has four places for the frequency and four for how many numbers share it. The second
    // parts must add up to the drawn numbers. 9998 draws of 7 over 35 numbers average about 2000,
    // so a list that stopped at 1000 would fall short.
    for (const QString& item : main().List8.items()) {
        above1000 += item.left(4).trimmed().toInt() > 1000 ? 1 : 0;
        listed += item.mid(4, 4).trimmed().toInt();
    }
    EXPECT_EQ(listed, drawnNumbers);
    EXPECT_GT(above1000, 0);
    EXPECT_GT(drawnNumbers, 30);
}

TEST_F(OrbexRun, EnableStatesBeforeAndAfterStart) {
    auto& w = main();
    // These stay disabled until a Start has produced counts.
    const std::vector<controls::MenuItem*> analyses = {
        &w.leggyak1, &w.parokmenu,     &w.lefedstart, &w.triadstart,
        &w.vissza,   &w.intervalstart, &w.kihagy0,    &w.tapadd};
    const std::vector<QWidget*> buttons = {&w.Command3D3, &w.Command3D4, &w.Command3D5,
                                           &w.Command3D6, &w.Command3D7, &w.Command3D8,
                                           &w.Spin1};
    // The narrowing items among these work on files and need no counts, so a Start must not switch
    // them.
    const std::vector<controls::MenuItem*> always = {
        &w.statstart, &w.rogzites, &w.szuk,    &w.teljes, &w.elso,
        &w.utolso,    &w.tolig,    &w.tetszov, &w.infoo,  &w.doku};
    for (auto* item : analyses) {
        EXPECT_FALSE(item->isEnabled()) << item->name().toStdString();
    }
    for (auto* button : buttons) {
        EXPECT_FALSE(button->isEnabled());
    }
    for (auto* item : always) {
        EXPECT_TRUE(item->isEnabled()) << item->name().toStdString();
    }
    EXPECT_TRUE(w.Command3D2.isEnabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.Option1[i].isEnabled());
    }
    EXPECT_TRUE(w.Option1[0].value());

    writeSelection(kTwoWeeks);
    start(1);
    for (auto* item : analyses) {
        EXPECT_TRUE(item->isEnabled()) << item->name().toStdString();
    }
    for (auto* button : buttons) {
        EXPECT_TRUE(button->isEnabled());
    }
    for (auto* item : always) {
        EXPECT_TRUE(item->isEnabled()) << item->name().toStdString();
    }
    // The lists and orbex.txt now hold one draw kind, so the kind can no longer be changed.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w.Option1[i].isEnabled());
    }
    EXPECT_TRUE(w.Option1[1].value());
    EXPECT_FALSE(desktop.isBusy());
    // The hourglass was on for the work and off at the end.
    const auto busy = desktop.calls(ScriptedDesktop::Kind::SetBusy);
    ASSERT_EQ(busy.size(), 2u);
    EXPECT_TRUE(busy[0].busy);
    EXPECT_FALSE(busy[1].busy);
}

TEST_F(OrbexRun, StartHidesTheWinningNumbersWindowTheUserOpened) {
    main().Form_DblClick();
    ASSERT_NE(app->loaded<common::nyeroszam>(), nullptr);
    EXPECT_TRUE(app->form<common::nyeroszam>().isVisible());
    EXPECT_EQ(app->form<common::nyeroszam>().List5.count(), 0);
    writeSelection(kTwoWeeks);
    start(0);
    // Start hides the window but still fills its list, so the 4 draws are there when the user
    // brings it back.
    EXPECT_FALSE(app->form<common::nyeroszam>().isVisible());
    EXPECT_EQ(app->form<common::nyeroszam>().List5.count(), 4);
}

TEST_F(OrbexRun, NoteComesBackExactlyAndIsSavedBack) {
    // Leading blanks, quotes, commas and a letter outside Latin-1: a reader that trims or splits
    // fields would change this text.
    const QString note = QStringLiteral("  \"03 07\", 12, 18 ő");
    temp.writeLines("elozo7.txt", {note});
    writeSelection(kTwoWeeks);
    start(0);
    EXPECT_EQ(app->form<common::nyeroszam>().Text1.text(), note);
    EXPECT_FALSE(app->form<common::nyeroszam>().isVisible());
    // With the file gone, what stands in it after the end can only come from Text1.
    temp.remove("elozo7.txt");
    main().Command3D2_Click();
    EXPECT_TRUE(desktop.endCalled());
    EXPECT_EQ(temp.readFile("elozo7.txt"), testsupport::linesBytes({note}));
}

TEST_F(OrbexRun, StartReadsTheNoteWithoutAFileAsNothing) {
    writeSelection(kTwoWeeks);
    start(0);
    EXPECT_EQ(app->form<common::nyeroszam>().Text1.text(), "");
    EXPECT_TRUE(desktop.messages().empty());
    // A missing file must be told apart from a restored note that happens to be empty.
    EXPECT_FALSE(main().noteRestored());
}

TEST_F(OrbexRun, EndLeavesTheNoteFileAloneWhenNothingRestoredOrChangedIt) {
    temp.writeLines("elozo7.txt", {"01 02 03"});
    // No Start has run, so Text1 never received the note. Writing it now would wipe the file.
    main().Command3D2_Click();
    EXPECT_TRUE(desktop.endCalled());
    EXPECT_EQ(temp.readFile("elozo7.txt"), testsupport::linesBytes({"01 02 03"}));

    // The user's double-click empties it: that empty text is what is saved.
    testsupport::ScriptedDesktop second;
    orbex::Orbex::Options options;
    // This program uses the same folder as the fixture's one, hence a lock folder of its own.
    options.lockDir = temp.path("lock2");
    orbex::Orbex run(temp.folder(), second, options);
    ASSERT_TRUE(run.start());
    run.form<orbex::kenosta>().Form_DblClick();
    run.form<common::nyeroszam>().Text1_DblClick();
    run.form<orbex::kenosta>().Command3D2_Click();
    EXPECT_EQ(temp.readFile("elozo7.txt"), QByteArray("\r\n"));
}

TEST_F(OrbexRun, ClosingTheMainWindowActsAsEnd) {
    writeSelection(kTwoWeeks);
    temp.writeLines("elozo7.txt", {"7 8 9"});
    start(0);
    // The edit made after the restore must be saved, not the note that Start read.
    app->form<common::nyeroszam>().Text1.setText("10 11");
    main().close();
    EXPECT_TRUE(desktop.endCalled());
    EXPECT_EQ(temp.readFile("elozo7.txt"), testsupport::linesBytes({"10 11"}));
}

}  // namespace
}  // namespace orbextest
