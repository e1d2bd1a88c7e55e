/*
 * Tests the main window from loading a key to reducing it, stopping, saving and showing its
 * distribution. Files are chosen by queueing an answer on the scripted desktop before the click
 * that asks for it, and results are read from the lists, the labels and the temporary folder. A
 * run calls back through onProcessEvents, which is where tests click, close or paint in the middle
 * of it. Loads, runs and option settings share one window within a test, so later steps often
 * build on the state left by earlier ones.
 */
#include "optimiser/hibasak.h"
#include "optimiser/core/keyline.h"
#include "optimiser/tomvikapp.h"
#include "tests/optimiser/core/recordinghost.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/fulldisk.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/hugefile.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <functional>
#include <map>

namespace tomvik {
namespace {

using testsupport::ScriptedDesktop;
using Kind = testsupport::ScriptedDesktop::Kind;

// All triples of the numbers 1 to 4, already sorted. Any two of them share two numbers, so with
// one miss allowed a single line stands for all four, and a run leaves just the last.
const QStringList kFour = {"01 02 03 ", "01 02 04 ", "01 03 04 ", "02 03 04 "};

class HibasakTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared: app needs temp and desktop, and w refers
    // to a window owned by app, so the declarations below must keep their order.
    HibasakTest() : app(temp.folder(), desktop), w(app.main()) {
        // Being due at every question makes the event passes independent of the machine's speed,
        // so a test can act at a chosen point of a run.
        app.makePacer = [] { return std::make_unique<testing::AlwaysPacer>(); };
    }

    void load(const QStringList& lines, const QString& name = QStringLiteral("key.txt")) {
        temp.writeLines(name, lines);
        loadFile(name);
    }
    void loadFile(const QString& name) {
        // The answer has to be queued first, because the click asks for the file at once.
        desktop.answerOpen(temp.path(name));
        w.Command3D23_Click();
    }
    // Selects the misses option t ("0 hiba" is element 4).
    void misses(int t) { w.Option3D1[t == 0 ? 4 : t - 1].setValue(true); }

