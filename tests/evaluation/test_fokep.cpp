/*
 * Drives the main window through its event handlers, as a user would, and checks the lists, labels
 * and messages that result. Each test fills a temporary program folder first, because load builds
 * the window and Form_Load reads the archive and key files at that moment; files written later are
 * seen only by handlers that open them again. ScriptedDesktop stands in for message boxes and file
 * dialogs: answers are queued before the click, and messages and dialog calls pile up over the
 * whole test. The last tests cover files too large to read and the lock that allows one running
 * copy per folder.
 */
#include "evaluation/druvan.h"
#include "evaluation/fokep.h"

#include "common/nyeroszam.h"
#include "controls/twips.h"
#include "platform/core/userfile.h"
#include "tests/evaluation/fixtures.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/hugefile.h"
#include "tests/support/scripteddesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>

#include <gtest/gtest.h>

using druvan::FOKEP;
using druvantest::week;
using platform::MsgIcon;

namespace {

const QString kSeven = "01 02 03 04 05 06 07 ";

// The weeks differ in their serial alone. The machine draw 1 to 7 equals kSeven, and the hand draw
// 8 to 14 shares no number with it.
QStringList twelveWeeks() {
    QStringList weeks;
    for (int w = 1; w <= 12; ++w) {
        weeks.append(week(w, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}));
    }
    return weeks;
}

// Opens with ReadWrite because setFileTime needs an open file and WriteOnly would empty it. A
// failed assertion here returns from this helper only, so the calling test carries on.
void setDate(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Members are destroyed in reverse order, so the window goes before the desktop and folder it was
// given. Keep window declared after both.
class Fokep : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void writeArchive(const QStringList& weeks) { folder.writeLines("orbex.arh", weeks, true); }

    // A second call replaces the window, so references from an earlier load are dangling
    // afterwards. The result of Form_Load is kept in loaded, because tests of a refused start need
    // it while the others use the window directly.
    FOKEP& load() {
        window = std::make_unique<FOKEP>(folder.folder(), desktop);
        loaded = window->Form_Load();
        return *window;
    }

    QStringList messages() const { return desktop.messageTexts(); }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<FOKEP> window;
    bool loaded = false;
};

QStringList items(const controls::ListBox& list) {
    return list.items();
}

}  // namespace

