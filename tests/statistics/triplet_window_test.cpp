/*
 * Drives the triplet window, its number picker and its grid through their handlers and checks
 * lists, labels, messages and files. Regeneration writes an empty store orbex3.txt, the fill
 * counts the weeks of orbex.arh into it and notes the last one in het.txt, and the queries read
 * the store. The searches read the draws in orbex.txt and need no store. Picks are kept in the
 * program's valasztott, which outlives the windows. The fault tests run a handler in a child
 * process, often with a limit on file size, and then check what the files still hold.
 */
#include "common/nyeroszam.h"
#include "orbex_fixture.h"
#include "platform/core/recordfile.h"
#include "statistics/triplets/core/ranking.h"
#include "statistics/triplets/notriad.h"
#include "statistics/triplets/triad.h"
#include "statistics/triplets/valaszt.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/fulldisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include <csignal>
#include <functional>
#include <set>
#include <string>

namespace orbextest {
namespace {

using orbex::triad;
using platform::MsgIcon;
using platform::MsgResult;
using testsupport::archiveLine;
using testsupport::drawLine;

const QString kStoreMessage = QStringLiteral(
    "Nincs a számhármas állomány begenerálva !\rIndítsa először az "
    "*Ujragenerálást*, majd a begenerálást !");

class Triad : public OrbexRun {
  protected:
    // form loads the window if it is gone, so a call after close and settle gives a fresh one with
    // its starting values.
    triad& window() { return app->form<orbex::triad>(); }

    // Regenerates the store through the window, the check box ticked and the question answered.
    void regenerate() {
        // Both guards have to be passed: without the tick or the answer the store stays as it is.
        window().Check1.setValue(1);
        desktop.answerMessage(MsgResult::Ok);
        window().Command3D2_Click();
    }
    void fill() {
        desktop.answerMessage(MsgResult::Ok);
        window().Command3D3_Click();
    }
    // Records count from 1 and take 8 bytes. The text is two digits for how often the triplet came
    // and four for the serial of its last draw, where a week has two serials. So 030003 means
    // three times, last in draw 3, the machine draw of week 2.
    QString record(int r) {
        platform::RecordFile file(temp.path("orbex3.txt"), 8);
        QString text;
        file.get(r, text);
        return text;
    }
    // The numbers go in rising order. Ordinals follow the order of the triplets: 1 2 3 is 1, 1 2 7
    // is 5 and 33 34 35 is 6545.
    void put(int a, int b, int c, const QString& text) {
        platform::RecordFile file(temp.path("orbex3.txt"), 8);
        file.put(orbex::tripletOrdinal(a, b, c), text);
    }
    // Waits for deferred deletes, so that unloaded windows are gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// --- the window ---------------------------------------------------------------------------

TEST_F(Triad, ThresholdRoundTripThroughTriadm) {
    // With no triadm.txt the threshold starts at 3, whereas an empty file gives an empty box, as
    // the end of this test shows.
    EXPECT_EQ(window().Text7.text(), "3");
    window().Text7.setText("4,5");
    // The button writes the text as typed and only hides the window, so it has to be unloaded
    // before the file is read again.
    window().Command3D1_Click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(temp.readFile("triadm.txt"), "4,5\r\n");
    window().unload();
    settle();
    EXPECT_EQ(window().Text7.text(), "4");  // a fresh load; the field read stops at the comma

    // The close box unloads without writing.
    window().Text7.setText("9");
    window().close();
    settle();
    EXPECT_EQ(app->loaded<orbex::triad>(), nullptr);
    EXPECT_EQ(temp.readFile("triadm.txt"), "4,5\r\n");

    // The window is unloaded at this point, so the next call loads it anew and reads this empty
    // file.
    temp.writeFile("triadm.txt", "");
    EXPECT_EQ(window().Text7.text(), "");
}

TEST_F(Triad, MenuShowsTheWindowModeless) {
    main().triadstart_Click();
    EXPECT_TRUE(window().isVisible());
    window().Command3D1_Click();
    // The button above hid the window, and showing it again must work from that state.
    app->showModeless<orbex::triad>();
    EXPECT_TRUE(window().isVisible());
}

TEST_F(Triad, SmallHandlers) {
    triad& w = window();
    // Label9 counts from 0 and valasztott from 1, so label 3 belongs to slot 4. The double-click
    // must empty both and leave slot 5 alone.
    w.Label9[3].setCaption(" 7");
    w.Label9[4].setCaption(" 9");
    app->valasztott.set(4, 7);
    app->valasztott.set(5, 9);
    w.Label9_DblClick(3);
    EXPECT_EQ(w.Label9[3].caption(), "");
    EXPECT_EQ(app->valasztott[4], 0);
    EXPECT_EQ(app->valasztott[5], 9);

    w.show();
    // The two lists take turns: a double-click on one hides it and shows the other.
    w.List1_DblClick();
    EXPECT_FALSE(w.List1.isVisible());
    EXPECT_TRUE(w.List2.isVisible());
    w.List2_DblClick();
    EXPECT_TRUE(w.List1.isVisible());

    w.Text3.setText("12");
    emit w.Text3.DblClick();
    EXPECT_EQ(w.Text3.text(), "");

    w.List6.setItems({"  1  1"});
    // The key l writes the rows of the given list to lista001.txt.
    w.List_KeyPress(w.List6, 'l');
    EXPECT_EQ(temp.readFile("lista001.txt"), "  1  1\r\n");

    w.Form_DblClick();
    ASSERT_NE(app->loaded<common::nyeroszam>(), nullptr);
    EXPECT_TRUE(app->loaded<common::nyeroszam>()->isVisible());

    desktop.setPrintResult(false);
    w.SSCommand1_Click();
    EXPECT_EQ(desktop.messageTexts().last(), "Nyomtatási hiba !");
}

TEST_F(Triad, FillCaptionHint) {
    triad& w = window();
    w.show();
    // The move events are sent straight to the widgets. Over the button the caption changes, and
    // over the window's background it changes back.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&w.Command3D3, &move);
    EXPECT_EQ(w.Command3D3.caption(), "Hetente !");
    w.Command3D4_Click();  // another control: the caption stays
    EXPECT_EQ(w.Command3D3.caption(), "Hetente !");
    QMouseEvent background(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &background);
    EXPECT_EQ(w.Command3D3.caption(), "Triádok gen.");
}

// --- the triplet store --------------------------------------------------------------------

TEST_F(Triad, RegenerationNeedsTheTickAndTheAnswer) {
    temp.writeFile("orbex3.txt", "old");
    temp.writeFile("het.txt", "3\r\n");
    // Without the tick there is only the hint, and the question is not asked.
    window().Command3D2_Click();
    EXPECT_EQ(desktop.messageTexts(),
              QStringList({"Ha valóban törölni akar, akkor a jelölő négyzetet jelölje be !"}));
    EXPECT_EQ(temp.readFile("orbex3.txt"), "old");

    desktop.clearCalls();
    window().Check1.setValue(1);
    desktop.answerMessage(MsgResult::Cancel);
    window().Command3D2_Click();
    EXPECT_EQ(desktop.messages().at(0).buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(temp.readFile("orbex3.txt"), "old");
    EXPECT_TRUE(temp.exists("het.txt"));

    desktop.answerMessage(MsgResult::Ok);
    window().Command3D2_Click();
    // 35 numbers give 35 * 34 * 33 / 6 = 6545 triplets, at 8 bytes each 52360. het.txt has to go
    // with the old counts, as otherwise the next fill would take weeks for counted that the new
    // store lacks.
    EXPECT_EQ(temp.readFile("orbex3.txt").size(), 52360);
    EXPECT_FALSE(temp.exists("het.txt"));
    EXPECT_EQ(window().Label4.caption(), "6545");
    EXPECT_EQ(window().Check1.value(), 1);
    EXPECT_FALSE(desktop.isBusy());
}

TEST_F(Triad, FillCountsNewWeeksOnce) {
    // The two draws share 1 to 6 and differ in the last number. So 1 2 3 has count 2 and serial 2,
    // 1 2 7 has 1 and serial 1, and 1 2 8 has 1 and serial 2.
    temp.writeLines("orbex.arh", {archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8})},
                    true);
    regenerate();
    desktop.clearCalls();
    fill();
    EXPECT_EQ(desktop.messageTexts(), QStringList({"Biztos, hogy a BEGENERÁLÁST akarja ?"}));
    EXPECT_EQ(record(1), "020002");
    EXPECT_EQ(record(5), "010001");
    EXPECT_EQ(record(6), "010002");
    EXPECT_EQ(temp.readFile("het.txt"), "1\r\n");
    EXPECT_EQ(window().Label3.caption(), "0001");