    testsupport::TempProgramFolder temp;
    ScriptedDesktop desktop;
    Tomvik app;
    hibasak& w;
};

TEST_F(HibasakTest, LoadingSortsTheLinesAndCountsTheNumbers) {
    load({"03 04 05 ", "01 02 03 ", "02 03 04 "});
    EXPECT_EQ(w.List1.items(), QStringList({"01 02 03 ", "02 03 04 ", "03 04 05 "}));
    EXPECT_EQ(w.Label6.caption(), "3");
    // szamdb counts the different numbers in use: 01 to 05 here, although the lines hold nine
    // fields.
    EXPECT_EQ(app.szamdb, 5);

    // Fields split at commas; blank lines are no key lines; 95 is no number of the key.
    temp.writeFile("b.txt", "01 02,03 04\r\n\r\n05 95\r\n");
    loadFile("b.txt");
    // The comma makes two lines of "01 02,03 04". The 95 stays in its line but is left out of
    // szamdb, which remains 5.
    EXPECT_EQ(w.List1.items(), QStringList({"01 02", "03 04", "05 95"}));
    EXPECT_EQ(app.szamdb, 5);

    load({"05 06 07 08 09 ", "10 11 12 13 14"});
    // Ten different numbers, 05 to 14; it is not the highest number. In hasznalt() the index is
    // the number itself.
    EXPECT_EQ(app.szamdb, 10);
    EXPECT_EQ(w.hasznalt()[5], 1);
    EXPECT_EQ(w.hasznalt()[4], 0);
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(HibasakTest, CancelOrAFileThatWillNotOpenKeepsTheKey) {
    load(kFour);
    // A run first, so that the kept state differs from a freshly loaded one: one line left, three
    // deleted, four loaded.
    misses(1);
    w.Command3D4_Click();
    ASSERT_EQ(w.Label7.caption(), "3");

    desktop.answerOpen(std::nullopt);
    w.Command3D23_Click();
    desktop.answerOpen(temp.path("missing.txt"));
    w.Command3D23_Click();
    EXPECT_EQ(w.List1.items(), QStringList({"02 03 04 "}));
    EXPECT_EQ(w.Label6.caption(), "4");
    EXPECT_EQ(w.Label7.caption(), "3");
    EXPECT_EQ(app.szamdb, 4);
}

TEST_F(HibasakTest, SavingRoundTripsByteForByte) {
    // The bytes the code page leaves undefined come back as they were.
    const QByteArray bytes =
        "01 02 03 \r\n02 03 04\r\n11 12 13 14 15 16 17 \r\n20 21 \x81\x83\x88\x90\x98\r\n";
    temp.writeFile("in.txt", bytes);
    loadFile("in.txt");
    desktop.answerSave(temp.path("out.txt"));
    w.Command3D11_Click();
    EXPECT_EQ(temp.readFile("out.txt"), bytes);
    // The dialog offers the file last chosen.
    EXPECT_EQ(desktop.calls(Kind::SaveDialog).back().dialog.initialDir, temp.path() + "/");
    EXPECT_EQ(desktop.calls(Kind::SaveDialog).back().dialog.fileName, "in.txt");
    EXPECT_EQ(desktop.calls(Kind::SaveDialog).back().dialog.filter,
              "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(HibasakTest, SavingNothingOrWhereItCannotBeWritten) {
    w.Command3D11_Click();
    // With no lines to save, the dialog is not even opened.
    EXPECT_TRUE(desktop.calls(Kind::SaveDialog).empty());

    load(kFour);
    // A folder under the chosen name makes the write fail.
    QDir(temp.path()).mkdir("adir.txt");
    desktop.answerSave(temp.path("adir.txt"));
    w.Command3D11_Click();
    ASSERT_EQ(desktop.messages().size(), 1U);
    EXPECT_EQ(desktop.messages()[0].text, "Az állomány nem írható !");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
}

TEST_F(HibasakTest, SavingOnAFullDiskKeepsTheOldFileAndSaysSo) {
    load(kFour);
    // Differs from the loaded key, so a partly or fully overwritten file would be noticed.
    const QByteArray old = "01 02 03 04 05 \r\n";
    temp.writeFile("out.txt", old);
    desktop.answerSave(temp.path("out.txt"));
    const testsupport::ChildRun run = testsupport::runWithFileSizeLimit([&] {
        w.Command3D11_Click();
        return desktop.messageTexts().join(u'|').toStdString();
    });
    ASSERT_TRUE(run.finished) << run.failure;
    EXPECT_EQ(QString::fromStdString(run.report), "Az állomány nem írható !");
    EXPECT_EQ(temp.readFile("out.txt"), old);
}

TEST_F(HibasakTest, TheFourTriples) {
    load(kFour);
    misses(1);
    w.Command3D4_Click();
    // Label7 shows the lines deleted, Label1 the lines left and Label5 the E of the button.
    EXPECT_EQ(w.List1.items(), QStringList({"02 03 04 "}));
    EXPECT_EQ(w.Label7.caption(), "3");
    EXPECT_EQ(w.Label1.caption(), "1");
    EXPECT_EQ(w.Label5.caption(), "3");
    EXPECT_EQ(w.Label2.caption(), "00:00:00");
    EXPECT_EQ(w.Picture2.text(), "100%");
    EXPECT_EQ(app.leallit, 1);
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_FALSE(w.running());

    load(kFour);
    misses(0);
    w.Command3D4_Click();
    // With no miss allowed a triple stands only for itself, so all four lines are needed. The new
    // load also starts the deleted count again from 0.
    EXPECT_EQ(w.List1.items(), kFour);
    EXPECT_EQ(w.Label7.caption(), "0");
    EXPECT_EQ(w.Label1.caption(), "4");
}

TEST_F(HibasakTest, RefusedMissesOnlyShowE) {
    struct Case {
        std::function<void()> click;
        int e;
        int t;
    };
    // The refused pairs are those where t is at least E - 1: from 2 on for E = 3, from 3 on for E
    // = 4, and 4 for E = 5.
    const Case cases[] = {{[&] { w.Command3D4_Click(); }, 3, 2},
                          {[&] { w.Command3D4_Click(); }, 3, 4},
                          {[&] { w.Command3D5_Click(); }, 4, 3},
                          {[&] { w.Command3D5_Click(); }, 4, 4},
                          {[&] { w.Command3D3_Click(); }, 5, 4}};
    load(kFour);
    for (const Case& c : cases) {
        // Draws some progress beforehand, so that an empty Picture2 proves the click cleared it.
        w.Picture2.haladas(1, 2);
        misses(c.t);
        // Drops the calls made by the load and by earlier cases, so the empty list checked below
        // speaks for this click alone.
        desktop.clearCalls();
        c.click();
        EXPECT_EQ(w.Label5.caption(), QString::number(c.e));
        EXPECT_TRUE(w.Picture2.isEmpty());
        EXPECT_EQ(w.List1.count(), 4);
        EXPECT_EQ(w.Label1.caption(), "");
        EXPECT_TRUE(desktop.calls().empty()) << "no hourglass, no message";
    }
}

TEST_F(HibasakTest, NoKeyLoaded) {
    w.Command3D22_Click();
    ASSERT_EQ(desktop.messages().size(), 1U);
    EXPECT_EQ(desktop.messages()[0].text, "Nincs kulcs betöltve !");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    // The missing key is noticed before E is shown, so the label stays blank.
    EXPECT_EQ(w.Label5.caption(), "");
}

TEST_F(HibasakTest, KeysThatLoseEveryLineOrNone) {
    // szamdb below E: every line goes without a single event pass.
    load({"01 02 03 ", "02 03 04 "});
    w.Command3D3_Click();
    EXPECT_EQ(w.List1.count(), 0);
    EXPECT_EQ(w.Label7.caption(), "2");
    EXPECT_EQ(desktop.processEventsCount(), 0);

    // Lines no longer than the misses.
    load({"01 02 ", "03 04 ", "05 06 ", "01 06 "});
    misses(2);
    w.Command3D6_Click();
    EXPECT_EQ(w.List1.count(), 0);

    // Numbers 11 to 20: szamdb 10, and the sets from 1 to 10 meet no line.
    load({"11 12 13 14 15 ", "16 17 18 19 20 ", "11 13 15 17 19 "});
    // The sets are formed from 1 up to szamdb, not from the numbers actually in the lines. Since
    // testing finds nothing that only one line covers or shares, this case is pinned down here.
    misses(1);
    w.Command3D4_Click();
    EXPECT_EQ(w.List1.count(), 3);
    EXPECT_EQ(w.Label7.caption(), "0");

    // Lines of 7 against sets of 5 with one miss.
    load({"01 02 03 04 05 06 07 ", "02 03 04 05 06 07 08 "});
    w.Command3D3_Click();
    EXPECT_EQ(w.List1.count(), 2);
}

// A key beyond the limits of the key store is refused whole, naming the file and the limits;
// the key loaded before stays with everything that describes it.
TEST_F(HibasakTest, KeysBeyondTheLimitsAreRefused) {
    QString twenty;
    for (int v = 1; v <= 20; ++v) {
        // Gives "01 02 ... 20 ", with every number two digits wide and followed by a blank.
        twenty += QStringLiteral("%1 ").arg(v, 2, 10, QLatin1Char('0'));
    }
    // The lines are all the same, which shows that the limit is on lines, duplicates included, and
    // not on different ones.
    const QStringList limitLines(kMaxKeyLines, QStringLiteral("01 02 03 "));
    const struct {
        const char* name;
        QStringList lines;
        bool refused;
    } cases[] = {
        {"twenty numbers", {twenty, "01 02 03 150 "}, false},
        {"twenty-one numbers", {twenty + "21 ", "01 02 03 "}, true},
        {"twenty-one without the last blank", {"01 02 03 ", twenty + "21"}, true},
        {"30001 lines", limitLines, false},
        {"30002 lines", limitLines + QStringList{"04 05 06 "}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a key already reduced by a run, so a refused load has a list, two
        // counts and szamdb to leave untouched.
        load(kFour);
        misses(1);
        w.Command3D4_Click();
        desktop.clearCalls();
        load(c.lines, "limit.txt");
        if (c.refused) {
            ASSERT_EQ(desktop.messages().size(), 1u);
            EXPECT_EQ(desktop.messages()[0].text, beyondLimitsMessage(temp.path("limit.txt")));
            EXPECT_TRUE(desktop.messages()[0].text.contains("30001"));
            EXPECT_TRUE(desktop.messages()[0].text.contains("20"));
            EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
            EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
            EXPECT_EQ(w.List1.items(), QStringList({"02 03 04 "}));
            EXPECT_EQ(w.Label6.caption(), "4");
            EXPECT_EQ(w.Label7.caption(), "3");
            EXPECT_EQ(app.szamdb, 4);
        } else {
            EXPECT_TRUE(desktop.messages().empty());
            EXPECT_EQ(w.List1.count(), c.lines.size());
        }
        // The pointer shows the load and is normal after it.
        const auto busy = desktop.calls(Kind::SetBusy);
        ASSERT_FALSE(busy.empty());
        EXPECT_TRUE(busy.front().busy);
        EXPECT_FALSE(desktop.isBusy());
    }
}

TEST_F(HibasakTest, AHugeKeyFileIsRefusedUnread) {
    load(kFour);
    ASSERT_TRUE(testsupport::makeHugeFile(temp.path("nagy.txt")));
    // The message alone would not show that the file was left unread; the peak memory use does.
    const double peak = testsupport::peakMegabytesDuring([this] { loadFile("nagy.txt"); });
    EXPECT_LT(peak, testsupport::kHugeFileMegabytes);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, beyondLimitsMessage(temp.path("nagy.txt")));
    EXPECT_EQ(w.List1.items(), kFour);
}

TEST_F(HibasakTest, StopKeepsTheLineUnderTest) {
    load(kFour);
    misses(1);
    // Marks both labels by hand, so that finding the same text afterwards proves a stopped run
    // does not write them.
    w.Label1.setCaption("earlier");
    w.Label2.setCaption("01:02:03");
    // "Állj" while the third line is being tested.
    desktop.onProcessEvents = [&] {
        // Two of four lines are done at 50%, and both were deleted. The third is under test and
        // must not be lost when the run breaks off.
        if (w.Picture2.text() == "50%") {
            w.Command3D24_Click();
        }
    };
    w.Command3D4_Click();
    EXPECT_EQ(w.List1.items(), QStringList({"01 03 04 ", "02 03 04 "}));
    EXPECT_EQ(w.Label7.caption(), "2");
    EXPECT_EQ(w.Label1.caption(), "earlier");
    EXPECT_EQ(w.Label2.caption(), "01:02:03");
    EXPECT_EQ(w.Picture2.text(), "50%");
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_FALSE(w.running());

    // The next run counts from the loaded lines: both runs' deletions together.
    desktop.onProcessEvents = nullptr;
    w.Command3D4_Click();
    EXPECT_EQ(w.List1.items(), QStringList({"02 03 04 "}));
    // Four lines loaded less one left gives 3, though this run deleted only one line itself.
    EXPECT_EQ(w.Label7.caption(), "3");
    EXPECT_EQ(w.Label1.caption(), "1");
}

// The pixels of a list's rows that differ from its background (its commonest colour), over
// the band of its first row and over all of it: both 0 for a list drawn blank.
struct Ink {
    int firstRow = 0;
    int all = 0;
};
Ink inkOf(controls::ListBox& list) {
    // Grabbing the viewport paints it anew, so the image shows what a repaint at this very moment
    // would draw.
    const QImage image = list.viewport()->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // Taking the commonest colour avoids tying the test to a palette. For an image without pixels
    // this is the end iterator, but then the loops below do not run and it is never read.
    const auto background =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    // Qt gives -1 for a row that does not exist, so an empty list is measured with a band one
    // pixel high.
    const int rowHeight = std::max(list.sizeHintForRow(0), 1);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background->first) {
                ++ink.all;
                ink.firstRow += y < rowHeight ? 1 : 0;
            }
        }
    }
    return ink;
}

