// Every caption of every window of the four programs shows whole in the suite's fonts, in the
// window's start state and after the actions that write numbers into its labels.

#include "captioncheck.h"

#include "common/gui/nyeroszam.h"
#include "evaluation/fokep.h"
#include "launcher/form1.h"
#include "optimiser/gyari.h"
#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/diagramm.h"
#include "statistics/main/info.h"
#include "statistics/main/kenosta.h"
#include "statistics/main/orbex.h"
#include "statistics/main/rogz7.h"
#include "statistics/main/tetszol.h"
#include "statistics/triplets/notriad.h"
#include "statistics/triplets/triad.h"
#include "statistics/triplets/valaszt.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "statistics/views/kihagy.h"
#include "statistics/views/leggyak.h"
#include "statistics/views/parok.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/tapad.h"
#include "statistics/views/tapadas.h"
#include "statistics/views/terkep.h"
#include "tests/support/drawfiles.h"
#include "tests/support/scripteddesktop.h"
#include "tests/support/tempprogramfolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <functional>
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

class Captions : public ::testing::Test {
  protected:
    void SetUp() override {
        const QDir assets(QStringLiteral(SUITE_ASSETS_DIR));
        for (const QString& file : assets.entryList(QDir::Files)) {
            QFile::copy(assets.filePath(file), temp.path(file));
        }
    }

    // Orbex after Start over the machine draws of weeks().
    orbex::Orbex& orbex() {
        if (!orbex_) {
            temp.writeLines(QStringLiteral("orbex.arh"), weeks(), true);
            temp.writeLines(QStringLiteral("orbex.old"), weeks(), true);
            orbex::Orbex::Options options;
            options.lockDir = temp.path(QStringLiteral("lock"));
            orbex_ = std::make_unique<orbex::Orbex>(temp.folder(), desktop, options);
            EXPECT_TRUE(orbex_->start());
            orbex_->kenostaForm().Option1[1].setValue(true);
            orbex_->kenostaForm().statstart_Click();
        }
        return *orbex_;
    }

    void expectWhole(QWidget& window, const char* name) {
        window.show();
        QApplication::processEvents();
        const QStringList cut = cutCaptions(window);
        EXPECT_TRUE(cut.isEmpty())
            << name << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    }

    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<orbex::Orbex> orbex_;
};

struct Case {
    const char* name;
    std::function<QWidget&(orbex::Orbex&)> open;
};

TEST_F(Captions, EveryOrbexWindowShowsItsCaptionsWhole) {
    const Case cases[] = {
        {"kenosta", [](orbex::Orbex& o) -> QWidget& { return o.kenostaForm(); }},
        {"rogz7", [](orbex::Orbex& o) -> QWidget& { return o.rogz7Form(); }},
        {"INFO", [](orbex::Orbex& o) -> QWidget& { return o.INFOForm(); }},
        {"tetszol", [](orbex::Orbex& o) -> QWidget& { return o.tetszolForm(); }},
        {"diagramm", [](orbex::Orbex& o) -> QWidget& { return o.diagrammForm(); }},
        {"nyeroszam", [](orbex::Orbex& o) -> QWidget& { return o.nyeroszamForm(); }},
        {"parok", [](orbex::Orbex& o) -> QWidget& { return o.parokForm(); }},
        {"leggyak",
         [](orbex::Orbex& o) -> QWidget& {
             o.leggyakForm().Command1_Click();
             return o.leggyakForm();
         }},
        {"tapad", [](orbex::Orbex& o) -> QWidget& { return o.tapadForm(); }},
        {"interval", [](orbex::Orbex& o) -> QWidget& { return o.intervalForm(); }},
        {"szamveg",
         [](orbex::Orbex& o) -> QWidget& {
             o.szamvegForm().Kezdés_Click();
             return o.szamvegForm();
         }},
        {"intot",
         [](orbex::Orbex& o) -> QWidget& {
             o.intervalForm().Text5.setText(QStringLiteral("3"));
             return o.intotForm();
         }},
        {"terkep", [](orbex::Orbex& o) -> QWidget& { return o.terkepForm(); }},
        {"tapadas", [](orbex::Orbex& o) -> QWidget& { return o.tapadasForm(); }},
        {"kihagy",
         [](orbex::Orbex& o) -> QWidget& {
             o.kihagyForm().Command3D1_Click();
             return o.kihagyForm();
         }},
        {"valaszt", [](orbex::Orbex& o) -> QWidget& { return o.valasztForm(); }},
        {"notriad", [](orbex::Orbex& o) -> QWidget& { return o.notriadForm(); }},
        {"KENO",
         [](orbex::Orbex& o) -> QWidget& {
             o.KENOForm().Command3D1_Click();
             return o.KENOForm();
         }},
        {"kiertekel",
         [](orbex::Orbex& o) -> QWidget& {
             o.kiertekelForm().Command3D3_Click();
             o.kiertekelForm().Text4.setText(QStringLiteral("20"));
             o.kiertekelForm().Command3D12_Click();
             return o.kiertekelForm();
         }},
    };
    for (const Case& c : cases) {
        expectWhole(c.open(orbex()), c.name);
    }
}

// The triplet window after the query that lists every triplet of a fresh store: " 6545".
TEST_F(Captions, TheTripletWindowShowsItsCountsWhole) {
    orbex::triad& window = orbex().triadForm();
    window.Check1.setValue(1);
    desktop.answerMessage(MsgResult::Ok);
    window.Command3D2_Click();
    window.Command3D7_Click();
    ASSERT_EQ(window.List5.count(), 6545);
    expectWhole(window, "triad");
}

TEST_F(Captions, TheOtherProgramsShowTheirCaptionsWhole) {
    druvan::FOKEP fokep(temp.folder(), desktop);
    expectWhole(fokep, "FOKEP");

    tomvik::Tomvik tomvik(temp.folder(), desktop);
    expectWhole(tomvik.main(), "hibasak");
    tomvik::gyari catalogue(temp.folder(), desktop);
    expectWhole(catalogue, "gyari");

    zendra::Form1 launcher(desktop, temp.folder(), QStringLiteral("zendra"),
                           temp.path(QStringLiteral("lock")));
    expectWhole(launcher, "Form1");
}

}  // namespace
}  // namespace captiontest