TEST_F(Fokep, StartUpListsKeyFilesAndShowsTheArchive) {
    writeArchive(twelveWeeks());
    folder.writeLines("Kulcs_B.txt", {kSeven, "01 02 03 04 05 06 "});
    folder.writeLines("a_kulcs.txt", {kSeven});
    folder.writeLines("hatos.txt", {"01 02 03 04 05 06 "});
    folder.writeLines("zagyva.txt", {"ez nem kulcs, hanem szöveg"});
    folder.writeLines("ORBEX4.TXT", {kSeven});
    const QString longName = QString(36, 'h') + ".txt";
    folder.writeLines(longName, {kSeven});

    FOKEP& w = load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(w.caption(), "  7-s LOTTÓ kiértékelés - összesen ");
    // Three of the six files qualify: hatos.txt has six numbers, zagyva.txt is plain text, and
    // ORBEX4.TXT is excluded by its name despite a valid line.
    ASSERT_EQ(w.List4.count(), 3);
    EXPECT_TRUE(w.List4.item(0).startsWith("a_kulcs.txt "));
    EXPECT_TRUE(w.List4.item(1).startsWith("hhhh"));
    EXPECT_TRUE(w.List4.item(2).startsWith("kulcs_b.txt "));
    // nevsor keeps the names as they are on disk, uncut and in their own case, in the same order
    // as the rows. Rows are sorted without regard to case, so Kulcs_B.txt comes last.
    EXPECT_EQ(w.nevsor(), (QStringList{"a_kulcs.txt", longName, "Kulcs_B.txt"}));
    // The long name is cut to fit the name column, its end marked.
    const QString column = druvan::nameColumn(w.List4.item(1));
    EXPECT_TRUE(column.endsWith(".."));
    // The width is measured in pixels and converted to twips; the extra 1.0 allows for rounding in
    // that conversion.
    EXPECT_LE(QFontMetrics(w.font()).horizontalAdvance(column) * controls::twipsPerPixel(),
              druvan::kNameColumnTwips + 1.0);
    const QString date = druvan::itemDate(QFileInfo(folder.path("a_kulcs.txt")).lastModified());
    EXPECT_TRUE(w.List4.item(0).endsWith("\t" + date));

    EXPECT_EQ(w.Text2.text(), " 12");
    EXPECT_EQ(w.Text3.text(), " 12");
    EXPECT_EQ(w.Text1.text(), "4");
    EXPECT_EQ(w.utolsosorszam(), 12);
    // The list starts in name order, so the button for that order is disabled and the one for date
    // order is enabled.
    EXPECT_FALSE(w.Command3D4.isEnabled());
    EXPECT_TRUE(w.Command3D5.isEnabled());
    common::nyeroszam* nyero = w.nyeroszam();
    ASSERT_NE(nyero, nullptr);
    EXPECT_EQ(nyero->caption(), "  Nyerőszámok");
    EXPECT_EQ(nyero->List5.count(), 12);
    EXPECT_EQ(nyero->List5.item(0), twelveWeeks().at(0));
    // The list opens scrolled down, with row 7, the eighth week, on top, so that the latest weeks
    // are in view.
    EXPECT_EQ(nyero->List5.topIndex(), 7);
    EXPECT_FALSE(nyero->isVisible());
    EXPECT_TRUE(nyero->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_TRUE(messages().isEmpty());

    w.Form_DblClick();
    EXPECT_TRUE(nyero->isVisible());
}

// Whatever the name, every row's tab reaches the same stop of the list's text layout, and the
// date ends inside the list beside its scroll bar.
TEST_F(Fokep, DatesStandInOneColumn) {
    writeArchive(twelveWeeks());
    const char letters[] = "wmia0xq_do";
    // Mixes wide and narrow letters with lengths from 15 to 40 characters, so that some names are
    // padded and others cut. The count of 40 also forces the scroll bar, which narrows the space
    // left for the date.
    for (int k = 0; k < 40; ++k) {
        folder.writeLines(
            QString(10 + k % 25, QChar(letters[k % 10])) + QString::number(k) + ".txt", {kSeven});
    }
    FOKEP& w = load();
    w.show();
    // The window has to be shown and its events processed first; until then the scroll bar and
    // viewport don't have their final size.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.List4.count(), 40);
    ASSERT_TRUE(w.List4.verticalScrollBar()->isVisible());
    QList<qreal> dateStarts;
    for (const QString& item : w.List4.items()) {
        // Lays the row out as text in the list's own font and takes the x position just behind the
        // tab, which is where the date begins.
        QTextLayout layout(item, w.List4.font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qsizetype tab = item.indexOf(u'\t');
        dateStarts.append(line.cursorToX(static_cast<int>(tab + 1)));
        // The 6 pixels allow for the margin between the viewport's edge and the text.
        EXPECT_LE(line.naturalTextWidth() + 6, w.List4.viewport()->width()) << item.toStdString();
    }
    // Compares positions exactly: a name that ran past the tab stop would push its date to the
    // next one and lower the count.
    EXPECT_EQ(std::count(dateStarts.begin(), dateStarts.end(), dateStarts.first()), 40)
        << dateStarts.first() << " " << *std::max_element(dateStarts.begin(), dateStarts.end());
}

// The winning-numbers window is wide enough for whole archive lines, in whatever font.
TEST_F(Fokep, WinningNumbersShowWholeArchiveLines) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    common::nyeroszam* nyero = w.nyeroszam();
    ASSERT_NE(nyero, nullptr);
    nyero->show();
    QCoreApplication::processEvents();
    // The scroll bar must be there, because it takes width from the viewport; without it the check
    // below would pass too easily.
    ASSERT_TRUE(nyero->List5.verticalScrollBar()->isVisible());
    const int text = nyero->List5.fontMetrics().horizontalAdvance(nyero->List5.item(0));
    // The item's text starts a few pixels in from the viewport's edges.
    EXPECT_GE(nyero->List5.viewport()->width(), text + 6);
}

// Sends the four events of a real double click: press, release, double click, release. The target
// is the child under the point, or the window itself where there is none, with the position mapped
// to the target's coordinates. sendEvent delivers at once, so the effect can be checked right
// after the call.
void doubleClick(QWidget& window, const QPoint& at) {
    QWidget* target = window.childAt(at) != nullptr ? window.childAt(at) : &window;
    const QPointF local(target->mapFrom(&window, at));
    const QPointF global(window.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QApplication::sendEvent(target, &twice);
    QApplication::sendEvent(target, &release);
}

// The boxes the user types the range into look like boxes one types into, not disabled ones.
TEST_F(Fokep, TheRangeBoxesAreDrawnEditable) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    // The boxes must use the application's normal input colour and also differ from the form's
    // background, which is what would make them look disabled.
    const QColor white = QApplication::palette().color(QPalette::Base);
    for (const controls::TextBox* box : {&w.Text1, &w.Text3, &w.Text2}) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Base), white);
        EXPECT_NE(box->palette().color(QPalette::Active, QPalette::Base), w.backColor());
    }
}