// Whatever a run does to the list between two event passes, a paint at the next pass draws
// its rows: the list is never blank while it holds lines.
TEST_F(HibasakTest, TheListStaysDrawnAtEveryEventPass) {
    // Every triple of the numbers 1 to 6, 20 lines, enough for a run with many event passes and
    // deletions.
    QStringList triples;
    for (int a = 1; a <= 6; ++a) {
        for (int b = a + 1; b <= 6; ++b) {
            for (int c = b + 1; c <= 6; ++c) {
                triples << testsupport::keyLine({a, b, c});
            }
        }
    }
    load(triples);
    misses(1);
    w.show();
    int passes = 0;
    int blank = 0;
    desktop.onProcessEvents = [&] {
        ++passes;
        if (w.List1.count() > 0) {
            const Ink ink = inkOf(w.List1);
            // The first row is checked by itself because a list scrolled or laid out wrongly may
            // still show ink further down.
            if (ink.firstRow == 0 || ink.all < 50) {
                ++blank;
            }
        }
        // Lets Qt handle its real events as well, so pending layouts and paints happen during the
        // run.
        QCoreApplication::processEvents();
    };
    w.Command3D4_Click();
    // Guards the check on blank passes, which would hold trivially if there were hardly any
    // passes.
    EXPECT_GT(passes, 10);
    EXPECT_EQ(blank, 0) << "passes with a blank list, of " << passes;
    // Lines were really deleted, so the list was painted while it was changing.
    EXPECT_LT(w.List1.count(), triples.size());
    EXPECT_GT(inkOf(w.List1).firstRow, 0);
}

