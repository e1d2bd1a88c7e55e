/*
 * Drives a Form1 against a scripted desktop and temporary folders, then checks what the form shows
 * and what it asks of that desktop. Each test loads the form through the fixture, acts by clicks,
 * emitted signals or direct handler calls, and reads the outcome from the controls or from the
 * desktop's record of messages, started programs and end requests. Option clicks only choose a
 * program; a double-click on a tile's picture or caption starts it. Forms loaded in one test share
 * the desktop and the lock directory, so the record grows across them until cleared, and a live
 * form makes the next one refuse.
 */
#include "launcher/form1.h"

#include "controls/twips.h"
#include "platform/core/desktop.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using zendra::Form1;

class ZendraTest : public ::testing::Test {
  protected:
    // The name and lock directory are the same for each form of a test, so a second form loaded
    // while the first lives finds the lock taken.
    std::unique_ptr<Form1> load(const QString& folder) {
        return std::make_unique<Form1>(desktop, folder, QStringLiteral("zendra"), lockDir.path());
    }
    std::unique_ptr<Form1> load() { return load(programDir.path()); }

    std::vector<QString> started() const { return desktop.startedPrograms(); }
    QString lastStarted() const {
        const std::vector<QString> all = started();
        // With nothing started yet the result is a null string, which fails a comparison with a
        // program name; back() on an empty vector would be undefined.
        return all.empty() ? QString() : QFileInfo(all.back()).fileName();
    }

    // Forms are locals of the test bodies, so they are destroyed before the folders and the
    // desktop they were given.
    testsupport::TempProgramFolder programDir;
    QTemporaryDir lockDir;
    testsupport::ScriptedDesktop desktop;
};

// Compared character for character, so the three leading blanks and the lone carriage return in
// the middle are part of the expected text.
const QString kBlankMessage = QStringLiteral(
    "   A telepítési mappa *space* (szóköz) karaktert tartalmaz,\rezért az Online frissítés "
    "nem fog működni (minden más igen)!");

TEST_F(ZendraTest, LoadsWithItsTilesOptionsAndNotice) {
    auto form = load();
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_FALSE(desktop.endRequested());
    // Indexes run from 0 to 21 with 10 left out, which gives 21 tiles.
    EXPECT_EQ(form->Picture1.count(), 21);
    EXPECT_FALSE(form->Picture1.contains(10));
    EXPECT_FALSE(form->Label1.contains(10));
    EXPECT_EQ(form->Label1[6].caption(), "  Kulcsok szorzása");
    EXPECT_EQ(form->Label1[3].caption(), "Nyerőszámok behelyette- sítése");
    EXPECT_TRUE(form->Label1[3].underline());
    EXPECT_EQ(form->Label1[12].foreColor(), QColor(192, 64, 0));
    EXPECT_EQ(form->Label1[21].foreColor(), QColor(0, 128, 128));
    // This list and the next pair up by position: 8 with 9, 11 with 10, 0 with 1, 3 with 2, 5 with
    // 4 and 7 with 6. The start-up choice is not always the lower index.
    for (int first : {8, 11, 0, 3, 5, 7}) {
        EXPECT_TRUE(form->Option1[first].value()) << first;
    }
    for (int second : {9, 10, 1, 2, 4, 6}) {
        EXPECT_FALSE(form->Option1[second].value()) << second;
    }
    EXPECT_EQ(form->Option1[9].parentWidget(), &form->Frame1[3]);
    EXPECT_EQ(form->Option1[10].parentWidget(), &form->Frame1[4]);
    EXPECT_EQ(form->Option1[1].parentWidget(), form.get());
    EXPECT_EQ(form->Command3D1.caption(), "Kilépés");
    EXPECT_EQ(form->Label2.toolTip(), " Klikkelésre eltűnik! ");
    EXPECT_FALSE(form->Label2.caption().isEmpty());
    EXPECT_TRUE(form->Label3.caption().contains("Kesmar-Soft"));
    EXPECT_FALSE(form->hasCloseBox());
    // Centred on the window's outer size.
    const QRect panel = form->Panel3D1.geometry();
    // The margin is halved in twips and converted once: a form 12000 twips wide would put the
    // panel's left edge at 3000 twips.
    EXPECT_EQ(panel.x(), controls::twips((form->widthTwips() - 6000) / 2));
    EXPECT_EQ(panel.y(), controls::twips((form->heightTwips() - 2520) / 2));
    // The form is not shown here, so isVisible() would be false; isVisibleTo() asks whether the
    // panel would appear along with the form.
    EXPECT_TRUE(form->Panel3D1.isVisibleTo(form.get()));
}