// The frame drawn around the range boxes is a shape: inside it is still the background.
TEST_F(Fokep, DoubleClickInsideTheShapeShowsTheWinningNumbers) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    w.show();
    const QPoint inside(controls::twips(9500), controls::twips(5340));
    // Makes sure the point lies within the frame; otherwise the double click would only test open
    // background.
    ASSERT_TRUE(w.Shape1.geometry().contains(inside));
    // The label comes first: a double click on it must leave the window hidden, and once the
    // second click has shown it, this could no longer be checked.
    doubleClick(w.Label9, QPoint(2, 2));
    EXPECT_FALSE(w.nyeroszam()->isVisible());
    doubleClick(w, inside);
    EXPECT_TRUE(w.nyeroszam()->isVisible());
}

TEST_F(Fokep, ArchiveEndsAtItsLastWeek) {
    // An editor's last line end, and the end-of-file mark that Windows programs write.
    for (const QByteArray& tail :
         {QByteArray("\r\n"), QByteArray("\x1A"), QByteArray("\r\n\x1A")}) {
        folder.writeFile("orbex.arh",
                         testsupport::linesBytes(twelveWeeks().mid(0, 2), true) + tail);
        FOKEP& w = load();
        ASSERT_TRUE(loaded);
        // None of the three endings may count as a third week. An extra record would change the
        // last serial in the boxes or add a row to List5.
        EXPECT_EQ(w.Text2.text(), " 2");
        EXPECT_EQ(w.Text3.text(), " 2");
        EXPECT_EQ(w.nyeroszam()->List5.count(), 2);
    }
}

TEST_F(Fokep, MissingArchiveEndsTheProgram) {
    // No archive has been written, so Form_Load reports failure after one message and asks the
    // desktop to end the program.
    load();
    EXPECT_FALSE(loaded);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Nincs meg a HETES LOTTÓ állomány !");
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    EXPECT_TRUE(desktop.endCalled());
}

TEST_F(Fokep, SecondCopyIsRefused) {
    writeArchive(twelveWeeks());
    QTemporaryDir locks;
    // Both copies use the same lock folder, and first stays alive to the end of the test, so its
    // lock is still held when second starts.
    druvan::Druvan first(folder.folder(), desktop, "druvan", locks.path());
    ASSERT_TRUE(first.start());
    ASSERT_NE(first.fokep(), nullptr);
    druvan::Druvan second(folder.folder(), desktop, "druvan", locks.path());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.fokep(), nullptr);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "druvan márt fut ! ");
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(desktop.messages()[0].title.has_value());
    EXPECT_TRUE(desktop.endCalled());
}