TEST_F(HibasakTest, StopAskedBeforeTheRunHasNoEffect) {
    load(kFour);
    misses(1);
    // A stop request counts only for a run in progress; starting a run clears it, and this one
    // goes through to its last line.
    w.Command3D24_Click();
    w.Command3D4_Click();
    EXPECT_EQ(w.List1.count(), 1);
}

TEST_F(HibasakTest, EveryButtonButStopIsIdleDuringARun) {
    load(kFour);
    misses(1);
    temp.writeLines("other.txt", {"07 08 09 "});
    bool checked = false;
    desktop.onProcessEvents = [&] {
        // The checks are made at the first pass only, as repeating them would queue further
        // answers and upset the count at the end.
        if (checked) {
            return;
        }
        checked = true;
        EXPECT_TRUE(w.running());
        EXPECT_TRUE(desktop.isBusy());
        // Answers are ready for both dialogs, so a button that wrongly reacted would use one up.
        // Both must still be pending after the run.
        desktop.answerOpen(temp.path("other.txt"));
        desktop.answerSave(temp.path("saved.txt"));
        const auto before = desktop.calls().size();
        w.Command3D23_Click();
        w.Command3D11_Click();
        w.Command3D1_Click();
        w.Command3D2_Click();
        w.Command3D12_Click();
        w.Command3D5_Click();
        EXPECT_EQ(desktop.calls().size(), before);
        // Still the E of the current run; Command3D5 would have shown 4.
        EXPECT_EQ(w.Label5.caption(), "3");
        EXPECT_EQ(w.List2.count(), 0);
        // The pointer over "Állj" is the arrow; the busy rule still holds.
        w.Command3D24_MouseMove();
        EXPECT_FALSE(desktop.isBusy());
        // The pointer looks normal now, but the click is still ignored, so the buttons must go by
        // running() and not by the pointer.
        w.Command3D12_Click();
        EXPECT_EQ(w.List2.count(), 0);
        w.Form_MouseMove();
        EXPECT_TRUE(desktop.isBusy());
        w.Command3D24_Click();
    };
    w.Command3D4_Click();
    EXPECT_TRUE(checked);
    EXPECT_EQ(desktop.pendingAnswers(), 2U);
    EXPECT_FALSE(desktop.endCalled());
    // The stop came at the first pass, before any line was deleted.
    EXPECT_EQ(w.List1.items(), kFour);
}