TEST_F(ZendraTest, OptionClicksSwitchCaptionsAndStartNothing) {
    auto form = load();
    struct Step {
        int click;
        int tile;
        const char* caption;
    };
    // The steps run in order on one form. In each pair the option not chosen at start-up comes
    // first and the start-up one second, so both directions are tested and the form ends with its
    // first selections.
    const Step steps[] = {
        {2, 12, "Tapadás nélküli  hibás kulcs"},
        {3, 12, "1,2,3,4 hibás kulcsok"},
        {4, 14, "Tulfogásos tapadás nélküli kulcs"},
        {5, 14, "Tulfogásos 1,2,3,4 hibás kulcs"},  // not the start-up "... kulcsok"
        {6, 15, "Alulfogásos tapadás nélküli kulcs"},
        {7, 15, "Alulfogásos 1,2,3,4 hibás kulcs"},
        {9, 3, "Csoportosított kulcsok számcseréje"},
        {8, 3, "Nyerőszámok behelyette- sítése"},
        {10, 5, "Tetszőleges kulcs kiértékelés"},
        {11, 5, "LOTTÓ kulcs kiértékelés"},
        {1, 11, "ORBEX Szűrés"},
        {0, 11, "ORBEX Szűrés"},
    };
    for (const Step& step : steps) {
        form->Option1[step.click].click();
        EXPECT_TRUE(form->Option1[step.click].value());
        EXPECT_EQ(form->Label1[step.tile].caption(), QString::fromUtf8(step.caption))
            << "after clicking " << step.click;
    }
    // Any click refreshes tiles 3 and 5 from their pairs.
    form->Option1[9].click();
    form->Option1[10].click();
    form->Option1[2].click();
    EXPECT_EQ(form->Label1[3].caption(), "Csoportosított kulcsok számcseréje");
    EXPECT_EQ(form->Label1[5].caption(), "Tetszőleges kulcs kiértékelés");
    EXPECT_TRUE(started().empty());
}