// Two files of one date whose items sort one way and whose names the other: every row, in
// both orders and after a deletion, chooses the file it shows.
TEST_F(Fokep, EveryRowChoosesTheFileItShows) {
    writeArchive(twelveWeeks());
    // The names have 28 and 33 characters and share their first 28, so the longer one has to be
    // cut while the shorter one is its beginning. With equal dates, the order of these two rests
    // on the text alone.
    const QString p = QString(24, 'k');
    const QStringList names = {p + ".txt", p + ".txtz.txt", "masik.txt", "regi.txt"};
    const QDateTime day(QDate(2010, 5, 1), QTime(10, 0));
    for (const QString& name : names) {
        folder.writeLines(name, {kSeven});
        setDate(folder.path(name), day);
    }
    setDate(folder.path("regi.txt"), QDateTime(QDate(2001, 1, 1), QTime(10, 0)));

    FOKEP& w = load();
    // Selects each row in turn and reads the chosen path back from Label8. The name shown may be
    // cut, so its dots are removed and the rest must be the start of the chosen file's lower-case
    // name.
    const auto expectRowsChooseTheirFiles = [&w, this] {
        for (int i = 0; i < w.List4.count(); ++i) {
            w.List4.setListIndex(i);
            w.List4_Click();
            const QString chosen = QFileInfo(w.Label8.caption()).fileName();
            EXPECT_EQ(w.Label8.caption(), folder.path() + "/" + chosen);
            QString shown = druvan::nameColumn(w.List4.item(i)).trimmed();
            if (shown.endsWith("..")) {
                shown.chop(2);
            }
            EXPECT_TRUE(chosen.toLower().startsWith(shown)) << chosen.toStdString();
        }
    };
    ASSERT_EQ(w.List4.count(), 4);
    expectRowsChooseTheirFiles();
    w.Command3D5_Click();
    // regi.txt is dated 2001 and the others 2010, so the oldest file leads in date order.
    EXPECT_TRUE(w.List4.item(0).startsWith("regi.txt"));
    expectRowsChooseTheirFiles();
    // Goes back to name order, the only one in which rows can be deleted. Switching to date order
    // afterwards shows that the deletion reached that list too.
    w.Command3D4_Click();
    w.List4.setSelected(0, true);
    w.List4.setSelected(2, true);
    w.List4_KeyUp(Qt::Key_Delete);
    EXPECT_EQ(w.List4.count(), 2);
    w.Command3D5_Click();
    expectRowsChooseTheirFiles();
}

TEST_F(Fokep, DeletingFromTheList) {
    writeArchive(twelveWeeks());
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        folder.writeLines(name, {kSeven});
    }
    FOKEP& w = load();
    const QStringList before = items(w.List4);

    // With nothing selected the key has no effect and gives no message; the count of one message
    // further down covers this as well.
    w.List4.setListIndex(-1);
    w.List4_KeyUp(Qt::Key_Delete);  // nothing selected
    EXPECT_EQ(items(w.List4), before);

    // In date order a deletion is refused with a message and the list stays as it is.
    w.Command3D5_Click();
    w.List4.setSelected(1, true);
    w.List4_KeyUp(Qt::Key_Delete);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Csak NÉV szerinti rendezettségnél törölhet !");
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2011");
    EXPECT_EQ(w.List4.count(), 4);

    w.Command3D4_Click();
    EXPECT_EQ(items(w.List4), before);
    w.List4.setListIndex(0);
    w.List4_Click();
    // Rows 0 and 2 are a.txt and c.txt. Removing row 0 first moves the rest up, so a deletion that
    // went on with the old index 2 would hit d.txt and leave b and c.
    w.List4.setSelected(0, true);
    w.List4.setSelected(2, true);
    w.List4_KeyUp(Qt::Key_A);  // other keys do nothing
    EXPECT_EQ(w.List4.count(), 4);
    w.List4_KeyUp(Qt::Key_Delete);
    EXPECT_EQ(w.nevsor(), (QStringList{"b.txt", "d.txt"}));
    EXPECT_EQ(w.datumsor(), (QStringList{"b.txt", "d.txt"}));
    // The chosen file a.txt was among the deleted rows, so its path is cleared from Label8 and
    // can't be evaluated by accident.
    EXPECT_EQ(w.Label8.caption(), "");
    EXPECT_EQ(w.List4.listIndex(), 0);
    EXPECT_TRUE(QFile::exists(folder.path("a.txt")));  // the files stay on disk
}