TEST_F(HibasakTest, ClosingDuringARunEndsTheProgramAfterIt) {
    load(kFour);
    misses(1);
    desktop.onProcessEvents = [&] {
        if (!desktop.endCalled()) {
            // Closing in the middle of a run also stops it: all four lines are still there
            // afterwards. The handler keeps asking until the end is recorded, whichever pass that
            // takes.
            w.Form_Close();
        }
    };
    w.Command3D4_Click();
    EXPECT_TRUE(desktop.endCalled());
    EXPECT_FALSE(w.running());
    EXPECT_EQ(w.List1.count(), 4);

    // Clears the recorded end, so the second check sees only the close made outside a run, which
    // ends the program directly.
    desktop.resetEnd();
    desktop.onProcessEvents = nullptr;
    w.Form_Close();
    EXPECT_TRUE(desktop.endCalled());
}

TEST_F(HibasakTest, TheDurationIsNotWrappedAtADay) {
    double now = 1000.0;
    app.monotonic = [&] {
        const double t = now;
        // Each reading moves the clock on by 90061.9 seconds. The duration spans exactly one such
        // step, so an additional reading during the run would change the result. The fraction is
        // dropped and the hours pass 24: "25:01:01".
        now += 25 * 3600 + 61.9;
        return t;
    };
    load(kFour);
    w.Command3D4_Click();
    EXPECT_EQ(w.Label2.caption(), "25:01:01");
}