TEST_F(ZendraTest, EachTileStartsItsProgramFromTheTable) {
    auto form = load();
    struct TileCase {
        int tile;
        const char* first;
        const char* second;  // with the pair's second option selected
        int secondOption;
    };
    // The -1 marks a tile without a pair; it is never used as an index, because the second loop
    // skips rows whose second program is null.
    const TileCase cases[] = {
        {0, "orbex.exe", nullptr, -1},       {1, "barnet.exe", nullptr, -1},
        {2, "morvel.exe", nullptr, -1},      {3, "tolpa.exe", "dravik.exe", 9},
        {4, "fenuro.exe", nullptr, -1},      {5, "druvan.exe", "sambrel.exe", 10},
        {6, "gilvor.exe", nullptr, -1},      {7, "pesnut.exe", nullptr, -1},
        {8, "halvik.exe", nullptr, -1},      {9, "rimbal.exe", nullptr, -1},
        {11, "nardok.exe", "lumvar.exe", 1}, {12, "ostrel.exe", "penkat.exe", 2},
        {13, "grawel.exe", nullptr, -1},     {14, "dinsok.exe", "bravim.exe", 4},
        {15, "corvet.exe", "mesdal.exe", 6}, {16, "tomvik.exe", nullptr, -1},
        {17, "wolpen.exe", nullptr, -1},     {18, "jastor.exe", nullptr, -1},
        {19, "tarvil.exe", nullptr, -1},     {20, "ulmek.exe", nullptr, -1},
        {21, "frendo.exe", nullptr, -1},
    };
    // This loop needs the start-up selections, so it must run before the one that clicks options.
    for (const TileCase& c : cases) {
        form->Picture1_DblClick(c.tile);
        EXPECT_EQ(lastStarted(), c.first) << c.tile;
        form->Label1_DblClick(c.tile);  // the caption starts the same program
        EXPECT_EQ(lastStarted(), c.first) << c.tile;
    }
    for (const TileCase& c : cases) {
        if (c.second != nullptr) {
            // Selections pile up from row to row, which does no harm because each row depends on
            // its own pair alone.
            form->Option1[c.secondOption].click();
            emit form->Picture1[c.tile].DblClick();  // through the control's own event
            EXPECT_EQ(lastStarted(), c.second) << c.tile;
            emit form->Label1[c.tile].DblClick();
            EXPECT_EQ(lastStarted(), c.second) << c.tile;
        }
    }
    EXPECT_EQ(form->Label1[11].caption(), "ORBEX Szűrés");
    // Table positions are not tile numbers: tile 11 starts nardok.exe or lumvar.exe, and the
    // latter sits at entry 12. Entry 11 is in the table, yet no tile starts it.
    const auto& tabla = form->programtablaEntries();
    EXPECT_EQ(tabla[0], "");
    EXPECT_EQ(tabla[11], "\\vespin.exe");
    EXPECT_EQ(tabla[12], "\\lumvar.exe");
    EXPECT_EQ(tabla[23], "");
    EXPECT_EQ(tabla[24], "");
    for (const QString& path : started()) {
        EXPECT_FALSE(path.contains("vespin")) << path.toStdString();
        // Entries begin with a backslash, but the started path must join folder and file with a
        // forward slash, so "\\lumvar.exe" becomes the folder followed by "/lumvar.exe".
        EXPECT_TRUE(path.startsWith(programDir.path() + "/")) << path.toStdString();
    }
}

