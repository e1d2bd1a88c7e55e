// Windows whose labels take numbers of more digits than their start state shows: the window
// tests look at every window in its usual states, these at the longest numbers.

#include "tests/captions/captioncheck.h"
#include "tests/captions/windowheadings.h"

#include "statistics/app/orbex.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/kenosta.h"
#include "statistics/triplets/triad.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/terkep.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>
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

void expectWhole(QWidget& window) {
    window.show();
    QApplication::processEvents();
    const QStringList cut = cutCaptions(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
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
        app->form<orbex::kenosta>().Option1[1].setValue(true);
        app->form<orbex::kenosta>().statstart_Click();
    }

    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<orbex::Orbex> app;
};

// " 120 120 120 120  120 120 120": each run of three digits under its row, on one line.
TEST_F(Captions, RunsOfThreeDigitsShowWholeUnderTheirRows) {
    app->form<orbex::interval>().Text5.setText(QStringLiteral("3"));
    orbex::intot& window = app->form<orbex::intot>();
    ASSERT_EQ(window.Label3.caption().simplified(), "120 120 120 120 120 120 120");
    expectWhole(window);
}

// Counts of three digits on the number buttons.
TEST_F(Captions, CoverageCountsOfThreeDigitsShowWhole) {
    orbex::KENO& window = app->form<orbex::KENO>();
    window.Command3D1_Click();
    ASSERT_EQ(window.Command3D2[2].caption(), "120");
    expectWhole(window);
}

// The query that lists every triplet of a fresh store: " 6545".
TEST_F(Captions, TheTripletCountShowsWhole) {
    orbex::triad& window = app->form<orbex::triad>();
    window.Check1.setValue(1);
    desktop.answerMessage(MsgResult::Ok);
    window.Command3D2_Click();
    window.Command3D7_Click();
    ASSERT_EQ(window.Label6.caption(), " 6545");
    expectWhole(window);
}

// Orbex after Start over 5000 weeks of both draws.
class CaptionsOfLongArchives : public ::testing::Test {
  protected:
    void SetUp() override {
        temp.writeLines(QStringLiteral("orbex.arh"), testsupport::steppedArchive(5000), true);
        temp.writeLines(QStringLiteral("orbex.old"), testsupport::steppedArchive(5000), true);
        orbex::Orbex::Options options;
        options.lockDir = temp.path(QStringLiteral("lock"));
        app = std::make_unique<orbex::Orbex>(temp.folder(), desktop, options);
        ASSERT_TRUE(app->start());
        app->form<orbex::kenosta>().statstart_Click();
    }

    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<orbex::Orbex> app;
};

// The even and odd counts reach five digits.
TEST_F(CaptionsOfLongArchives, EvenAndOddCountsShowWhole) {
    orbex::kenosta& window = app->form<orbex::kenosta>();
    ASSERT_EQ(window.Label3[0].caption().trimmed().size(), 5);
    expectWhole(window);
}

// The table of draws by occupied rows and columns holds counts of four digits.
TEST_F(CaptionsOfLongArchives, RowAndColumnCountsShowWhole) {
    orbex::intot& window = app->form<orbex::intot>();
    int widest = 0;
    for (int row = 1; row < window.Grid1.rows(); ++row) {
        for (int col = 1; col < window.Grid1.cols(); ++col) {
            widest = std::max(widest,
                              static_cast<int>(window.Grid1.cellText(row, col).trimmed().size()));
        }
    }
    ASSERT_GE(widest, 4);
    expectWhole(window);
}

// Over 10 000 draws the ticket evaluator's counts of 0, 1 and 2 hits reach four digits, and
// each count still stands under its heading; so do the map's and the endings' columns.
TEST_F(CaptionsOfLongArchives, HeadingsStayOverTheirColumns) {
    orbex::kiertekel& ticket = app->form<orbex::kiertekel>();
    ticket.Command3D12_Click();
    const QStringList lines = ticket.List5.items();
    const QRegularExpression fourDigits(QStringLiteral("(^| )[0-9]{4} "));
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.contains(fourDigits); }));
    orbex::szamveg& endings = app->form<orbex::szamveg>();
    endings.Command1_Click();
    orbex::terkep& map = app->form<orbex::terkep>();
    for (QWidget* window : std::initializer_list<QWidget*>{&ticket, &endings, &map}) {
        window->show();
        QApplication::processEvents();
        const QStringList off = misalignedColumns(*window, headingsOf(*window));
        EXPECT_TRUE(off.isEmpty()) << off.join(QStringLiteral("\n")).toStdString();
    }
}

}  // namespace
}  // namespace captiontest
