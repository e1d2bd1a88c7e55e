/*
 * Checks how skips are counted, a skip being the distance in serials from one draw of a number to
 * its next, first on the core functions and then through the window. computeSkips turns draw lines
 * into tables, and skipLine, serialLine, skipCountLines and numberLines turn the results into list
 * texts. The window tests write the same twelve draws to orbex.txt, so the figures worked out for
 * the core hold for the four lists too. The lists are empty until Command3D1_Click fills them, and
 * the L key saves a list to the next numbered file.
 */
#include "common/core/draws.h"
#include "controls/columns.h"
#include "orbex_fixture.h"
#include "statistics/views/core/kihagy.h"
#include "statistics/views/kihagy.h"
#include "tests/support/core/drawfiles.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <random>

namespace orbextest {
namespace {

using orbex::kihagy;
using testsupport::drawLine;
using Kind = testsupport::ScriptedDesktop::Kind;

// Twelve draws: 30 to 35 in every one, 05 in draws 3, 4 and 10, 01 in all the others.
QStringList twelveDraws() {
    QStringList draws;
    for (int k = 1; k <= 12; ++k) {
        const int first = (k == 3 || k == 4 || k == 10) ? 5 : 1;
        draws.append(drawLine(k, {first, 30, 31, 32, 33, 34, 35}));
    }
    return draws;
}

// Takes the place of the window's padding function and ignores the width, so the core texts can be
// checked without a font.
QString asIs(const QString& text, int) {
    return text;
}

// Cuts the blanks at both ends and makes each run of blanks one, so "  06  05    10" is compared
// as "06 05 10" whatever the field widths are.
QStringList simplified(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        result.append(line.simplified());
    }
    return result;
}

TEST(KihagyCore, SkipsLongestAndCurrent) {
    const orbex::SkipTables tables = orbex::computeSkips(twelveDraws());
    // Twelve draws of seven numbers give 84 skips, because the first draw of a number counts too,
    // measured from serial 0.
    EXPECT_EQ(tables.skips.size(), 84u);
    std::vector<int> fives;
    for (const orbex::Skip& s : tables.skips) {
        if (s.number == 5) {
            fives.push_back(s.skip);
        }
    }
    // 05 comes in draws 3, 4 and 10, which gives 3 - 0, 4 - 3 and 10 - 4 in draw order.
    EXPECT_EQ(fives, std::vector<int>({3, 1, 6}));
    EXPECT_EQ(orbex::skipLine({6, 5, 10}, 2, asIs), "  06  05    10");
    EXPECT_EQ(orbex::serialLine("  06  05    10", 2), "    10  06  05");
    // The 80 skips of 1 are 72 from the numbers 30 to 35, seven from 01 and one from 05. The two
    // skips of 3 are 01 in draw 5 and 05 in draw 3.
    EXPECT_EQ(orbex::skipCountLines(tables, asIs),
              QStringList({"    1     80", "    2      1", "    3      2", "    6      1"}));
    const QStringList numbers = orbex::numberLines(tables, 12, asIs);
    ASSERT_EQ(numbers.size(), 35);
    EXPECT_EQ(numbers[0], "   1    3   0");
    // The longest skip of 05 is the 6 before draw 10; the last field is the skip still open, 12 -
    // 10 = 2.
    EXPECT_EQ(numbers[4], "   5    6   2");
    EXPECT_EQ(numbers[9], "  10       12");  // never drawn: empty longest skip
    EXPECT_EQ(numbers[34], "  35    1   0");
}

TEST(KihagyCore, SkipsOfAHundredAndMoreWidenTheSkipFieldOfEveryLine) {
    QStringList draws;
    for (int k = 1; k <= 150; ++k) {
        draws.append(drawLine(k, {k == 120 ? 7 : 1, 30, 31, 32, 33, 34, 35}));
    }
    const orbex::SkipTables tables = orbex::computeSkips(draws);
    // 07 comes only in draw 120, and its one skip of 120 makes the field three digits wide for the
    // short skips as well.
    ASSERT_EQ(orbex::skipFieldWidth(tables), 3);
    const QString line = orbex::skipLine({120, 7, 120}, 3, asIs);
    EXPECT_EQ(line, "  120  07   120");
    EXPECT_EQ(orbex::skipLine({1, 1, 2}, 3, asIs), "  001  01     2");
    EXPECT_EQ(orbex::serialLine(line, 3), "   120  120  07");
    EXPECT_EQ(tables.kihagydb[100], 0);  // past 100: not counted
    // The skip still open after the last draw is 150 - 120 = 30.
    EXPECT_EQ(orbex::numberLines(tables, 150, asIs)[6], "   7   120  30");
}

// The one pass over the records finds what a pass for each number finds: the same skips in the
// same order, over records with numbers out of range and repeated numbers too.
TEST(KihagyCore, OnePassFindsWhatAPassForEachNumberFinds) {
    // The fixed seed gives the same records on each run, so a failure can be repeated.
    std::mt19937 rng(2123);
    QStringList records;
    for (int k = 1; k <= 400; ++k) {
        // Adding 0 to 2 lets serials repeat or run backwards: 1 + 2 = 3 followed by 2 + 0 = 2
        // gives a skip of -1. Both ways of counting must agree on such skips too.
        QString record = QString::asprintf("%04d", k + static_cast<int>(rng() % 3));
        for (int i = 0; i < 7; ++i) {
            // 0 and 36 stand for damage; a number may repeat.
            record += QString::asprintf(" %02d", static_cast<int>(rng() % 37));
        }
        records.append(record);
    }
    std::vector<orbex::Skip> expected;
    // The loop over the numbers is the outer one, and that sets the order expected of
    // computeSkips: the skips of 01 first, then those of 02, each group in the order of the
    // records.
    for (int m = 1; m <= 35; ++m) {
        int previous = 0;
        for (const QString& record : records) {
            const int serial = common::serialNumber(record.left(4));
            for (int i = 1; i <= 7; ++i) {
                if (common::huzassorNumber(record, i) == m) {
                    expected.push_back({serial - previous, m, serial});
                    // Moved on inside the record, so a number that stands twice in it gives a
                    // second skip of 0.
                    previous = serial;
                }
            }
        }
    }
    const orbex::SkipTables tables = orbex::computeSkips(records);
    // Must stop the test on a difference, since the loop below indexes both vectors by the
    // expected size.
    ASSERT_EQ(tables.skips.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tables.skips[i].skip, expected[i].skip) << i;
        EXPECT_EQ(tables.skips[i].number, expected[i].number) << i;
        EXPECT_EQ(tables.skips[i].serial, expected[i].serial) << i;
    }
}