TEST_F(ZendraTest, StartsTheFileWithoutExeWhenOnlyThatExists) {
    // Only the name without the extension is written, so the form has to fall back from penkat.exe
    // to penkat.
    programDir.writeFile("penkat", "#!/bin/sh\n");
    auto form = load();
    form->Option1[2].click();
    EXPECT_EQ(form->Label1[12].caption(), "Tapadás nélküli  hibás kulcs");
    EXPECT_TRUE(started().empty());
    form->Label1_DblClick(12);
    // Stops the test here if nothing was started, since the next line indexes the first entry.
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(started()[0], programDir.path("penkat"));
    form->Option1[3].click();
    form->Label1_DblClick(12);
    EXPECT_EQ(started()[1], programDir.path("ostrel.exe"));  // missing: tried, silent
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(ZendraTest, ButtonsStartTheirProgramsAndKilepesEnds) {
    auto form = load();
    form->Command3D2.click();
    EXPECT_EQ(lastStarted(), "kovrim.exe");
    form->SSCommand1.click();
    EXPECT_EQ(lastStarted(), "Plenvox.exe");
    EXPECT_FALSE(desktop.endRequested());
    form->Command3D1.click();
    EXPECT_TRUE(desktop.endRequested());
}

// The form has no close box, but a close can still reach it by other ways, and must request the
// end just as the exit button does.
TEST_F(ZendraTest, ClosingTheWindowIsLeaving) {
    auto form = load();
    form->show();
    form->close();
    EXPECT_TRUE(desktop.endRequested());
}

TEST_F(ZendraTest, ABlankInThePathIsToldOnceAndTheTilesStillWork) {
    // The name holds five blanks, two of them side by side, and must still give one message.
    // QTemporaryDir replaces the XXXXXX to make the folder unique.
    QTemporaryDir blanks(QDir::tempPath() + "/zendra  mappa sok szokoz XXXXXX");
    ASSERT_TRUE(blanks.isValid());
    auto form = load(blanks.path());
    const auto messages = desktop.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kBlankMessage);
    EXPECT_EQ(messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(messages[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(messages[0].title, std::optional<QString>("Kesmar-Soft/2014"));
    EXPECT_FALSE(desktop.endRequested());
    form->Picture1_DblClick(16);
    EXPECT_EQ(started().back(), blanks.path() + "/tomvik.exe");
}

TEST_F(ZendraTest, ASecondCopyRefusesAfterTheBlankMessageAndEndsUnshown) {
    QTemporaryDir blanks(QDir::tempPath() + "/zendra mappa XXXXXX");
    ASSERT_TRUE(blanks.isValid());
    auto first = load(blanks.path());
    EXPECT_FALSE(desktop.endRequested());
    // Drops the first copy's own blank message, so that the calls counted below come from the
    // second copy alone.
    desktop.clearCalls();

    auto second = load(blanks.path());
    const auto calls = desktop.calls();
    ASSERT_EQ(calls.size(), 3u);  // the blank message, the refusal, the end
    EXPECT_EQ(calls[0].kind, testsupport::ScriptedDesktop::Kind::Message);
    EXPECT_EQ(calls[0].text, kBlankMessage);
    EXPECT_EQ(calls[1].kind, testsupport::ScriptedDesktop::Kind::Message);
    EXPECT_EQ(calls[1].text, "zendra márt fut ! ");
    EXPECT_EQ(calls[1].icon, platform::MsgIcon::Exclamation);
    // No title was passed at all, which differs from an empty one.
    EXPECT_EQ(calls[1].title, std::nullopt);
    EXPECT_EQ(calls[2].kind, testsupport::ScriptedDesktop::Kind::EndProgram);
    EXPECT_TRUE(desktop.endRequested());
    EXPECT_FALSE(second->isVisible());

    // The lock is the first copy's until it ends.
    first.reset();
    second.reset();
    desktop.clearCalls();
    // The refused copy left the end request set, and the last check of this test reads it again.
    desktop.resetEnd();
    // Loads from the fixture's folder, where no blank message is expected, so any message would
    // mean that the lock was still held.
    auto third = load();
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_FALSE(desktop.endRequested());
}

TEST_F(ZendraTest, AClickOnTheNoticeHidesItForGood) {
    for (int target = 0; target < 3; ++target) {
        auto form = load();
        // isVisible() is true only once the form itself is shown, so the checks on hiding would
        // prove nothing without this.
        form->show();
        ASSERT_TRUE(form->Panel3D1.isVisible());
        switch (target) {
            case 0:
                emit form->Label2.Click();
                break;
            case 1:
                emit form->Label3.Click();
                break;
            default:
                emit form->Panel3D1.Click();
                break;
        }
        EXPECT_FALSE(form->Panel3D1.isVisible()) << target;
        EXPECT_FALSE(form->Label2.isVisible());
        // The tiles that lay under it work as all others.
        emit form->Picture1[8].DblClick();
        EXPECT_EQ(lastStarted(), "halvik.exe");
        form->Option1[1].click();
        EXPECT_FALSE(form->Panel3D1.isVisible());
        // The lock must be free before the next round loads its form.
        form.reset();
    }
}

TEST_F(ZendraTest, TileFramesArePaintedAroundEveryPicture) {
    auto form = load();
    // The notice lies over some tiles and would cover their frames in the grabbed image.
    form->Panel3D1_Click();
    const QImage image = form->grab().toImage();
    for (int tile : form->Picture1.indexes()) {
        // The geometry is used directly as image coordinates, which needs the pictures to be
        // direct children of the form and a device pixel ratio of 1.
        const QRect g = form->Picture1[tile].geometry();
        const QPoint mid = g.center();
        EXPECT_EQ(image.pixelColor(g.left() - 1, mid.y()), QColor(255, 255, 255)) << tile;
        EXPECT_EQ(image.pixelColor(mid.x(), g.top() - 1), QColor(255, 255, 255)) << tile;
        // QRect::right() is the last column inside: with left 10 and width 50 it is 59, so the
        // frame is sampled at 60 here and at 9 on the left.
        EXPECT_EQ(image.pixelColor(g.right() + 1, mid.y()), QColor(100, 100, 100)) << tile;
        EXPECT_EQ(image.pixelColor(mid.x(), g.bottom() + 1), QColor(100, 100, 100)) << tile;
        // Off the frame, the window's own grey.
        EXPECT_EQ(image.pixelColor(g.left() - 3, mid.y()), QColor(224, 224, 224)) << tile;
    }
}

}  // namespace