    // A second week arrives: only it is counted.
    temp.writeLines("orbex.arh",
                    {archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8}),
                     archiveLine(2, {1, 2, 3, 10, 11, 12, 13}, {20, 21, 22, 23, 24, 25, 26})},
                    true);
    fill();
    // Week 2's machine draw has serial 2 * 2 - 1 = 3 and holds 1 2 3 once more. Its hand draw does
    // not.
    EXPECT_EQ(record(1), "030003");
    EXPECT_EQ(temp.readFile("het.txt"), "2\r\n");
    const QByteArray counted = temp.readFile("orbex3.txt");
    // The archive has nothing new, so this fill must leave the store byte for byte.
    fill();
    EXPECT_EQ(temp.readFile("orbex3.txt"), counted);
    EXPECT_EQ(window().Label3.caption(), "0002");
    EXPECT_FALSE(desktop.isBusy());
}

TEST_F(Triad, FillRefusals) {
    // Without a store the refusal comes before the question, which is why the question is missing
    // from the messages.
    window().Command3D3_Click();
    EXPECT_EQ(desktop.messageTexts(),
              QStringList({"Nincs az *üres* számhármas állomány begenerálva !\rIndítsa először "
                           "az *Ujragenerálást* !"}));
    EXPECT_FALSE(temp.exists("het.txt"));

    regenerate();
    desktop.clearCalls();
    desktop.answerMessage(MsgResult::Cancel);
    window().Command3D3_Click();
    EXPECT_EQ(desktop.messageTexts().size(), 1);
    EXPECT_FALSE(desktop.endCalled());

    desktop.clearCalls();
    const QByteArray empty = temp.readFile("orbex3.txt");
    fill();  // no orbex.arh: the program goes on, with every window as it was
    EXPECT_EQ(desktop.messageTexts().last(), "Nem találom a orbex.arh file-t !");
    EXPECT_EQ(desktop.messages().back().icon, MsgIcon::Critical);
    EXPECT_EQ(window().Label3.caption(), "1");
    EXPECT_FALSE(desktop.endCalled());
    EXPECT_FALSE(desktop.isBusy());
    // Nothing was counted, so no week may be noted either.
    EXPECT_FALSE(temp.exists("het.txt"));
    EXPECT_EQ(temp.readFile("orbex3.txt"), empty);
}

// --- the queries --------------------------------------------------------------------------