// One maker for all the lines of a window keeps each field apart: a value seen as a skip, a
// number or a serial is formatted for its own field.
TEST(KihagyCore, OneMakerForManyLinesGivesEachLineAsAlone) {
    // Adds n dots instead of padding to n places, so the result shows which field was passed to
    // the function and with what width.
    const auto padded = [](const QString& text, int n) { return text + QString(n, u'.'); };
    orbex::SkipLineMaker maker(3, padded);
    // 5 comes as a skip, a number and a serial, and 12 as a serial and a skip. A text kept for one
    // field and used for another would make a line differ from the one made alone.
    const std::vector<orbex::Skip> skips = {{5, 5, 5},       {5, 7, 12}, {12, 5, 5},
                                            {120, 35, 9998}, {1, 1, 1},  {5, 5, 5}};
    for (const orbex::Skip& s : skips) {
        EXPECT_EQ(maker.line(s), orbex::skipLine(s, 3, padded)) << s.skip << " " << s.serial;
    }
    // The four dots show that the serial is formatted for 4 places; the skip and the number get
    // none.
    EXPECT_EQ(maker.line({5, 7, 12}), "  005  07    12....");
}

// Puts the twelve draws on disk and sets huzasdb to match them before each test. window() loads
// the form if none is loaded, so after an unload it gives a new, empty one.
class Kihagy : public OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        temp.writeLines("orbex.txt", twelveDraws(), true);
        app->huzasdb = 12;
    }
    kihagy& window() { return app->form<orbex::kihagy>(); }
};

TEST_F(Kihagy, KezdesFillsTheFourLists) {
    kihagy& w = window();
    EXPECT_EQ(w.List1.count(), 0);
    w.show();
    w.Command3D1_Click();
    ASSERT_EQ(w.List1.count(), 84);
    ASSERT_EQ(w.List2.count(), 84);
    const QStringList byskip = simplified(w.List1.items());
    EXPECT_EQ(byskip.mid(0, 3), QStringList({"01 01 1", "01 01 2", "01 01 6"}));
    // The last 4 of 84 lines. They are ordered by skip, then number, then serial, so 03 01 5
    // stands before 03 05 3.
    EXPECT_EQ(byskip.mid(80), QStringList({"02 01 11", "03 01 5", "03 05 3", "06 05 10"}));
    EXPECT_GT(w.List1.topIndex(), 0);
    const QStringList byserial = simplified(w.List2.items());
    EXPECT_EQ(byserial.mid(0, 2), QStringList({"1 01 01", "1 01 30"}));
    EXPECT_EQ(byserial.last(), "12 01 35");
    EXPECT_GT(w.List2.topIndex(), 0);
    EXPECT_EQ(simplified(w.List3.items()), QStringList({"1 80", "2 1", "3 2", "6 1"}));
    EXPECT_EQ(w.List4.count(), 35);
    EXPECT_EQ(w.List4.item(4).simplified(), "5 6 2");
    EXPECT_EQ(w.List4.item(9).simplified(), "10 12");

    // Taken before the second click below, so the two calls belong to a single run: busy on, then
    // off.
    const auto busy = desktop.calls(Kind::SetBusy);
    ASSERT_EQ(busy.size(), 2u);
    EXPECT_TRUE(busy[0].busy);
    EXPECT_FALSE(busy[1].busy);

    const QStringList first = w.List1.items();
    const QStringList list4 = w.List4.items();
    // A second run must replace the lines, not add to them.
    w.Command3D1_Click();
    EXPECT_EQ(w.List1.items(), first);
    EXPECT_EQ(w.List4.items(), list4);
}

