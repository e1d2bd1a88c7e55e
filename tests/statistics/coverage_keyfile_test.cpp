/*
 * Checks how the two coverage windows keep their key files, ykulcs.txt for KENO and xkulcs.txt for
 * kiertekel. In both, marked numbers become one line of the file, which can be created anew,
 * appended to, counted, and viewed with deletion of single lines. The tests compare the file's
 * bytes with the viewer's rows and the recorded messages, since a write has to keep file and open
 * viewer in step. Failing writes are brought about by a folder in the file's place.
 */
#include "coverage_fixture.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"

#include <QDir>
#include <Qt>

namespace orbextest {
namespace {

using testsupport::ScriptedDesktop;

// With movingDraws the first draw is 4, 9, 14, 19, 24, 29, 34; the tests that mark a whole week
// count on these numbers.
class KeyFileTest : public CoverageRun {
  protected:
    void SetUp() override {
        CoverageRun::SetUp();
        startWith(movingDraws(3));
    }
    orbex::KENO& keno() { return app->form<orbex::KENO>(); }
    orbex::kiertekel& ticket() { return app->form<orbex::kiertekel>(); }
};

TEST_F(KeyFileTest, CreateAskesThenWritesTheMarkedNumbers) {
    orbex::KENO& w = keno();
    w.Command3D14_Click();
    w.Command3D15_Click();
    EXPECT_TRUE(desktop.calls().empty());  // nothing marked: no question, no file
    EXPECT_FALSE(temp.exists("ykulcs.txt"));

    for (int n : {1, 2, 35}) {
        w.Command3D2_Click(n);
    }
    // The Cancel serves one question only. The next click on the same button gets an accepting
    // answer and writes.
    desktop.answerMessage(platform::MsgResult::Cancel);
    w.Command3D14_Click();
    EXPECT_FALSE(temp.exists("ykulcs.txt"));
    ASSERT_EQ(desktop.messages().size(), 1u);
    const auto question = desktop.messages()[0];
    EXPECT_EQ(question.text, "ykulcs.txt állomány megnyitása, a kijelöltek kiírása !");
    EXPECT_EQ(question.icon, platform::MsgIcon::Question);
    EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(question.title, "Kesmar-Soft/2010");

    w.Command3D14_Click();
    // Each number takes two digits and a space, the last one included, and the line ends in CRLF.
    EXPECT_EQ(temp.readFile("ykulcs.txt"), QByteArray("01 02 35 \r\n"));
    EXPECT_EQ(w.Command3D14.toolTip(), " YKULCS.TXT állomány megnyitása, a kijelöltek kiírása !");
    EXPECT_EQ(w.Command3D15.toolTip(), " YKULCS.TXT állománynak a kijelöltekkel bővítése !");

    // "Hét" marks count as well.
    w.Text2.setText(QStringLiteral("1"));
    // Ticked, the box makes the week add to the marks already there instead of replacing them.
    w.Check3D1.setValue(1);
    w.Command3D4_Click();
    w.Command3D15_Click();
    // The three marks and the seven numbers of draw 1 have none in common, so ten are marked. The
    // appended line lists them in ascending order, not in the order of marking.
    EXPECT_EQ(w.jeloltdb, 10);
    EXPECT_EQ(temp.readFile("ykulcs.txt"),
              QByteArray("01 02 35 \r\n01 02 04 09 14 19 24 29 34 35 \r\n"));
}

TEST_F(KeyFileTest, AppendCreatesAMissingFileAndCountShowsTheLines) {
    orbex::KENO& w = keno();
    w.Command3D16_Click();
    EXPECT_TRUE(desktop.calls().empty());  // no file: no message

    w.Command3D2_Click(3);
    w.Command3D15_Click();
    EXPECT_EQ(temp.readFile("ykulcs.txt"), QByteArray("03 \r\n"));
    // Appending asks no question and does not look for duplicates: the same line is added each
    // time, three in all.
    w.Command3D15_Click();
    w.Command3D15_Click();
    w.Command3D16_Click();
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "ykulcs.txt  3 db. !");
    EXPECT_EQ(desktop.messages()[0].buttons, platform::MsgButtons::Ok);

    // An empty file differs from a missing one: it is counted and reported as 0, where a missing
    // file brings no message.
    temp.writeFile("ykulcs.txt", QByteArray());
    w.Command3D16_Click();
    EXPECT_EQ(desktop.messageTexts().last(), "ykulcs.txt  0 db. !");