TEST_F(Triad, QueriesRefuseWithoutStore) {
    triad& w = window();
    // A valid number, so that the missing store is the only reason left to refuse.
    w.Text2.setText("5");
    // The old row shows that a refused query does not clear its lists.
    w.List7.setItems({"kept"});
    w.Command3D4_Click();
    w.Command3D5_Click();
    w.Command3D7_Click();
    EXPECT_EQ(desktop.messageTexts(), QStringList({kStoreMessage, kStoreMessage, kStoreMessage}));
    EXPECT_EQ(w.List7.items(), QStringList({"kept"}));
}

TEST_F(Triad, TriadKeresAndParTriad) {
    regenerate();
    put(1, 5, 9, "030017");
    put(5, 6, 7, "120033");
    desktop.clearCalls();
    triad& w = window();
    // Numbers outside 1 to 35 find nothing and bring no message: the three messages checked below
    // come from the pair search alone.
    for (const char* text : {"", "0", "36"}) {
        w.Text2.setText(text);
        w.Command3D4_Click();
        EXPECT_EQ(w.List3.count(), 0);
    }
    w.Text2.setText("5");
    // The pair needs a second number that is valid and differs from the first, so 5 and the empty
    // box are refused. 9 passes that check and then fails because the search for 5 has not run
    // yet.
    w.Text1.setText("5");
    w.Command3D6_Click();
    w.Text1.setText("");
    w.Command3D6_Click();
    w.Text1.setText("9");
    w.Command3D6_Click();
    EXPECT_EQ(desktop.messageTexts(),
              QStringList({"Hibás paraméterek !", "Hibás paraméterek !",
                           "A triád keres parancsot kell először futtatni !"}));

    w.Command3D4_Click();
    // List7 puts the triplet before the count, List8 the count before the triplet.
    EXPECT_EQ(w.List7.items(), QStringList({"  010509     3", "  050607    12"}));
    EXPECT_EQ(w.List8.items(), QStringList({"  3   010509", " 12   050607"}));
    // 5 is part of 34 * 33 / 2 = 561 triplets. Two of them were drawn, so 559 never came.
    EXPECT_EQ(w.List3.count(), 559);
    EXPECT_EQ(w.List4.items(), w.List3.items());

    w.Command3D6_Click();
    // 5 and 9 leave 33 choices for the third number. 010509 was drawn, so Label1 shows 1 and
    // Label5 shows 32, the same 32 rows that List3 marks with two stars.
    EXPECT_EQ(w.List1.items(), QStringList({"  3   010509   "}));
    EXPECT_EQ(w.List2.items(), QStringList({"  010509     3"}));
    EXPECT_EQ(w.Label1.caption(), "1");
    EXPECT_EQ(w.Label5.caption(), " 32");
    EXPECT_EQ(w.List3.items().filter(" **").size(), 32);

    // The marks of the pair 5 and 9 must go before the new pair is marked. 050935 belongs to both
    // pairs and is the one marked row that still has a 09.
    w.Text1.setText("35");
    w.Command3D6_Click();
    EXPECT_EQ(w.Label1.caption(), "0");
    EXPECT_EQ(w.Label5.caption(), " 33");
    EXPECT_EQ(w.List3.items().filter(" **").filter("09").size(), 1);  // 050935 only
    EXPECT_TRUE(w.List3.items().contains("  053435   0 **"));
}

TEST_F(Triad, LeggyakoribbAndM) {
    regenerate();
    // These are the first and the last record of the store, so a read that misses either end loses
    // a row.
    put(1, 2, 3, "050100");
    put(33, 34, 35, "070200");
    desktop.clearCalls();
    triad& w = window();
    w.show();
    w.Command3D11_Click();  // "M" before anything: nothing
    EXPECT_TRUE(w.List9.isVisible());
    EXPECT_FALSE(w.List12.isVisible());

    w.Text7.setText("5");
    desktop.answerMessage(MsgResult::Ok);
    w.Command3D5_Click();
    EXPECT_EQ(desktop.messageTexts(),
              QStringList({"Biztos, hogy a LEGTÖBBET húzottakat akarja ?"}));
    // The threshold itself is included: 5 takes in the triplet drawn 5 times. A row holds the
    // count, the triplet and the serial of the last draw, and Label7 shows how many records were
    // read.
    EXPECT_EQ(w.List9.items(), QStringList({"  05  010203  0100", "  07  333435  0200"}));
    EXPECT_EQ(w.Label7.caption(), "6545");

    w.Command3D11_Click();
    EXPECT_FALSE(w.List9.isVisible());
    EXPECT_TRUE(w.List12.isVisible());
    // The same rows with the last serial moved to the front.
    EXPECT_EQ(w.List12.items(), QStringList({" 0100   05  010203", " 0200   07  333435"}));

    // Again: no question, no reading; List9 comes back as it was.
    desktop.clearCalls();
    // If the store were read again, this record would add a third row.
    put(1, 2, 4, "090300");
    w.Command3D5_Click();
    EXPECT_TRUE(desktop.messageTexts().isEmpty());
    EXPECT_TRUE(w.List9.isVisible());
    EXPECT_EQ(w.List9.count(), 2);
}

TEST_F(Triad, LeggyakoribbWithoutThresholdTakes500) {
    regenerate();
    triad& w = window();
    // Without a threshold the list ends at 500 rows. The counts are all 0 here, and the last row
    // is the last triplet of the store.
    w.Text7.setText("");
    desktop.answerMessage(MsgResult::Ok);
    w.Command3D5_Click();
    EXPECT_EQ(w.List9.count(), 500);
    EXPECT_EQ(w.List9.item(499), "  00  333435  0000");
}