TEST_F(HibasakTest, Distribution) {
    // Without a key neither the button nor a double click on List1 switches to the empty
    // distribution.
    w.Command3D12_Click();
    EXPECT_FALSE(w.List2.isVisibleTo(&w));
    EXPECT_EQ(w.List2.count(), 0);
    w.List1_DblClick();
    EXPECT_TRUE(w.List1.isVisibleTo(&w));

    // Number 05 is counted in three lines, once without a blank after it, and the 00 gets no row.
    load({"01 02 03 04 05 ", "01 02 03 04 05", "02 03 ", "05 00 "});
    w.Command3D12_Click();
    const QStringList want = {
        "   Ssz.  db ", "",           "   001   02", "   002   03", "   003   03",
        "   004   02",  "   005   03"};
    EXPECT_EQ(w.List2.items(), want);
    EXPECT_TRUE(w.List2.isVisibleTo(&w));
    EXPECT_FALSE(w.List1.isVisibleTo(&w));
    // A second click builds the list afresh instead of adding the rows again.
    w.Command3D12_Click();
    EXPECT_EQ(w.List2.items(), want);
    // The index here starts from 0 for number 1, unlike in hasznalt().
    EXPECT_EQ(w.distribution().darabszam(0), 2);

    w.List2_DblClick();
    EXPECT_TRUE(w.List1.isVisibleTo(&w));
    w.List1_DblClick();
    EXPECT_TRUE(w.List2.isVisibleTo(&w));

    w.List2_KeyPress('x');
    EXPECT_FALSE(temp.exists("lista.txt"));
    w.List2_KeyPress('L');
    EXPECT_EQ(temp.readFile("lista.txt"), testsupport::linesBytes(want));
    // A lista.txt marked read-only must still be replaced by the next listing.
    QFile(temp.path("lista.txt")).setPermissions(QFileDevice::ReadOwner);
    load({"07 "});
    w.Command3D12_Click();
    w.List2_KeyPress('l');
    // Only numbers in use get a row, so 07 comes straight after the heading. Both the capital and
    // the small letter write the file.
    EXPECT_EQ(temp.readFile("lista.txt"),
              testsupport::linesBytes({"   Ssz.  db ", "", "   007   01"}));
}

TEST_F(HibasakTest, DistributionCountsPastNinetyNine) {
    QStringList lines;
    for (int i = 0; i < 123; ++i) {
        // The first 7 of the 123 lines also hold 02, so the counts are 123 and 7.
        lines.append(i < 7 ? "01 02 " : "01 ");
    }
    load(lines);
    w.Command3D12_Click();
    // Two digits are the least width and not a limit: 7 is padded to "07" and 123 is shown whole.
    // The heading and the blank row are skipped by mid(2).
    EXPECT_EQ(w.List2.items().mid(2), QStringList({"   001   123", "   002   07"}));
}

}  // namespace
}  // namespace tomvik