    // A key file carried over from Windows is the one written, and the messages name it so.
    temp.remove("ykulcs.txt");
    temp.writeLines("YKULCS.TXT", {"01 "});
    w.Command3D15_Click();
    w.Command3D16_Click();
    EXPECT_EQ(desktop.messageTexts().last(), "YKULCS.TXT  2 db. !");
    EXPECT_EQ(temp.readFile("YKULCS.TXT"), QByteArray("01 \r\n03 \r\n"));
}

TEST_F(KeyFileTest, ViewerDeletesTheSelectedLineFromTheFile) {
    orbex::kiertekel& w = ticket();
    temp.writeLines("xkulcs.txt", {"01 02 03 ", "04 05 ", "06 "});
    w.Command3D17_Click();
    EXPECT_TRUE(w.List4.isVisibleTo(&w));
    EXPECT_EQ(w.List4.items(), QStringList({"01 02 03 ", "04 05 ", "06 "}));

    w.List4_KeyUp(Qt::Key_Delete);  // nothing selected
    w.List4.setListIndex(1);
    // Only Delete removes a line; another key on a selected row leaves the list as it was.
    w.List4_KeyUp(Qt::Key_A);
    EXPECT_EQ(w.List4.count(), 3);
    w.List4_KeyUp(Qt::Key_Delete);
    EXPECT_EQ(temp.readFile("xkulcs.txt"), QByteArray("01 02 03 \r\n06 \r\n"));
    // The rows move up after a deletion, so index 0 is the next line each time. Removing the last
    // one leaves an empty file, not a missing one, as the count of 0 shows.
    for (int i = 0; i < 2; ++i) {
        w.List4.setListIndex(0);
        w.List4_KeyUp(Qt::Key_Delete);
    }
    EXPECT_EQ(temp.readFile("xkulcs.txt"), QByteArray());
    w.Command3D16_Click();
    EXPECT_EQ(desktop.messageTexts().last(), "xkulcs.txt  0 db. !");

    w.List4_DblClick();
    EXPECT_FALSE(w.List4.isVisibleTo(&w));
}

// A viewer left open is read again after every write, so a Delete in it never writes an old
// view back over the file.
TEST_F(KeyFileTest, AnOpenViewerFollowsTheWrites) {
    orbex::KENO& y = keno();
    temp.writeLines("ykulcs.txt", {"01 02 ", "03 04 "});
    y.Command3D17_Click();
    y.Command3D2_Click(7);
    y.Command3D15_Click();
    EXPECT_EQ(y.List2.items(), QStringList({"01 02 ", "03 04 ", "07 "}));
    y.List2.setListIndex(0);
    // The file is rewritten from the rows in the viewer. Had the viewer missed the append, this
    // Delete would have lost the line "07 ".
    y.List2_KeyUp(Qt::Key_Delete);
    EXPECT_EQ(temp.readFile("ykulcs.txt"), QByteArray("03 04 \r\n07 \r\n"));

    orbex::kiertekel& x = ticket();
    temp.writeLines("xkulcs.txt", {"01 02 ", "03 04 "});
    x.Command3D17_Click();
    x.Option1[0].setValue(true);
    x.Command3D2_Click(9);
    x.Command3D14_Click();
    // Creating replaces the file, so the two older lines must vanish from the open viewer as well.
    EXPECT_EQ(x.List4.items(), QStringList({"09 "}));
    x.List4.setListIndex(0);
    x.List4_KeyUp(Qt::Key_Delete);
    EXPECT_EQ(temp.readFile("xkulcs.txt"), QByteArray());

    // A hidden viewer stays hidden.
    x.List4_DblClick();
    x.Command3D15_Click();
    EXPECT_FALSE(x.List4.isVisibleTo(&x));
}

TEST_F(KeyFileTest, AFileThatCannotBeWrittenIsSaidAndKeepsItsLines) {
    orbex::KENO& w = keno();
    w.Command3D2_Click(5);
    QDir(temp.path()).mkdir("ykulcs.txt");
    w.Command3D14_Click();
    w.Command3D15_Click();
    const QString failed = "Hiba a ykulcs.txt mentésekor - sikertelen mentés !";
    // Creating asks first and then reports the failure; appending has no question and reports the
    // failure alone. That makes three messages from two clicks.
    EXPECT_EQ(
        desktop.messageTexts(),
        QStringList({"ykulcs.txt állomány megnyitása, a kijelöltek kiírása !", failed, failed}));
    EXPECT_EQ(desktop.messages().back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages().back().title, "Kesmar-Soft/2010");

    // A Delete that cannot rewrite the file keeps the line in the viewer too.
    QDir(temp.path()).rmdir("ykulcs.txt");
    temp.writeLines("ykulcs.txt", {"01 02 ", "03 04 "});
    w.Command3D17_Click();
    // The viewer has already read the lines when the folder takes the file's place, so just the
    // rewrite after Delete can fail.
    temp.remove("ykulcs.txt");
    QDir(temp.path()).mkdir("ykulcs.txt");
    desktop.clearCalls();
    w.List2.setListIndex(0);
    w.List2_KeyUp(Qt::Key_Delete);
    EXPECT_EQ(desktop.messageTexts(), QStringList({failed}));
    EXPECT_EQ(w.List2.items(), QStringList({"01 02 ", "03 04 "}));
}

TEST_F(KeyFileTest, TheTicketWritesItsPoolNumbersOnly) {
    orbex::kiertekel& w = ticket();
    // In this mode a click fixes a number. The ticket writes pool numbers only, so with 8 fixed
    // there is nothing to write: no question and no file.
    w.Option1[1].setValue(true);
    w.Command3D2_Click(8);
    w.Command3D14_Click();
    w.Command3D15_Click();
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_FALSE(temp.exists("xkulcs.txt"));

    w.Option1[0].setValue(true);
    w.Command3D2_Click(12);
    w.Command3D2_Click(3);
    w.Command3D14_Click();
    EXPECT_EQ(desktop.messageTexts(),
              QStringList({"xkulcs.txt állomány megnyitása, a kijelöltek kiírása !"}));
    // The fixed 8 is left out, and 3 comes before 12 although it was marked later.
    EXPECT_EQ(temp.readFile("xkulcs.txt"), QByteArray("03 12 \r\n"));
}

}  // namespace
}  // namespace orbextest