TEST_F(Triad, Legkevesebbszer) {
    regenerate();
    // In a fresh store the triplets share the lowest count, 0, so the query lists all of them.
    window().Command3D7_Click();
    EXPECT_EQ(window().List5.count(), 6545);
    EXPECT_EQ(window().List5.item(0), "  0 010203");
    EXPECT_EQ(window().Label6.caption(), " 6545");
}

// --- faults of the store --------------------------------------------------------------------

class TriadFaults : public Triad {
  protected:
    // Week 1 counted, week 2 new in the archive.
    void countFirstWeek() {
        temp.writeLines("orbex.arh", {week1}, true);
        // This also sets Label4 to 6545, which the reports of the child runs show as long as the
        // handler leaves it alone.
        regenerate();
        fill();
        temp.writeLines("orbex.arh", {week1, week2}, true);
        desktop.clearCalls();
    }
    // The messages of a handler run in a child, one a line.
    std::function<std::string()> inChild(void (triad::*handler)()) {
        // Meant for the child process: what it changes in the window is lost with the child, and
        // the parent sees only the returned text and the files.
        return [this, handler] {
            desktop.clearCalls();
            (window().*handler)();
            return desktop.messageTexts().join('\n').toStdString() +
                   "\nLabel4=" + window().Label4.caption().toStdString();
        };
    }
    // 1 2 3 is in draws 1, 2 and 3 of these two weeks, so a week counted twice or left out shows
    // in record 1.
    const QString week1 = archiveLine(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8});
    const QString week2 = archiveLine(2, {1, 2, 3, 10, 11, 12, 13}, {20, 21, 22, 23, 24, 25, 26});
};

using testsupport::ChildRun;

// limitBytes caps the size a written file can reach: 0 acts as a full disk and -1 sets no limit.
// killAtLimit ends the child at that point instead of letting the write fail, and asUser serves
// the test of file permissions.
ChildRun runInChild(const std::function<std::string()>& body, long limitBytes,
                    bool killAtLimit = false, bool asUser = false) {
    testsupport::ChildSetup setup;
    setup.limitBytes = limitBytes;
    setup.killAtLimit = killAtLimit;
    setup.asUser = asUser;
    return testsupport::runInChild(body, setup);
}

TEST_F(TriadFaults, FillThatCannotBeSavedChangesNeitherFile) {
    const struct {
        const char* name;
        // 20000 breaks the write off inside the 52360 bytes of the store.
        long limit;
        bool weekIsFolder;
        const char* message;
    } cases[] = {
        {"full disk", 0, false, "Hiba a orbex3.txt mentésekor - sikertelen mentés !"},
        {"disk full inside the store", 20000, false,
         "Hiba a orbex3.txt mentésekor - sikertelen mentés !"},
        {"het.txt a folder", -1, true, "Hiba a het.txt mentésekor - sikertelen mentés !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.weekIsFolder) {
            temp.writeLines("orbex.arh", {week1, week2}, true);
            // Regeneration deletes a het.txt left by the case before, so the folder can only be
            // made after it.
            regenerate();
            QDir(temp.path()).mkdir("het.txt");
        } else {
            countFirstWeek();
        }
        // Read after the set-up and before the child. The two files belong together, so a failed
        // fill may change neither: a newer store beside the old week number would no longer match
        // it.
        const QByteArray store = temp.readFile("orbex3.txt");
        const QByteArray week = temp.readFile("het.txt");
        const ChildRun run = runInChild(inChild(&triad::Command3D3_Click), c.limit);
        EXPECT_TRUE(run.finished) << run.failure;
        EXPECT_EQ(QString::fromStdString(run.report), "Biztos, hogy a BEGENERÁLÁST akarja ?\n" +
                                                          QString::fromUtf8(c.message) +
                                                          "\nLabel4=6545");
        EXPECT_EQ(temp.readFile("orbex3.txt"), store);
        EXPECT_EQ(temp.readFile("het.txt"), week);
        if (c.weekIsFolder) {
            QDir(temp.path("het.txt")).removeRecursively();
            continue;
        }
        // With room again, week 2 is counted once.
        fill();
        EXPECT_EQ(record(1), "030003");
        EXPECT_EQ(temp.readFile("het.txt"), "2\r\n");
    }
}

TEST_F(TriadFaults, FillKilledWhileWritingCountsEveryWeekOnce) {
    countFirstWeek();
    const QByteArray store = temp.readFile("orbex3.txt");
    // Killed once a write reaches byte 40000: past the records of week 2's machine draw, before
    // those of its hand draw (ordinals 5986 and on).
    const ChildRun run = runInChild(inChild(&triad::Command3D3_Click), 40000, true);
    // The checks below mean something only if the child was stopped by the size limit, for which
    // the system sends SIGXFSZ.
    ASSERT_EQ(run.signal, SIGXFSZ);
    EXPECT_EQ(temp.readFile("orbex3.txt"), store);
    EXPECT_EQ(temp.readFile("het.txt"), "1\r\n");
    fill();
    EXPECT_EQ(record(1), "030003");
    EXPECT_EQ(record(5), "010001");
    EXPECT_EQ(temp.readFile("het.txt"), "2\r\n");
}