TEST_F(Fokep, KezdesFromTheList) {
    writeArchive({week(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 20, 21, 22}),
                  week(2, {8, 9, 10, 11, 12, 15, 16}, {15, 16, 17, 18, 19, 20, 21})});
    folder.writeLines("kulcs.txt", {"01 02 03 04 05 30 31 ", "15 16 17 18 19 20 21 "});
    folder.writeLines("rossz.txt", {kSeven, "01 02 03 04 05 06 "});
    FOKEP& w = load();
    ASSERT_EQ(w.List4.count(), 2);

    // Text2 still shows 2 from loading, so the run covers both weeks. The minimum 9 is above the
    // seven possible hits and is brought down to 7.
    w.Text3.setText("1");
    w.Text1.setText("9");
    w.List4.setListIndex(0);
    // A double click both chooses the file and starts the evaluation.
    w.List4_DblClick();
    EXPECT_EQ(w.Label8.caption(), folder.path("kulcs.txt"));
    EXPECT_EQ(w.Text1.text(), "7");
    EXPECT_EQ(w.Text3.text(), " 2");
    ASSERT_EQ(w.List3.count(), 1);
    EXPECT_EQ(w.List3.item(0), " 2 ****7   2");
    ASSERT_EQ(w.List2.count(), 8);
    // Three results are zero: the first key line against both draws of week 2, and the second key
    // line against the machine draw of week 1.
    EXPECT_EQ(w.List2.item(0), "0  3");
    EXPECT_EQ(w.Label1.caption(), " 2");
    EXPECT_EQ(w.List1.items(), (QStringList{"01 02 03 04 05 30 31   ", "15 16 17 18 19 20 21   "}));
    EXPECT_EQ(w.List8.items(), (QStringList{" 01 02 03 04 05 15 16 17 18 19 20 21 30 31"}));
    // 01 to 05, 30, 31 and 15 to 21 are 14 different numbers. Label10 stays empty because it shows
    // the drawn numbers of a single week only.
    EXPECT_EQ(w.Label11.caption(), "14");
    EXPECT_EQ(w.Label10.caption(), "");
    EXPECT_FALSE(desktop.isBusy());

    // The bad key: the first week's entries of the lines before the bad one, then the message.
    w.Text1.setText("4");
    // The run before left week 2 in Text3, so the first week has to be set again.
    w.Text3.setText("1");
    w.List4.setListIndex(1);
    w.List4_Click();
    // Choosing another key clears the results of the previous one, so old entries don't stand
    // beside the new file name.
    EXPECT_EQ(w.List3.count(), 0);
    EXPECT_EQ(w.List2.count(), 0);
    w.Command3D1_Click();
    EXPECT_EQ(messages(), QStringList{"Hibás kulcsformátum !"});
    // kSeven scores 7 and 4 in week 1, which makes two entries. The tally in List2 stays empty
    // after a format error.
    EXPECT_EQ(w.List3.count(), 2);
    EXPECT_EQ(w.List2.count(), 0);
    EXPECT_EQ(w.Text3.text(), " 1");

    // No key chosen.
    w.Label8.setCaption("");
    w.Command3D1_Click();
    EXPECT_EQ(messages().last(), "Hibás kulcs kijelölés !");
    EXPECT_EQ(desktop.messages().back().title, "Kesmar-Soft/2010");
    EXPECT_EQ(desktop.messages().back().icon, MsgIcon::Critical);

    // Emptied boxes run the whole archive with minimum 4.
    w.List4.setListIndex(0);
    w.List4_Click();
    w.Text1_DblClick();
    w.Text2_DblClick();
    w.Text3_DblClick();
    EXPECT_EQ(w.Text1.text(), "");
    w.Command3D1_Click();
    EXPECT_EQ(w.Text1.text(), "4");
    EXPECT_EQ(w.Text2.text(), "2");
    EXPECT_EQ(w.Text3.text(), " 2");
    // Week 1 gives entries with 5 and 4 hits and week 2 one with 7, so three in all.
    EXPECT_EQ(w.List3.count(), 3);
}

