// A file far larger than its format can hold is refused unread, naming it: Orbex goes on with
// what it had, writes nothing over it, and takes no more memory for it than for a small file.
#include "coverage_fixture.h"
#include "orbex_fixture.h"
#include "platform/core/userfile.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/core/narrowing.h"
#include "statistics/main/rogz7.h"
#include "tests/support/hugefile.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using orbextest::OrbexRun;
using testsupport::kHugeFileMegabytes;
using testsupport::makeHugeFile;
using testsupport::peakMegabytesDuring;

constexpr qint64 kHuge = qint64{1} << 30;

class HugeFiles : public orbextest::CoverageRun {
  protected:
    // Every message so far is the refusal of these files, in this order.
    void expectRefusals(const QStringList& names) {
        QStringList expected;
        for (const QString& name : names) {
            expected.append(platform::tooLargeMessage(temp.path(name)));
        }
        EXPECT_EQ(desktop.messageTexts(), expected);
        for (const auto& message : desktop.messages()) {
            EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
            EXPECT_EQ(message.title, "Kesmar-Soft/2010");
        }
        for (const QString& name : names) {
            EXPECT_EQ(QFileInfo(temp.path(name)).size(), kHuge) << qPrintable(name);
        }
    }
};

TEST_F(HugeFiles, StartRefusesAHugeSelectionAndAHugeNote) {
    ASSERT_TRUE(makeHugeFile(temp.path("orbex.old")));
    const double refused = peakMegabytesDuring([this] { start(0); });
    EXPECT_LT(refused, kHugeFileMegabytes);
    expectRefusals({"orbex.old"});
    EXPECT_FALSE(temp.exists("orbex.txt"));
    EXPECT_EQ(app->huzasdb, 0);

    // With a sound selection Start goes on without the note.
    desktop.clearCalls();
    writeSelection(orbextest::generatedWeeks(3));
    ASSERT_TRUE(makeHugeFile(temp.path("elozo7.txt")));
    const double started = peakMegabytesDuring([this] { start(0); });
    EXPECT_LT(started, kHugeFileMegabytes);
    expectRefusals({"elozo7.txt"});
    EXPECT_EQ(app->huzasdb, 6);
}

TEST_F(HugeFiles, TheArchiveEditorAndTheNarrowingsRefuseAHugeArchive) {
    ASSERT_TRUE(makeHugeFile(temp.path("orbex.arh")));
    const double peak = peakMegabytesDuring([this] {
        orbex::rogz7& editor = app->form<orbex::rogz7>();
        editor.Form_Load();
        editor.Command3D4_Click();  // "Mentés": never an empty grid over it
        orbex::narrowTeljes(temp.folder(), desktop);
    });
    EXPECT_LT(peak, kHugeFileMegabytes);
    expectRefusals({"orbex.arh", "orbex.arh", "orbex.arh"});
    EXPECT_FALSE(temp.exists("orbex.old"));
}

TEST_F(HugeFiles, KeyAndListFilesOfTheCoverageWindows) {
    startWith(orbextest::movingDraws(3));
    ASSERT_TRUE(makeHugeFile(temp.path("ykulcs.txt")));
    ASSERT_TRUE(makeHugeFile(temp.path("lista.txt")));
    const double peak = peakMegabytesDuring([this] {
        orbex::KENO& keno = app->form<orbex::KENO>();
        keno.Command3D2_Click(3);
        keno.Command3D15_Click();  // "Bővít"
        keno.Command3D16_Click();  // "Db"
        orbex::kiertekel& ticket = app->form<orbex::kiertekel>();
        desktop.answerOpen(temp.path("lista.txt"));
        ticket.Command3D18_Click();
        desktop.answerOpen(temp.path("ykulcs.txt"));
        ticket.Command3D6_Click();
    });
    EXPECT_LT(peak, kHugeFileMegabytes);
    expectRefusals({"ykulcs.txt", "ykulcs.txt", "lista.txt", "ykulcs.txt"});
}

}  // namespace