TEST_F(TriadFaults, RegenerationThatFailsLeavesNoWeekBesideTheStore) {
    countFirstWeek();
    const QByteArray store = temp.readFile("orbex3.txt");
    window().Check1.setValue(1);

    // het.txt cannot be deleted: nothing happens.
    temp.remove("het.txt");
    // A file below it turns het.txt into a folder with content, which cannot be deleted as a file.
    temp.writeFile("het.txt/x", "x");
    ChildRun run = runInChild(inChild(&triad::Command3D2_Click), -1);
    EXPECT_EQ(QString::fromStdString(run.report),
              "Biztos, hogy törölni akarja a számhármasok állományát ?\n"
              "A het.txt nem törölhető - az újragenerálás elmaradt !\nLabel4=6545");
    // het.txt has to be deleted before the store is touched, so when that fails the old counts are
    // still whole.
    EXPECT_EQ(temp.readFile("orbex3.txt"), store);
    QDir(temp.path("het.txt")).removeRecursively();

    // The store cannot be written: het.txt is gone beside the old store. The next fill takes
    // the store as far as it was counted, counts only what is new and writes het.txt again:
    // no week is counted twice, and the user need not start over.
    window().Label4.setCaption("");
    temp.writeFile("het.txt", "1\r\n");
    run = runInChild(inChild(&triad::Command3D2_Click), 0);
    EXPECT_EQ(QString::fromStdString(run.report),
              "Biztos, hogy törölni akarja a számhármasok állományát ?\n"
              "Hiba a orbex3.txt mentésekor - sikertelen mentés !\nLabel4=");
    EXPECT_EQ(temp.readFile("orbex3.txt"), store);
    EXPECT_FALSE(temp.exists("het.txt"));
    desktop.clearCalls();
    // The last serial in the store is 2, which tells that week 1 is counted, so only week 2 is
    // added.
    fill();
    EXPECT_FALSE(desktop.messageTexts().join("").contains("nem egyezik"));
    const QByteArray repaired = temp.readFile("orbex3.txt");
    const QByteArray week = temp.readFile("het.txt");
    // Both weeks are counted in one go from an empty store, as the measure for the repaired files.
    regenerate();
    fill();
    EXPECT_EQ(repaired, temp.readFile("orbex3.txt")) << "as counted once from an empty store";
    EXPECT_EQ(week, temp.readFile("het.txt"));
}

// A store ahead of het.txt is what a kill or a full disk between the two files leaves: the fill
// counts on from the week the store's last serial gives. Only a store that holds more draws
// than its own serials allow is refused.
TEST_F(TriadFaults, FillRepairsAStoreAheadOfHetTxtAndRefusesAnImpossibleOne) {
    temp.writeLines("orbex.arh", {week1, week2}, true);
    // A draw can hold a triplet only once, so its count cannot be higher than its last serial:
    // 030002 and 030001 are the refused records. 010003 beside week 1 means that draw 3, which
    // belongs to week 2, has already been counted, and the fill corrects het.txt to 2.
    const struct {
        const char* week;  // nullptr: no het.txt
        const char* record1;
        bool refused;
    } cases[] = {
        {nullptr, "010001", false}, {"", "010001", false},     {"abc", "010001", false},
        {"1", "010003", false},     {"1", "030002", true},     {"1", "020002", false},
        {"2", "040004", false},     {"1E99", "990009", false}, {nullptr, "030001", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.week ? c.week : "none") + " " + c.record1);
        // Regeneration removes het.txt, so the cases with nullptr run without one.
        regenerate();
        put(1, 2, 3, c.record1);
        if (c.week) {
            temp.writeFile("het.txt", QByteArray(c.week) + "\r\n");
        }
        const QByteArray store = temp.readFile("orbex3.txt");
        const QByteArray week = temp.readFile("het.txt");
        desktop.clearCalls();
        fill();
        if (c.refused) {
            // The first message is the question, the second the refusal.
            ASSERT_EQ(desktop.messages().size(), 2u);
            EXPECT_EQ(desktop.messages()[1].icon, MsgIcon::Critical);
            EXPECT_TRUE(desktop.messages()[1].text.contains("*Ujragenerálást*"));
            EXPECT_EQ(temp.readFile("orbex3.txt"), store);
            EXPECT_EQ(temp.readFile("het.txt"), week);
        } else {
            EXPECT_FALSE(desktop.messageTexts().join("").contains("nem egyezik"));
            // For 1E99 the content of het.txt is left open and only the absence of the refusal is
            // checked.
            if (std::string(c.week ? c.week : "") != "1E99") {
                EXPECT_EQ(temp.readFile("het.txt"), "2\r\n");
            }
        }
    }
}

TEST_F(TriadFaults, ShortStoreIsFilledWhole) {
    temp.writeLines("orbex.arh", {week1, week2}, true);
    regenerate();
    fill();
    const QByteArray whole = temp.readFile("orbex3.txt");
    // An empty store, one of 3000 whole records, and one with 5 bytes of the next record. The
    // broken record has to be written again in full, otherwise the ones after it would be out of
    // place.
    for (const int bytes : {0, 8 * 3000, 8 * 3000 + 5}) {
        SCOPED_TRACE(bytes);
        regenerate();
        temp.writeFile("orbex3.txt", temp.readFile("orbex3.txt").left(bytes));
        fill();
        EXPECT_EQ(temp.readFile("orbex3.txt"), whole);
        EXPECT_EQ(temp.readFile("het.txt"), "2\r\n");
    }
}