TEST_F(Fokep, KeyChoiceThroughTheDialog) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    QTemporaryDir other;
    const QString path = other.filePath("sajat.txt");
    druvantest::writeLines(path, {"01 02 03 ", "04 05 06 07 08 ", "09 ", "", "10 "});
    // filenev.txt holds the remembered path, from which the dialog takes its starting folder and
    // preset file name.
    folder.writeLines("filenev.txt", {other.filePath("utolso.txt")});

    desktop.answerOpen(path);
    w.Command3D3_Click();
    const auto dialogs = desktop.calls(testsupport::ScriptedDesktop::Kind::OpenDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].dialog.initialDir, other.path() + "/");
    EXPECT_EQ(dialogs[0].dialog.fileName, "utolso.txt");
    EXPECT_EQ(dialogs[0].dialog.filter, "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    EXPECT_EQ(dialogs[0].dialog.filterIndex, 1);
    EXPECT_EQ(dialogs[0].dialog.defaultExt, "txt");
    EXPECT_EQ(w.Label8.caption(), path);
    // Loading stops at the empty line, so "10 " isn't shown and Label2 says 3.
    EXPECT_EQ(w.List1.items(), (QStringList{"01 02 03 ", "04 05 06 07 08 ", "09 "}));
    EXPECT_EQ(w.Label2.caption(), " 3");
    w.List1.setListIndex(1);
    w.List1_Click();
    // Row 1 is the second line: Label2 counts from 1 while the list index counts from 0.
    EXPECT_EQ(w.Label2.caption(), "2");

    // With any length ticked the chosen key is evaluated; the run skips the empty line that
    // ended the loading.
    w.Check1.setValue(1);
    w.Text3.setText("1");
    w.Command3D1_Click();
    // The evaluation reads the file itself, past the empty line, and so finds four lines where the
    // list shows three.
    EXPECT_EQ(w.Label1.caption(), " 4");

    // A remembered name without a folder: the program folder, that name.
    folder.writeLines("filenev.txt", {"csak_nev.txt"});
    desktop.answerOpen(std::nullopt);
    w.Command3D3_Click();
    const auto again = desktop.calls(testsupport::ScriptedDesktop::Kind::OpenDialog);
    // The desktop records calls from the start of the test, so the second dialog is at index 1 and
    // the two below are at 2 and 3.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].dialog.initialDir, folder.path());
    EXPECT_EQ(again[1].dialog.fileName, "csak_nev.txt");
    EXPECT_EQ(w.Label8.caption(), "");  // cancelled
    w.Command3D1_Click();
    EXPECT_EQ(messages().last(), "Hibás kulcs kijelölés !");

    // Without a remembered path the dialog keeps its previous file: a cancelled preset, and a
    // file chosen elsewhere, which it then opens beside.
    folder.remove("filenev.txt");
    desktop.answerOpen(path);
    w.Command3D3_Click();
    desktop.answerOpen(std::nullopt);
    w.Command3D3_Click();
    const auto later = desktop.calls(testsupport::ScriptedDesktop::Kind::OpenDialog);
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[2].dialog.fileName, "csak_nev.txt");
    EXPECT_EQ(later[3].dialog.initialDir, other.path() + "/");
    EXPECT_EQ(later[3].dialog.fileName, "sajat.txt");
}

// A path remembered on Windows stands for its file name in the user's folder, in any case.
TEST_F(Fokep, APathFromWindowsOpensInTheUsersFolder) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    folder.writeLines("kulcs1.txt", {kSeven});
    folder.writeLines("filenev.txt", {"C:\\LOTTO\\KULCS1.TXT"});
    desktop.answerOpen(std::nullopt);
    // kulcs1.txt exists in the folder, so the dialog gets the spelling on disk.
    w.Command3D3_Click();
    folder.writeLines("filenev.txt", {"C:\\LOTTO\\MASIK.TXT"});
    desktop.answerOpen(std::nullopt);
    // No file matches MASIK.TXT in any case, so the name is passed on as it was remembered, only
    // without its Windows folder.
    w.Command3D3_Click();
    const auto dialogs = desktop.calls(testsupport::ScriptedDesktop::Kind::OpenDialog);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].dialog.initialDir, folder.path());
    EXPECT_EQ(dialogs[0].dialog.fileName, "kulcs1.txt");
    EXPECT_EQ(dialogs[1].dialog.initialDir, folder.path());
    EXPECT_EQ(dialogs[1].dialog.fileName, "MASIK.TXT");
}

TEST_F(Fokep, LongKeyThroughTheDialog) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    QStringList lines;
    for (int i = 0; i < 40000; ++i) {
        lines.append(kSeven);
    }
    // The list stops at 32736 rows, while Label2 still gives all 40000 lines and a single message
    // tells the user about the limit.
    folder.writeLines("hosszu.dat", lines);
    desktop.answerOpen(folder.path("hosszu.dat"));
    w.Command3D3_Click();
    EXPECT_EQ(w.List1.count(), 32736);
    EXPECT_EQ(w.Label2.caption(), " 40000");
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Maximum 32736 sorú kulcs jeleníthető meg!");
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    EXPECT_FALSE(desktop.isBusy());
}

