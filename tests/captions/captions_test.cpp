// Windows whose labels take numbers of more digits than their start state shows: the window
// tests look at every window in its usual states, these at the longest numbers.

#include "tests/captions/captioncheck.h"

#include "statistics/coverage/KENO.h"
#include "statistics/main/kenosta.h"
#include "statistics/main/orbex.h"
#include "statistics/triplets/triad.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "tests/support/drawfiles.h"
#include "tests/support/scripteddesktop.h"
#include "tests/support/tempprogramfolder.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace captiontest {
namespace {

using platform::MsgResult;

// 120 weeks whose machine draw holds one number of each row of the ticket: with the minimum 3
// every row stays below it in every draw, so the row runs reach three digits.
QStringList weeks() {
    QStringList lines;
    for (int k = 1; k <= 120; ++k) {
        const int b = k % 20 + 1;
        lines << testsupport::archiveLine(k, {1, 6, 11, 16, 21, 26, 31},
                                          {b, b + 2, b + 3, b + 5, b + 8, b + 11, b + 15});
    }
    return lines;
}

// Orbex after Start over the machine draws of weeks().
class Captions : public ::testing::Test {
  protected:
    void SetUp() override {
        temp.writeLines(QStringLiteral("orbex.arh"), weeks(), true);
        temp.writeLines(QStringLiteral("orbex.old"), weeks(), true);
        orbex::Orbex::Options options;
        options.lockDir = temp.path(QStringLiteral("lock"));
        app = std::make_unique<orbex::Orbex>(temp.folder(), desktop, options);
        ASSERT_TRUE(app->start());
        app->kenostaForm().Option1[1].setValue(true);
        app->kenostaForm().statstart_Click();
    }

    static void expectWhole(QWidget& window) {
        window.show();
        QApplication::processEvents();
        const QStringList cut = cutCaptions(window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    }

    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<orbex::Orbex> app;
};

// " 120 120 120 120  120 120 120": each run of three digits under its row, on one line.
TEST_F(Captions, RunsOfThreeDigitsShowWholeUnderTheirRows) {
    app->intervalForm().Text5.setText(QStringLiteral("3"));
    orbex::intot& window = app->intotForm();
    ASSERT_EQ(window.Label3.caption().simplified(), "120 120 120 120 120 120 120");
    expectWhole(window);
}

// Counts of three digits on the number buttons.
TEST_F(Captions, CoverageCountsOfThreeDigitsShowWhole) {
    orbex::KENO& window = app->KENOForm();
    window.Command3D1_Click();
    ASSERT_EQ(window.Command3D2[2].caption(), "120");
    expectWhole(window);
}

// The query that lists every triplet of a fresh store: " 6545".
TEST_F(Captions, TheTripletCountShowsWhole) {
    orbex::triad& window = app->triadForm();
    window.Check1.setValue(1);
    desktop.answerMessage(MsgResult::Ok);
    window.Command3D2_Click();
    window.Command3D7_Click();
    ASSERT_EQ(window.Label6.caption(), " 6545");
    expectWhole(window);
}

// Start over 5000 weeks of both draws: the even and odd counts reach five digits.
TEST(CaptionsOfLongArchives, EvenAndOddCountsOfFiveDigitsShowWhole) {
    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;
    temp.writeLines(QStringLiteral("orbex.arh"), testsupport::steppedArchive(5000), true);
    temp.writeLines(QStringLiteral("orbex.old"), testsupport::steppedArchive(5000), true);
    orbex::Orbex::Options options;
    options.lockDir = temp.path(QStringLiteral("lock"));
    orbex::Orbex app(temp.folder(), desktop, options);
    ASSERT_TRUE(app.start());
    orbex::kenosta& window = app.kenostaForm();
    window.statstart_Click();
    ASSERT_EQ(window.Label3[0].caption().trimmed().size(), 5);
    window.show();
    QApplication::processEvents();
    const QStringList cut = cutCaptions(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace captiontest