TEST_F(TriadFaults, ArchiveShorterThanHetTxtGivesOneNotice) {
    temp.writeLines("orbex.arh", {week1, week2}, true);
    regenerate();
    // Week 5 is noted as counted while the archive ends at week 2, so there is nothing to count on
    // from.
    temp.writeFile("het.txt", "5\r\n");
    const QByteArray store = temp.readFile("orbex3.txt");
    desktop.clearCalls();
    fill();
    ASSERT_EQ(desktop.messages().size(), 2u);
    EXPECT_EQ(desktop.messages()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(desktop.messages()[1].text,
              "Az orbex.arh rövidebb, mint a het.txt szerint már begenerált 5. hét !\rIndítsa "
              "először az *Ujragenerálást*, majd a begenerálást !");
    EXPECT_EQ(temp.readFile("orbex3.txt"), store);
    EXPECT_EQ(temp.readFile("het.txt"), "5\r\n");
    // The archive reaching the week again gives no notice.
    temp.writeLines("orbex.arh",
                    {week1, week2, archiveLine(5, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7})},
                    true);
    desktop.clearCalls();
    // The archive has three lines but its last serial is 5: the week is compared with the serial,
    // not with the number of lines. The one message is the question.
    fill();
    EXPECT_EQ(desktop.messages().size(), 1u);
}

