/*
 * Checks saving the marked pool numbers to a text file and loading them back through the kiertekel
 * window. Paths come from scripted file dialogs, so each answer has to be set before the click
 * that opens the dialog. Loading clears the grid first and then marks what the chosen file names,
 * which decides what is left after a cancel or a second load.
 */
#include "coverage_fixture.h"
#include "statistics/coverage/kiertekel.h"

namespace orbextest {
namespace {

using testsupport::ScriptedDesktop;

class MarkingTest : public CoverageRun {
  protected:
    void SetUp() override {
        CoverageRun::SetUp();
        startWith(movingDraws(3));
    }
    orbex::kiertekel& window() { return app->form<orbex::kiertekel>(); }
    // Gathers the pool from 1 to 35, so the result is in ascending order whatever the order of
    // clicks; expected lists must be ascending too.
    std::vector<int> pool() {
        std::vector<int> numbers;
        for (int n = 1; n <= 35; ++n) {
            if (window().variszam[static_cast<std::size_t>(n)] == 1) {
                numbers.push_back(n);
            }
        }
        return numbers;
    }
};

TEST_F(MarkingTest, SaveWritesThePoolNumbersAndLoadMarksThemAgain) {
    orbex::kiertekel& w = window();
    for (int n : {3, 17, 35}) {
        w.Command3D2_Click(n);
    }
    // A fixed number is added to show that saving passes it over: 8 does not appear in the file.
    w.Option1[1].setValue(true);
    w.Command3D2_Click(8);
    desktop.answerSave(temp.path("jeloles.txt"));
    w.Command3D7_Click();
    const auto save = desktop.calls(ScriptedDesktop::Kind::SaveDialog).back().dialog;
    EXPECT_EQ(save.fileName, "jeloles.txt");
    EXPECT_EQ(save.initialDir, temp.path());
    EXPECT_EQ(temp.readFile("jeloles.txt"), QByteArray("03 17 35 \r\n"));
    EXPECT_TRUE(desktop.messages().empty());

    // The grid is emptied so that the marks found afterwards can only come from the file.
    w.Command3D5_Click();
    desktop.answerOpen(temp.path("jeloles.txt"));
    w.Command3D6_Click();
    // The open dialog starts from the name chosen last.
    const auto open = desktop.calls(ScriptedDesktop::Kind::OpenDialog).back().dialog;
    EXPECT_EQ(open.initialDir, temp.path() + "/");
    EXPECT_EQ(open.fileName, "jeloles.txt");
    EXPECT_EQ(pool(), (std::vector<int>{3, 17, 35}));
    EXPECT_EQ(w.Label1.caption(), " 3");
    EXPECT_FALSE(w.Command3D2[17].picture().isNull());
    EXPECT_TRUE(w.Option1[1].value());  // the mode stays
}

TEST_F(MarkingTest, LoadTakesTheUnionOfEveryLineWithinTheGrid) {
    // The 3 stands in two lines and is marked once; 40 and 90 have no button and are ignored. The
    // last line lacks the closing space and still counts.
    temp.writeLines("kulcs.txt", {"01 02 03 ", "03 40 90 ", "35"});
    desktop.answerOpen(temp.path("kulcs.txt"));
    window().Command3D6_Click();
    EXPECT_EQ(pool(), (std::vector<int>{1, 2, 3, 35}));
    EXPECT_EQ(window().List3.count(), 3);

    // Only whole numbers mark: a fraction names no button, not even a rounded one.
    temp.writeLines("tort.txt", {"3.5", "2.5 09 ", "07.0"});
    desktop.answerOpen(temp.path("tort.txt"));
    window().Command3D6_Click();
    // "07.0" is a whole number and marks 7, while 3.5 and 2.5 mark nothing; the 09 after the 2.5
    // is still read. The marks of the load before are gone.
    EXPECT_EQ(pool(), (std::vector<int>{7, 9}));
    EXPECT_EQ(window().Label1.caption(), " 2");
}

TEST_F(MarkingTest, ACancelledLoadLeavesAnEmptyGrid) {
    orbex::kiertekel& w = window();
    w.Command3D2_Click(4);
    w.Option1[1].setValue(true);
    w.Command3D2_Click(5);
    // The grid is cleared before the dialog is answered, so a cancel does not bring the old marks
    // back, neither the pool number 4 nor the fixed 5.
    desktop.answerOpen(std::nullopt);
    w.Command3D6_Click();
    EXPECT_EQ(w.jeloltdb, 0);
    EXPECT_EQ(w.fixszam[5], 0);
    EXPECT_EQ(w.Command3D2[5].caption(), " 5 ");
    EXPECT_EQ(w.Label1.caption(), "");
}

TEST_F(MarkingTest, SavingNoPoolNumberWritesAnEmptyLineAndAFailureSaysSo) {
    desktop.answerSave(temp.path("ures.txt"));
    window().Command3D7_Click();
    // With no number to write the line end remains, so the file has one empty line and not zero
    // bytes.
    EXPECT_EQ(temp.readFile("ures.txt"), QByteArray("\r\n"));

    // A cancelled dialog is no failure and must pass without a message.
    desktop.answerSave(std::nullopt);
    window().Command3D7_Click();
    EXPECT_TRUE(desktop.messages().empty());

    // The folders in this path do not exist, so the file cannot be opened, and the message names
    // the full path that was chosen.
    const QString bad = temp.path("nincs/ilyen/jeloles.txt");
    desktop.answerSave(bad);
    window().Command3D7_Click();
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Hiba a " + bad + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
}

}  // namespace
}  // namespace orbextest