// In the lists' font of one width a field formatted to n places is already as wide as n sixes;
// shorter texts are padded to n places.
TEST_F(Kihagy, KitoltRightAlignsInTheListsFont) {
    kihagy& w = window();
    const QFontMetrics metrics(w.List1.font());
    EXPECT_EQ(metrics.horizontalAdvance("    "), metrics.horizontalAdvance("6666"));
    // A text longer than its field is kept whole, as 123 in 2 places shows, and an empty text
    // becomes blanks only.
    const struct {
        const char* text;
        int n;
        const char* padded;
    } cases[] = {{"6666", 4, "6666"}, {"   5", 4, "   5"}, {"5", 4, "   5"},
                 {"12", 4, "  12"},   {"123", 2, "123"},   {"", 2, "  "}};
    for (const auto& c : cases) {
        EXPECT_EQ(w.kitolt(c.text, c.n), c.padded) << c.text;
    }
}

// The file that L saves holds the same bytes whatever size the fonts have on this machine.
TEST_F(Kihagy, SavedListsDoNotDependOnTheFontSize) {
    QList<QByteArray> saved;
    for (const qreal points : {8.0, 13.0}) {
        kihagy& w = window();
        QFont bigger = w.font();
        bigger.setPointSizeF(points);
        // The fonts are changed before the lists are filled, so the padding is worked out with the
        // new size.
        w.setFont(bigger);
        for (controls::ListBox* list : {&w.List1, &w.List2, &w.List3, &w.List4}) {
            list->setFont(controls::fixedPitchFont(bigger));
        }
        w.Command3D1_Click();
        QByteArray bytes;
        for (controls::ListBox* list : {&w.List1, &w.List2, &w.List3, &w.List4}) {
            list->KeyPress(QChar('L'));
        }
        // Each L takes the next number, so the first round saves lista001 to lista004 and the
        // second goes on from 005. With one result kept, k = 2 gives 2 + 4 * 1 = 6, that is
        // lista006.txt.
        for (int k = 1; k <= 4; ++k) {
            bytes += temp.readFile(
                QStringLiteral("lista%1.txt").arg(k + 4 * saved.size(), 3, 10, QLatin1Char('0')));
        }
        saved.append(bytes);
        w.Command3D2_Click();
        // No event loop runs here, so the deferred delete has to be sent by hand. Without it the
        // second round would not start with a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Two empty results would be equal as well and prove nothing.
    ASSERT_FALSE(saved[0].isEmpty());
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(Kihagy, HeadingsShowTheirWholeCaptionAboveTheirLists) {
    kihagy& w = window();
    const struct {
        const controls::Label* heading;
        const controls::ListBox* list;
    } columns[] = {
        {&w.Label1, &w.List1}, {&w.Label2, &w.List2}, {&w.Label3, &w.List3}, {&w.Label4, &w.List4}};
    for (const auto& c : columns) {
        // heightForWidth gives the height the caption needs once it is wrapped to the label's
        // width; a taller result means that text is cut off.
        EXPECT_LE(c.heading->heightForWidth(c.heading->width()), c.heading->height())
            << c.heading->caption().toStdString();
        EXPECT_LE(c.heading->geometry().bottom(), c.list->geometry().top());
    }
}

TEST_F(Kihagy, VegeUnloadsAndListsSaveWithL) {
    app->showModeless<orbex::kihagy>();
    EXPECT_TRUE(window().isVisible());
    window().Command3D1_Click();
    window().List3.KeyPress(QChar('L'));
    EXPECT_EQ(temp.readFile("lista001.txt"), testsupport::linesBytes(window().List3.items()));
    window().Command3D2_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Asked before the next window() call, which would load a new form.
    EXPECT_EQ(app->loaded<orbex::kihagy>(), nullptr);
    EXPECT_EQ(window().List1.count(), 0);
}

TEST(KihagyCore, ForeignSerialsDoNotOverflowTheSkips) {
    // Serials of a foreign orbex.txt far outside four digits are held within +-99999.
    const orbex::SkipTables tables =
        orbex::computeSkips({"-1E9 01 30 31 32 33 34 35", "1E99 01 30 31 32 33 34 35"});
    ASSERT_GE(tables.skips.size(), 2u);
    // The first two skips both belong to 01: -99999 - 0, then 99999 - (-99999) = 199998.
    EXPECT_EQ(tables.skips[0].skip, -99999);
    EXPECT_EQ(tables.skips[1].skip, 199998);
    EXPECT_EQ(tables.skips[1].serial, 99999);
}

}  // namespace
}  // namespace orbextest