TEST_F(TriadFaults, QueriesReadAReadOnlyStore) {
    regenerate();
    put(1, 5, 9, "030017");
    put(5, 6, 7, "120033");
    // Called here and again in the child, so both runs must start alike. List9 is cleared because
    // a filled list would be shown again without reading the store.
    const auto rows = [this] {
        triad& w = window();
        w.Text2.setText("5");
        w.Command3D4_Click();
        w.List9.clear();
        w.Text7.setText("1");
        w.Command3D5_Click();
        w.Command3D7_Click();
        return (w.List7.items() + w.List3.items() + w.List9.items() + w.List5.items())
            .join('\n')
            .toStdString();
    };
    const std::string writable = rows();
    // Without this, two reports that found nothing would pass as equal.
    ASSERT_NE(writable.find("050607"), std::string::npos);
    // Others may now only read the store and enter its folder. The child runs as another user,
    // since permissions do not hold back the superuser.
    QFile::setPermissions(temp.path("orbex3.txt"),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
    const ChildRun run = runInChild(rows, -1, false, true);
    EXPECT_TRUE(run.finished) << run.failure;
    EXPECT_EQ(run.report, writable);
    // The folder gets its usual permissions back, without access for others.
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// --- the searches -------------------------------------------------------------------------

class TriadSearch : public Triad {
  protected:
    void SetUp() override {
        Triad::SetUp();
        // 5 9 11 come together in draws 2 and 3, 1 2 3 in draws 1 and 4, and 5 9 11 30 in draw 3
        // alone.
        temp.writeLines(
            "orbex.txt",
            {drawLine(1, {1, 2, 3, 4, 5, 6, 7}), drawLine(2, {5, 9, 11, 20, 21, 22, 23}),
             drawLine(3, {1, 2, 5, 9, 11, 30, 31}), drawLine(4, {1, 2, 3, 8, 9, 10, 12})},
            true);
    }
    // Fewer than four values leave the later boxes as they are. More than four would run past the
    // array.
    void set(const QStringList& values) {
        controls::TextBox* boxes[] = {&window().Text3, &window().Text4, &window().Text5,
                                      &window().Text6};
        for (int i = 0; i < values.size(); ++i) {
            boxes[i]->setText(values[i]);
        }
    }
};

TEST_F(TriadSearch, ThreeNumbers) {
    triad& w = window();
    set({"05", " 9", "11"});
    w.Command3D13_Click();
    // A row is the serial of a hit and its distance from the hit before, the first one measured
    // from 0: 2 and 2, then 3 and 1. The closing row gives the number of hits and the draws since
    // the last one, 4 - 3 = 1.
    EXPECT_EQ(w.List6.items(), QStringList({"  2  2", "  3  1", " * 2   1"}));
    set({"1", "2", "3"});
    w.Command3D13_Click();
    // Draw 4 is the newest one, so no draw has passed since.
    EXPECT_EQ(w.List6.items(), QStringList({"  1  1", "  4  3", " * 2   0"}));
    EXPECT_TRUE(desktop.messageTexts().isEmpty());

    // Empty boxes, a falling order, two equal numbers and one above 35.
    for (const QStringList& bad : {QStringList{"", "", ""}, QStringList{"5", "3", "9"},
                                   QStringList{"5", "5", "9"}, QStringList{"3", "9", "36"}}) {
        set(bad);
        w.Command3D13_Click();
    }
    EXPECT_EQ(desktop.messageTexts().size(), 4);
    EXPECT_EQ(desktop.messageTexts().first(),
              "A keresett három szám nagyság szerint legyen és 1 - 35 közötti !");
    EXPECT_EQ(w.List6.count(), 3);  // kept
}

TEST_F(TriadSearch, MissingDrawFileFindsNothing) {
    temp.remove("orbex.txt");
    set({"1", "2", "3"});
    window().Command3D13_Click();
    // A missing file counts as no draws at all, which leaves the closing row alone.
    EXPECT_EQ(window().List6.items(), QStringList({" * 0   0"}));
}

TEST_F(TriadSearch, FourNumbersWidenTheFrames) {
    triad& w = window();
    set({"5", "9", "11", ""});
    // The width goes from 1 to 3 at the first click on the four-number search, even though that
    // click is refused for the empty fourth box.
    EXPECT_EQ(w.drawWidth(), 1);
    w.Command3D8_Click();
    EXPECT_EQ(desktop.messageTexts(),
              QStringList({"A keresett négy szám nagyság szerint legyen és 1 - 35 közötti !"}));
    EXPECT_EQ(w.drawWidth(), 3);
    set({"5", "9", "11", "30"});
    w.Command3D8_Click();
    EXPECT_EQ(w.List6.items(), QStringList({"  3  3", " * 1   1"}));
    w.grab();  // the paint with the wide frames runs
}

TEST_F(TriadSearch, DoubleClickOnMostDrawnRow) {
    triad& w = window();
    w.Command3D12_Click();  // List9 empty, nothing selected
    // The row is there but not selected, and that must lead to the message and not to a search.
    w.List9.setItems({"  02  010203  0004"});
    w.List9_DblClick();
    EXPECT_EQ(desktop.messageTexts(), QStringList({"Nincs listasor kiválasztva "}));
    // A triplet fills three boxes. The fourth serves the four-number search and must keep its
    // text.
    w.Text6.setText("keep");
    w.List9.setListIndex(0);
    w.List9_DblClick();
    EXPECT_EQ(w.Text3.text(), "01");
    EXPECT_EQ(w.Text4.text(), "02");
    EXPECT_EQ(w.Text5.text(), "03");
    EXPECT_EQ(w.Text6.text(), "keep");
    // The double-click has also run the three-number search on the values it filled in.
    EXPECT_EQ(w.List6.items(), QStringList({"  1  1", "  4  3", " * 2   0"}));
}

TEST_F(TriadSearch, SpinSteps) {
    triad& w = window();
    // An empty box counts as 0. Numbers from 0 up get a blank in the place of the sign, and
    // stepping has no lower limit, so checking the range is left to the searches.
    w.Spin1_SpinUp();
    EXPECT_EQ(w.Text3.text(), " 1");
    w.Spin1_SpinDown();
    EXPECT_EQ(w.Text3.text(), " 0");
    w.Spin1_SpinDown();
    EXPECT_EQ(w.Text3.text(), "-1");
    w.Text6.setText("07");
    w.Spin4_SpinUp();
    EXPECT_EQ(w.Text6.text(), " 8");
    // Too large for a number, so the step leaves the text as it was typed.
    w.Text4.setText("1e999");
    w.Spin2_SpinUp();
    EXPECT_EQ(w.Text4.text(), "1e999");
}

// --- picks and the never-drawn subsets ----------------------------------------------------

TEST_F(TriadSearch, PickerHandsOverAscendingPicks) {
    triad& w = window();
    w.Label9[0].setCaption("old");
    // Opening the picker empties the labels at once, before anything new is picked.
    w.Command1_Click();
    EXPECT_EQ(w.Label9[0].caption(), "");
    orbex::valaszt& picker = app->form<orbex::valaszt>();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Command3D2[5].caption(), " 5 ");
    EXPECT_EQ(picker.Label1.caption(), "");
    // Clicked out of order: the hand-over sorts them to 4, 17 and 30 and leaves 0 in the slot
    // after them.
    for (int n : {30, 4, 17}) {
        picker.Command3D2_Click(n);
    }
    EXPECT_EQ(picker.Label1.caption(), " 3");
    // A marked button shows a picture in place of its number.
    EXPECT_EQ(picker.Command3D2[4].caption(), "");
    EXPECT_FALSE(picker.Command3D2[4].picture().isNull());
    picker.Command1_Click();
    // The window is deleted through the event queue, so the queue has to run before loaded reports
    // it gone.
    settle();
    EXPECT_EQ(app->loaded<orbex::valaszt>(), nullptr);
    EXPECT_EQ(app->valasztott[1], 4);
    EXPECT_EQ(app->valasztott[2], 17);
    EXPECT_EQ(app->valasztott[3], 30);
    EXPECT_EQ(app->valasztott[4], 0);
    EXPECT_EQ(w.Label9[0].caption(), " 4");
    EXPECT_EQ(w.Label9[2].caption(), " 30");
    EXPECT_EQ(w.Label9[3].caption(), "");

    // "10" while the picker is open only brings it forward: its marks stay.
    w.Command1_Click();
    app->form<orbex::valaszt>().Command3D2_Click(8);
    w.Label9[0].setCaption(" 4");
    w.Command1_Click();
    EXPECT_EQ(w.Label9[0].caption(), "");
    EXPECT_EQ(app->form<orbex::valaszt>().jelolt[8], 1);
    app->form<orbex::valaszt>().close();  // the close box unloads it
    settle();
    EXPECT_EQ(app->loaded<orbex::valaszt>(), nullptr);

    // Opening the picker again forgets the picks; "Mégsem" hands over none.
    w.Command1_Click();
    app->form<orbex::valaszt>().Command3D1_Click();
    settle();
    EXPECT_EQ(app->valasztott[1], 0);
    // With no picks there is no subset to look for, so the list stays empty and the count is 0.
    w.Command3D12_Click();
    EXPECT_EQ(w.List10.count(), 0);
    EXPECT_EQ(w.Label8.caption(), " 0");
}

// The picks outlive the triplet window: reopened, it shows the ones its searches use.
TEST_F(TriadSearch, AReopenedWindowShowsThePicks) {
    // The picker stays usable when the triplet window behind it is closed. Its picks then go to
    // valasztott, from where the next load takes them.
    window().Command1_Click();
    window().close();
    settle();
    ASSERT_EQ(app->loaded<orbex::triad>(), nullptr);
    orbex::valaszt& picker = app->form<orbex::valaszt>();
    for (int n : {12, 2, 3}) {
        picker.Command3D2_Click(n);
    }
    picker.Command1_Click();
    settle();
    triad& w = window();
    const QStringList shown = {" 2", " 3", " 12", "", "", "", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.Label9[i].caption(), shown[i]) << i;
    }
    // A pick cleared by a double-click stays cleared in the next load.
    w.Label9_DblClick(1);
    w.close();
    settle();
    EXPECT_EQ(window().Label9[0].caption(), " 2");
    EXPECT_EQ(window().Label9[1].caption(), "");
    EXPECT_EQ(window().Label9[2].caption(), " 12");
}