TEST_F(Fokep, OsszesRanksTheListedFiles) {
    // Both weeks have the same draws, so the results don't depend on which one is evaluated.
    writeArchive({week(1, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}),
                  week(2, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14})});
    // best 6 twice, best 5 once, best 6 ten times, nothing at all.
    folder.writeLines("a_hat2.txt", {"01 02 03 04 05 06 30 ", "08 09 10 11 12 13 30 "});
    folder.writeLines("b_ot1.txt", {"01 02 03 04 05 30 31 ", "30 31 32 33 34 35 29 "});
    QStringList ten;
    for (int i = 0; i < 10; ++i) {
        ten.append("01 02 03 04 05 06 30 ");
    }
    folder.writeLines("c_hat10.txt", ten);
    folder.writeLines("d_nulla.txt", {"29 30 31 32 33 34 35 "});
    FOKEP& w = load();
    ASSERT_EQ(w.List4.count(), 4);

    // Two weeks are refused before anything is evaluated, which leaves List1 empty.
    w.Text3.setText("1");
    w.Text2.setText("2");
    w.Command3D6_Click();
    EXPECT_EQ(messages(), QStringList{"Csak egy húzásra (tol = ig) indítható !"});
    EXPECT_EQ(w.List1.count(), 0);

    // An empty Text2 stands for the last week, here 2, so the range is one week and the run is
    // accepted.
    w.Text2.setText("");
    w.Text3.setText("2");
    w.Command3D6_Click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(w.Label10.caption(), " 01 02 03 04 05 06 07 *  08 09 10 11 12 13 14");
    const auto col = [&w](int i) { return druvan::nameColumn(w.List4.item(i)); };
    // Each row gives a file's best hit count and how often it was reached. In a_hat2.txt one line
    // hits six machine numbers and the other six hand numbers, hence 6 twice; the single line of
    // d_nulla.txt misses both draws, hence 0 twice.
    EXPECT_EQ(w.List1.items(), (QStringList{col(0) + "\t 6    2", col(1) + "\t 5    1",
                                            col(2) + "\t 6    10", col(3) + "\t 0    2"}));
    // Sorted upwards by best hit count, then by how often. The counts are right-aligned, so 2
    // comes before 10 even when the rows are compared as text.
    EXPECT_EQ(w.List7.items(), (QStringList{" 0     2\t" + col(3), " 5     1\t" + col(1),
                                            " 6     2\t" + col(0), " 6    10\t" + col(2)}));
    EXPECT_EQ(w.Label8.caption(), "");
    EXPECT_FALSE(desktop.isBusy());

    // List1 and List7 share their place.
    EXPECT_TRUE(w.List7.isHidden());
    w.List1_DblClick();
    EXPECT_TRUE(w.List1.isHidden());
    EXPECT_FALSE(w.List7.isHidden());
    w.List7_DblClick();
    EXPECT_FALSE(w.List1.isHidden());
    EXPECT_TRUE(w.List7.isHidden());

    // A listed file gone since start-up stops the run with a message; its path stays shown.
    QFile::remove(folder.path("b_ot1.txt"));
    w.Command3D6_Click();
    EXPECT_EQ(messages().last(), "Hibás kulcs kijelölés !");
    EXPECT_EQ(w.Label8.caption(), folder.path("b_ot1.txt"));
    // Only the row of a_hat2.txt, the file before the missing one, has been added when the run
    // stops.
    EXPECT_EQ(w.List1.count(), 1);

    // A file that gained a six-number line stops it with the format message.
    folder.writeLines("b_ot1.txt", {"01 02 03 04 05 06 "});
    // The tick lets Command3D1 read shorter lines, but this run still refuses the six-number line.
    w.Check1.setValue(1);
    w.Command3D6_Click();
    EXPECT_EQ(messages().last(), "Hibás kulcsformátum !");
}

TEST_F(Fokep, ListDoubleClickBeforeOsszesDoesNothing) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    w.List1_DblClick();
    EXPECT_FALSE(w.List1.isHidden());
    EXPECT_TRUE(w.List7.isHidden());
    // An empty list: only the week's numbers.
    w.Command3D6_Click();
    EXPECT_EQ(w.List1.count(), 0);
    EXPECT_EQ(w.List7.count(), 0);
    EXPECT_EQ(w.Label10.caption(), " 01 02 03 04 05 06 07 *  08 09 10 11 12 13 14");
}

