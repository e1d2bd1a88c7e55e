/*
 * Tests the catalogue window against a temporary program folder and a scripted desktop that
 * supplies message answers and records what was shown. Handlers are called directly, in the order
 * a user would click, and results are read from the controls and from the bytes of ktippek.inf.
 * Additions and deletions live in the window's list until kilép_click writes them, so many tests
 * compare the file before and after that call. The failure tests put a folder, a full disk or a
 * huge file in the way and check that the catalogue on disk survives. The last test reads the
 * shipped catalogue itself instead of a temporary one.
 */
#include "optimiser/gyari.h"
#include "optimiser/core/catalogue.h"
#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "platform/core/userfile.h"
#include "tests/support/core/fulldisk.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/hugefile.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScrollBar>

#include <memory>

namespace tomvik {
namespace {

using platform::MsgResult;
using testsupport::ScriptedDesktop;

class GyariTest : public ::testing::Test {
  protected:
    // Each call builds a new window on the same folder, so a second open() shows what really
    // reached the disk. The desktop is shared, and its messages add up across windows.
    std::unique_ptr<gyari> open() { return std::make_unique<gyari>(temp.folder(), desktop); }
    void catalogue(const QStringList& lines) { temp.writeLines("ktippek.inf", lines); }

    testsupport::TempProgramFolder temp;
    ScriptedDesktop desktop;
};

// Descriptions longer than the list is wide can be scrolled to, in both views.
TEST_F(GyariTest, LongDescriptionsScrollSideways) {
    const QString longLine = QStringLiteral("7 09TELJ ") + QString(200, u'x');
    catalogue({"5 10TELJ rövid", longLine});
    auto g = open();
    g->show();
    for (int view : {0, 1}) {
        g->Option1[view].setValue(true);
        g->Option1_Click(view);
        controls::ListBox& list = view == 0 ? g->List1 : g->List2;
        int widest = 0;
        for (const QString& item : list.items()) {
            widest = std::max(widest, QFontMetrics(list.font()).horizontalAdvance(item));
        }
        // Guards the next check: an extent at least as wide as the text proves nothing unless the
        // text is wider than the list.
        EXPECT_GT(widest, list.width()) << view;
        EXPECT_GE(list.horizontalExtent(), widest) << view;
    }
    g->Option1[0].setValue(true);
    g->Option1_Click(0);
    // Qt may put off the list's layout, and the scroll bar has its range only after that, so
    // pending events are handled first.
    QCoreApplication::processEvents();
    EXPECT_GT(g->List1.horizontalScrollBar()->maximum(), 0);
}

TEST_F(GyariTest, WithoutAFileOneAdditionCreatesIt) {
    auto g = open();
    EXPECT_EQ(g->List1.count(), 0);
    // A count of no lines is shown as blank, not as "0".
    EXPECT_EQ(g->Label1.caption(), "");
    g->Command3D3_Click();
    EXPECT_TRUE(desktop.messages().empty()) << "an empty Text1 adds nothing";

    g->Text1.setText("7 10TELJ teljes kulcs");
    // Cancel leaves both the list and Text1 alone, so the next click can offer the same text again
    // without retyping.
    desktop.answerMessage(MsgResult::Cancel);
    g->Command3D3_Click();
    EXPECT_EQ(g->List1.count(), 0);
    EXPECT_EQ(g->Text1.text(), "7 10TELJ teljes kulcs");

    desktop.answerMessage(MsgResult::Ok);
    g->Command3D3_Click();
    EXPECT_EQ(desktop.messages().back().text, "Biztos, hogy új kulcsleírást akar megadni ?");
    EXPECT_EQ(desktop.messages().back().buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(g->Text1.text(), "");
    EXPECT_EQ(g->Label1.caption(), "1");
    g->kilép_click();
    EXPECT_EQ(temp.readFile("ktippek.inf"), testsupport::linesBytes({"7 10TELJ teljes kulcs"}));
    EXPECT_FALSE(g->isVisible());
}

TEST_F(GyariTest, SortedByTypeAndWrittenBackSorted) {
    // Plain character order puts the blank line first, then the digits, then "a". The line of
    // blanks is kept and counted as well, hence the "4" in Label1.
    catalogue({"a 12ABCD tízes", "7 08TELJ hetes", "1 35XXXX egyes", "   "});
    auto g = open();
    EXPECT_EQ(g->List1.items(),
              QStringList({"   ", "1 35XXXX egyes", "7 08TELJ hetes", "a 12ABCD tízes"}));
    EXPECT_EQ(g->Label1.caption(), "4");
    g->kilép_click();
    EXPECT_EQ(
        temp.readFile("ktippek.inf"),
        testsupport::linesBytes({"   ", "1 35XXXX egyes", "7 08TELJ hetes", "a 12ABCD tízes"}));
}

TEST_F(GyariTest, KilepWritesBackEveryByteOfAnUnchangedCatalogue) {
    // Some of these bytes have no character in the code page, so reading and writing must carry
    // them through unchanged. The two lines are already in sorted order, so sorting cannot alter
    // the file either.
    const QByteArray bytes = "1 05AAAA \x81\x83\x88\x90\x98 \xF5\xFB\r\n2 05BBBB kett\xF5\r\n";
    temp.writeFile("ktippek.inf", bytes);
    auto g = open();
    g->kilép_click();
    EXPECT_EQ(temp.readFile("ktippek.inf"), bytes);
}

TEST_F(GyariTest, DeletingAsksFirst) {
    catalogue({"1 05AAAA egy", "2 05BBBB kettő"});
    auto g = open();
    // With no line selected there is no question to answer, only the error message.
    g->Command3D2_Click();
    ASSERT_EQ(desktop.messages().size(), 1U);
    EXPECT_EQ(desktop.messages()[0].text, "Nincs listasor kiválasztva ");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);

    g->List1.setListIndex(1);
    g->List1_Click();
    EXPECT_EQ(g->Text1.text(), "2 05BBBB kettő");
    desktop.answerMessage(MsgResult::Cancel);
    g->Command3D2_Click();
    EXPECT_EQ(g->List1.count(), 2);
    desktop.answerMessage(MsgResult::Ok);
    g->Command3D2_Click();
    EXPECT_EQ(desktop.messages().back().text,
              "Biztos, hogy törölni akarja a kiválasztott kulcsleírást ?");
    EXPECT_EQ(g->List1.items(), QStringList({"1 05AAAA egy"}));
    // The selection is dropped after a deletion, so another click on the button cannot take a
    // neighbouring line.
    EXPECT_EQ(g->List1.listIndex(), -1);
    EXPECT_EQ(g->Label1.caption(), "1");
}

TEST_F(GyariTest, TheNumberCountItems) {
    // The first character is the type, where "a" counts as 10 and gives the part after the
    // underscore; the third and fourth characters give the number in front; the text from the
    // fifth on is appended. So "a 07WXYZ" becomes "07_10WXYZ".
    EXPECT_EQ(numberCountItem("a 07WXYZ szöveg"), "07_10WXYZ szöveg");
    // Only the small "a" means 10; a capital one falls to 00.
    EXPECT_EQ(numberCountItem("A 07WXYZ"), "07_00WXYZ");
    // A blank on either side of a single digit is accepted, so " 7" and "7 " both read as 07,
    // while "ab" below reads as 00.
    EXPECT_EQ(numberCountItem("3x 7WXYZ"), "07_03WXYZ");
    EXPECT_EQ(numberCountItem("3x7 WXYZ"), "07_03WXYZ");
    EXPECT_EQ(numberCountItem("3xabWXYZ"), "00_03WXYZ");
    // A line too short to hold the number is no error: the missing part reads as 00 and the rest
    // stays empty.
    EXPECT_EQ(numberCountItem("9"), "00_09");
}

TEST_F(GyariTest, SecondViewSelectsTheLineItWasBuiltFrom) {
    catalogue({"9 07ABCD első", "a 07ABCD második", "a 07ABCE harmadik", "a 07ABCE negyedik"});
    auto g = open();
    g->Option1_Click(1);
    // isVisibleTo asks whether the list would show if the window did, so the test needs no show().
    EXPECT_FALSE(g->List1.isVisibleTo(g.get()));
    EXPECT_TRUE(g->List2.isVisibleTo(g.get()));
    EXPECT_EQ(g->List2.items(), QStringList({"07_09ABCD első", "07_10ABCD második",
                                             "07_10ABCE harmadik", "07_10ABCE negyedik"}));
    // Adding and deleting work on the first view only, so their buttons are off until it comes
    // back.
    EXPECT_FALSE(g->Command3D2.isEnabled());
    EXPECT_FALSE(g->Command3D3.isEnabled());

    // Same first 8 characters as the line before it: still its own line.
    g->List2.setListIndex(3);
    g->List2_Click();
    EXPECT_EQ(g->Text1.text(), "a 07ABCE negyedik");
    EXPECT_EQ(g->List1.item(g->List1.listIndex()), "a 07ABCE negyedik");

    g->Option1_Click(0);
    EXPECT_TRUE(g->List1.isVisibleTo(g.get()));
    EXPECT_TRUE(g->Command3D2.isEnabled());
    EXPECT_TRUE(g->Command3D3.isEnabled());
    EXPECT_EQ(g->List1.count(), 4);
}

TEST_F(GyariTest, EmptyCatalogueInTheSecondView) {
    // A file of no bytes opens like a missing one: no lines and a blank count.
    temp.writeFile("ktippek.inf", "");
    auto g = open();
    EXPECT_EQ(g->Label1.caption(), "");
    g->Option1_Click(1);
    EXPECT_EQ(g->List2.count(), 0);
}

TEST_F(GyariTest, ClosingWithoutKilepKeepsTheFile) {
    catalogue({"1 05AAAA egy"});
    {
        auto g = open();
        g->Text1.setText("2 05BBBB kettő");
        desktop.answerMessage(MsgResult::Ok);
        g->Command3D3_Click();
        // Closing by other means than kilép_click drops the added line. The block also destroys
        // the window, so the file is read after everything the destructor may do.
        g->close();
    }
    EXPECT_EQ(temp.readFile("ktippek.inf"), testsupport::linesBytes({"1 05AAAA egy"}));
    EXPECT_EQ(open()->List1.items(), QStringList({"1 05AAAA egy"}));
}

TEST_F(GyariTest, KilepThatCannotWriteSaysSoAndStays) {
    auto g = open();
    // A folder under the file's name makes the write fail. Made before open(), it would test the
    // failed read instead.
    QDir(temp.path()).mkdir("ktippek.inf");  // in the way after the opening
    g->show();
    g->Text1.setText("1 05AAAA egy");
    desktop.answerMessage(MsgResult::Ok);
    g->Command3D3_Click();
    g->kilép_click();
    EXPECT_EQ(desktop.messages().back().text, "A ktippek.inf nem írható !");
    EXPECT_EQ(desktop.messages().back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages().back().title, "Kesmar-Soft/2010");
    // The window stays open with its line, since closing now would lose what was entered.
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->List1.count(), 1);
}

TEST_F(GyariTest, KilepOnAFullDiskKeepsTheCatalogueAndStays) {
    catalogue({"1 05AAAA egy", "2 05BBBB kettő"});
    const QByteArray old = temp.readFile("ktippek.inf");
    auto g = open();
    g->show();
    const testsupport::ChildRun run = testsupport::runWithFileSizeLimit([&] {
        g->kilép_click();
        // The outcome travels back as one string, the message texts and then the window's state,
        // and is compared through run.report.
        return (desktop.messageTexts().join(u'|') + (g->isVisible() ? "|shown" : "|hidden"))
            .toStdString();
    });
    ASSERT_TRUE(run.finished) << run.failure;
    EXPECT_EQ(QString::fromStdString(run.report), "A ktippek.inf nem írható !|shown");
    EXPECT_EQ(temp.readFile("ktippek.inf"), old);
}

// Only a missing file is an empty catalogue: one that cannot be read is said at the opening
// and never written over, not even once it could be.
TEST_F(GyariTest, AnUnreadableCatalogueIsSaidAndLeftAlone) {
    QDir(temp.path()).mkdir("ktippek.inf");
    auto g = open();
    ASSERT_EQ(desktop.messages().size(), 1U);
    EXPECT_EQ(desktop.messages()[0].text, "A ktippek.inf nem olvasható !");
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    EXPECT_EQ(g->List1.count(), 0);
    EXPECT_EQ(g->Label1.caption(), "");

    g->show();
    g->Text1.setText("1 05AAAA egy");
    g->Command3D3_Click();
    // The file turns readable, with other content, before kilép_click. Its bytes must still
    // survive: the window remembers the failed read and does not look again, since its empty list
    // would wipe out the old line.
    QDir(temp.path()).rmdir("ktippek.inf");
    catalogue({"9 07ABCD a régi sor"});
    const QByteArray old = temp.readFile("ktippek.inf");
    g->kilép_click();
    EXPECT_EQ(temp.readFile("ktippek.inf"), old);
    EXPECT_EQ(desktop.messageTexts().back(), "A ktippek.inf nem olvasható !");
    // Unlike after a failed write, the window closes here, as it holds nothing that may be saved.
    EXPECT_FALSE(g->isVisible());

    // Read again, the catalogue is whole.
    EXPECT_EQ(open()->List1.items(), QStringList({"9 07ABCD a régi sor"}));
}

// A huge file by that name is refused unread, and "Kilép" leaves it as it is.
TEST_F(GyariTest, AHugeCatalogueIsRefusedUnreadAndLeftAlone) {
    const QString path = temp.path("ktippek.inf");
    ASSERT_TRUE(testsupport::makeHugeFile(path));
    // Declared outside the lambda so that the window outlives the memory measurement.
    std::unique_ptr<gyari> g;
    const double peak = testsupport::peakMegabytesDuring([&] { g = open(); });
    EXPECT_LT(peak, testsupport::kHugeFileMegabytes);
    ASSERT_EQ(desktop.messages().size(), 1U);
    EXPECT_EQ(desktop.messages()[0].text, platform::tooLargeMessage(path));
    EXPECT_EQ(desktop.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    EXPECT_EQ(g->List1.count(), 0);
    g->show();
    g->kilép_click();
    // The size alone is compared, 2^30 = 1073741824 bytes, to avoid reading the file into memory.
    EXPECT_EQ(QFileInfo(path).size(), qint64{1} << 30);
}

TEST_F(GyariTest, OpenedModallyFromTheMainWindow) {
    catalogue({"1 05AAAA egy"});
    Tomvik app(temp.folder(), desktop);
    int shown = 0;
    desktop.onShowModal = [&](QWidget& window) {
        auto* g = dynamic_cast<gyari*>(&window);
        // A failed ASSERT leaves only this lambda, not the test; shown then stays 0 and the check
        // after the click fails too.
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->List1.items(), QStringList({"1 05AAAA egy"}));
        ++shown;
    };
    app.main().Command3D1_Click();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tomvik

namespace tomvik {
namespace {

TEST(ShippedCatalogue, EveryLineReadsInBothViews) {
    const Catalogue shipped = loadCatalogue(QStringLiteral(TOMVIK_ASSETS "/ktippek.inf"));
    ASSERT_TRUE(shipped.counted);
    ASSERT_GE(shipped.lines.size(), 5);
    for (const QString& line : shipped.lines) {
        // These are the types numberCountItem can turn into a number. A line of blanks, which the
        // window would accept, fails here.
        EXPECT_TRUE(line.at(0).isDigit() || line.at(0) == QLatin1Char('a')) << line.toStdString();
        // A leading "00" is what an unreadable number gives, as in "3xabWXYZ".
        EXPECT_NE(numberCountItem(line).left(2), "00") << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('?'))) << "a character outside the code page";
    }
}

}  // namespace
}  // namespace tomvik