TEST_F(TriadSearch, PickerLimitAndRandom) {
    app->showModeless<orbex::valaszt>();
    orbex::valaszt& picker = app->form<orbex::valaszt>();
    for (int n = 1; n <= 10; ++n) {
        picker.Command3D2_Click(n);
    }
    // The eleventh number is refused with a beep and stays unmarked. A click on a marked one takes
    // it back, which works at the limit too.
    picker.Command3D2_Click(20);
    EXPECT_EQ(desktop.beepCount(), 1);
    EXPECT_EQ(desktop.messageTexts(), QStringList({"Maximum 10 szám választható ki !"}));
    EXPECT_EQ(picker.Label1.caption(), " 10");
    EXPECT_EQ(picker.jelolt[20], 0);
    EXPECT_EQ(picker.Command3D2[20].caption(), " 20 ");
    picker.Command3D2_Click(3);
    EXPECT_EQ(picker.Label1.caption(), " 9");
    EXPECT_EQ(picker.Command3D2[3].caption(), " 3 ");

    for (int run = 0; run < 5; ++run) {
        // The random choice starts over: 9 numbers are still marked before the first round, and
        // exactly 10 must be marked after it.
        picker.Command3D3_Click();
        int marked = 0;
        for (int n = 1; n <= 35; ++n) {
            marked += picker.jelolt[static_cast<std::size_t>(n)];
            // Button and mark must agree for each of the 35 numbers.
            EXPECT_EQ(picker.Command3D2[n].caption().isEmpty(),
                      picker.jelolt[static_cast<std::size_t>(n)] == 1);
        }
        EXPECT_EQ(marked, 10);
        EXPECT_EQ(picker.darab, 10);
        EXPECT_EQ(picker.Label1.caption(), " 10");
    }

    picker.Form_Click();
    ASSERT_NE(app->loaded<common::nyeroszam>(), nullptr);
    EXPECT_TRUE(app->loaded<common::nyeroszam>()->isVisible());
}

TEST_F(TriadSearch, NeverDrawnSubsetsOfThePicks) {
    triad& w = window();
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots count from 1, the list from 0.
        app->valasztott.set(slot, QList<int>{1, 2, 3, 5, 35}[slot - 1]);
    }
    // This leaves an empty slot between 2 and 5, which the searches have to step over.
    w.Label9_DblClick(2);  // slot 3 (the 3) emptied
    w.Command3D12_Click();
    // Of 1, 2, 5, 35: 1 2 5 is drawn (draw 1 and 3), the rest never.
    EXPECT_EQ(w.List10.items(), QStringList({" 01 02 35 ", " 01 05 35 ", " 02 05 35 "}));
    EXPECT_EQ(w.Label8.caption(), " 3");
    // Four picks give a single set of four, and 1 2 5 35 never came together. Five numbers cannot
    // be made from four picks, so the search after this one lists nothing.
    w.Command3D9_Click();
    EXPECT_EQ(w.List10.items(), QStringList({" 01 02 05 35"}));
    w.Command3D10_Click();
    EXPECT_EQ(w.List10.count(), 0);
    EXPECT_EQ(w.Label8.caption(), " 0");
}

// --- the never-drawn grid -----------------------------------------------------------------

TEST_F(Triad, GridCountsOverList3) {
    triad& w = window();
    // 7 is the number searched for, so its button keeps the number, in grey, and shows no count.
    w.Text2.setText("7");
    // 12 is in all three rows and gets a 3. The stars of the second row do not keep it from being
    // counted.
    w.List3.setItems({"  070812   0", "  070912   0 **", "  010712   0"});
    w.List3_DblClick();
    EXPECT_EQ(app->notriadlista, 3);
    orbex::notriad& grid = app->form<orbex::notriad>();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.Command3D1[7].caption(), " 7 ");
    EXPECT_EQ(grid.Command3D1[7].foreColor(), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(grid.Command3D1[12].caption(), "3");
    EXPECT_EQ(grid.Command3D1[12].foreColor(), QColor(0xFF, 0, 0));
    // The tip still tells the number once the count has taken its place on the button.
    EXPECT_EQ(grid.Command3D1[12].toolTip(), " 12 ");
    EXPECT_EQ(grid.Command3D1[8].caption(), "1");
    EXPECT_EQ(grid.Command3D1[2].caption(), " 2 ");

    // While open it is only brought forward: no recount.
    w.List5.setItems({"  3 040917"});
    w.List5_DblClick();
    // The choice of list is noted at once, although the open grid still shows the counts over
    // List3.
    EXPECT_EQ(app->notriadlista, 5);
    EXPECT_EQ(grid.Command3D1[12].caption(), "3");

    grid.Command3D3_Click();
    settle();
    EXPECT_EQ(app->loaded<orbex::notriad>(), nullptr);
    w.List5_DblClick();
    orbex::notriad& again = app->form<orbex::notriad>();
    // In List5 the count stands first and the triplet starts at position 4, against 2 in List3, so
    // the rows have to be read according to the chosen list.
    EXPECT_EQ(again.Command3D1[4].caption(), "1");
    EXPECT_EQ(again.Command3D1[17].caption(), "1");
    EXPECT_EQ(again.Command3D1[12].caption(), " 12 ");
}

TEST_F(Triad, GridOverEmptyList) {
    // With no rows there is nothing to count, and all 35 buttons keep their own number.
    window().List3_DblClick();
    EXPECT_EQ(app->notriadlista, 3);
    for (int i = 1; i <= 35; ++i) {
        EXPECT_EQ(app->form<orbex::notriad>().Command3D1[i].caption(),
                  " " + QString::number(i) + " ");
    }
}

}  // namespace
}  // namespace orbextest