// A file far beyond what its format holds is refused unread, naming it, and what was shown
// before stays.
TEST_F(Fokep, HugeArchiveIsRefusedAtStart) {
    ASSERT_TRUE(testsupport::makeHugeFile(folder.path("orbex.arh")));
    // Memory is measured around the whole start and must stay below the size of the file, which a
    // full read would exceed.
    const double peak = testsupport::peakMegabytesDuring([this] { load(); });
    EXPECT_LT(peak, testsupport::kHugeFileMegabytes);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, platform::tooLargeMessage(folder.path("orbex.arh")));
    EXPECT_EQ(desktop.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].title, "Kesmar-Soft/2010");
    EXPECT_TRUE(desktop.endCalled());
}

TEST_F(Fokep, HugeFilesAreRefusedWhileItRuns) {
    writeArchive(twelveWeeks());
    FOKEP& w = load();
    // Written after loading, so List4 stays empty; the file is chosen through the dialog to give
    // List1 some content that must survive the refusals.
    folder.writeLines("kicsi.txt", {kSeven});
    desktop.answerOpen(folder.path("kicsi.txt"));
    w.Command3D3_Click();
    const QString huge = folder.path("nagy.txt");
    ASSERT_TRUE(testsupport::makeHugeFile(huge));
    ASSERT_TRUE(testsupport::makeHugeFile(folder.path("filenev.txt")));

    // All refused reads happen inside one measurement, so the peak covers each of them. The
    // messages are compared afterwards in the order of the steps.
    const double peak = testsupport::peakMegabytesDuring([&] {
        // The remembered path, then the chosen key.
        desktop.answerOpen(huge);
        w.Command3D3_Click();
        // Both the remembered path and the new key have been refused by now, and the small key's
        // line and count are still shown.
        EXPECT_EQ(w.List1.items(), QStringList{kSeven});
        EXPECT_EQ(w.Label2.caption(), " 1");
        // "Kezdés" on the huge key, then "Kezdés" and "Összes" on a huge archive.
        w.Text3.setText("1");
        // Label8 isn't set here, yet the message names the huge file again: choosing it made it
        // the current key even though it couldn't be listed.
        w.Command3D1_Click();
        ASSERT_TRUE(testsupport::makeHugeFile(folder.path("orbex.arh")));
        w.Label8.setCaption(folder.path("kicsi.txt"));
        w.Command3D1_Click();
        // Both boxes are set to week 1 because Command3D6 checks for a single week first; with a
        // longer range it would stop there with another message.
        w.Text2.setText("1");
        w.Text3.setText("1");
        w.Command3D6_Click();
    });
    EXPECT_LT(peak, testsupport::kHugeFileMegabytes);
    const QString arh = folder.path("orbex.arh");
    EXPECT_EQ(messages(),
              (QStringList{platform::tooLargeMessage(folder.path("filenev.txt")),
                           platform::tooLargeMessage(huge), platform::tooLargeMessage(huge),
                           platform::tooLargeMessage(arh), platform::tooLargeMessage(arh)}));
    for (const auto& message : desktop.messages()) {
        EXPECT_EQ(message.icon, MsgIcon::Critical);
        EXPECT_EQ(message.title, "Kesmar-Soft/2010");
    }
    EXPECT_FALSE(desktop.isBusy());
}

// The lock lies in the user's folder: copies on two folders run side by side, a second copy on
// one folder is refused.
TEST_F(Fokep, OneCopyPerUserFolder) {
    writeArchive(twelveWeeks());
    testsupport::TempProgramFolder other;
    other.writeLines("orbex.arh", twelveWeeks(), true);
    // No lock folder is given, so the lock file goes into the program folder itself. first must
    // stay alive while the other copies start.
    druvan::Druvan first(folder.folder(), desktop, "druvan");
    ASSERT_TRUE(first.start());
    EXPECT_TRUE(QFileInfo::exists(folder.path("druvan.lock")));
    druvan::Druvan beside(other.folder(), desktop, "druvan");
    EXPECT_TRUE(beside.start());
    // The copies share one desktop, so an empty message list shows that neither start was refused;
    // the single message below then belongs to second.
    EXPECT_TRUE(desktop.messages().empty());
    druvan::Druvan second(folder.folder(), desktop, "druvan");
    EXPECT_FALSE(second.start());
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "druvan márt fut ! ");
}
