/*
 * Checks a ListBox from its ordering rule up to its drawing. The order comes first: a table fixes
 * what compareItems() answers, and the bulk sort is then measured against a stable sort that uses
 * the same comparison. The later tests fill lists singly and in bulk, sorted and unsorted, and
 * check indexes, selection, signals, scrolling and the font. Tests of the focus need an active
 * window, and those of scrolling and fonts let the event loop run where a layout has to settle
 * before it is read.
 */
#include "controls/listbox.h"

#include "tests/support/core/eventloop.h"
#include "tests/support/hugefile.h"
#include "tests/support/keyboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <random>

namespace {

using controls::ListBox;

// Reduces a comparison result to -1, 0 or 1, so that the table does not depend on its size: 7
// gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
int sign(int v) {
    return (v > 0) - (v < 0);
}

// The texts are UTF-8 bytes and have to be decoded before they are compared, or an accented letter
// would count as two characters.
struct OrderCase {
    const char* a;
    const char* b;
    int expected;  // sign of compareItems(a, b)
};

TEST(ListBoxOrder, WordSortTable) {
    // The rules work in levels: base letters decide first, and accents and case count only when
    // the letters are alike. Padded numbers need no rule of their own: in "  45  07" and " 123
    // 01" the first blanks are equal, then a blank meets the digit 1 and goes first, so 45 stands
    // before 123.
    const OrderCase cases[] = {
        {" 5", "05", -1},                        // blank before digit
        {"-", "0", -1},                          // symbol before digit
        {"!", " ", 1},                           // the blank is the first symbol
        {"9", "a", -1},                          // digit before letter
        {"9", "A", -1},                          //
        {"10", "9", -1},                         // character by character, not by value
        {"abc", "ABD", -1},                      // case matters only on a tie
        {"B", "a", 1},                           //
        {"a", "A", -1},                          // the tie: lower case first
        {"alma", "Alma", -1},                    //
        {"a", "á", -1},                          // accents beside the base letter
        {"á", "b", -1},                          //
        {"áb", "ac", -1},                        // the letter decides before the accent
        {"o", "ö", -1},                          //
        {"ö", "ő", -1},                          //
        {"ő", "p", -1},                          //
        {"u", "Ű", -1},                          //
        {"Ű", "v", -1},                          //
        {"Ékezet", "ekezet", 1},                 //
        {"ab", "abc", -1},                       // a prefix first
        {"", "a", -1},                           //
        {"  45  07", " 123  01", -1},            // right-aligned keys sort by value
        {"00 - 09   512", "10 - 19   498", -1},  // decades in order
        {"0001 03", "0001 03", 0},               //
        {"Azonosság eloszlása:", " Eloszlás:", 1},
    };
    for (const OrderCase& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(ListBox::compareItems(a, b)), c.expected) << c.a << " vs " << c.b;
        // The swapped pair must give the opposite sign, which a sort relies on; for an equal pair
        // both results are 0.
        EXPECT_EQ(sign(ListBox::compareItems(b, a)), -c.expected) << c.b << " vs " << c.a;
    }
}

// The bulk sort gives the order of a stable sort by the one comparison, on lists of the kinds the
// windows fill: numbers in fields, words in both cases and with accents, prefixes, long items
// alike in their first characters, and equal items.
TEST(ListBoxOrder, BulkSortIsTheStableSortByTheComparison) {
    // A fixed seed makes the same lists on every run, so the round number in a failure message is
    // enough to repeat it.
    std::mt19937 rng(2010);
    const QString alphabet = QString::fromUtf8(" 0123456789-:_aAáÁbBeEéÉoOöÖőŐuUüÜűŰzZ");
    for (int round = 0; round < 200; ++round) {
        QStringList items;
        const int count = 1 + static_cast<int>(rng() % 300);
        // Even rounds have short random parts of up to 8 characters, odd rounds long ones of up to
        // 40.
        const int length = 1 + static_cast<int>(rng() % (round % 2 == 0 ? 8 : 40));
        // The first 11 characters of the alphabet are the blank and the ten digits, so every third
        // round makes items of numbers only, apart from a shared start that may hold letters.
        const int letters = round % 3 == 0 ? 11 : static_cast<int>(alphabet.size());
        // Items that share their first twenty characters, as the lines of a long list do.
        const QString shared = round % 4 == 1   ? QStringLiteral("  0123  45  6789  01  ")
                               : round % 4 == 3 ? QStringLiteral("  0123  45  ÁbC 999  ")
                                                : QString();
        for (int i = 0; i < count; ++i) {
            // About half the items of a round with a shared start get it, so the sort meets both
            // long common beginnings and early differences in one list.
            QString item = rng() % 2 == 0 ? shared : QString();
            // The length runs from 0 to the round's limit, both included, so empty items occur
            // too.
            const int n = static_cast<int>(rng() % static_cast<unsigned>(length + 1));
            for (int k = 0; k < n; ++k) {
                item += alphabet.at(static_cast<qsizetype>(rng() % static_cast<unsigned>(letters)));
            }
            items.append(item);
            if (rng() % 4 == 0) {
                items.append(item);  // an equal item
            }
        }
        // The reference result: stable_sort leaves items that compare equal in the order they came
        // in, and sortItems() has to match that item for item.
        QStringList expected = items;
        std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return ListBox::compareItems(a, b) < 0;
        });
        QStringList sorted = items;
        ListBox::sortItems(sorted);
        ASSERT_EQ(sorted, expected) << "round " << round;
    }
}

// Black pixels of a dotted frame: the rows' text is drawn inside, away from the edges.
int framePixels(const QImage& image, int left, int right, int y) {
    int dark = 0;
    for (int x = left; x <= right; ++x) {
        dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
}

TEST(ListBox, ShowsTheFocusOnTheCurrentItemOrTheFirstRow) {
    QWidget window;
    controls::ListBox list(&window);
    // A second list in the same window gives the focus somewhere to go, so the first can be drawn
    // without it.
    controls::ListBox other(&window);
    list.setGeometry(0, 0, 200, 120);
    other.setGeometry(0, 130, 200, 40);
    // A widget gets the keyboard focus only in an active window, so nothing below would hold
    // without this.
    ASSERT_TRUE(testsupport::showActive(window));
    for (const bool withItems : {false, true}) {
        SCOPED_TRACE(withItems ? "items, none current" : "empty");
        if (withItems) {
            list.setItems({"  05", "  12", "  33"});
        }
        // An empty list has no item rectangle to ask for; its frame is expected at the top of the
        // viewport.
        const int top = withItems ? list.visualRect(list.model()->index(0, 0)).top() : 0;
        other.setFocus();
        const QImage before = list.viewport()->grab().toImage();
        list.setFocus();
        const QImage after = list.viewport()->grab().toImage();
        EXPECT_EQ(framePixels(before, 20, 180, top), 0);
        EXPECT_GT(framePixels(after, 20, 180, top), 40) << "no dotted frame along the first row";
    }
    // The current item carries it.
    list.setListIndex(2);
    const int edge = list.visualRect(list.model()->index(2, 0)).bottom();
    other.setFocus();
    // The current row may hold dark pixels of its own, so the frame is judged by what the focus
    // adds to this count.
    const int unfocused = framePixels(list.viewport()->grab().toImage(), 20, 180, edge);
    list.setFocus();
    EXPECT_GT(framePixels(list.viewport()->grab().toImage(), 20, 180, edge), unfocused + 40);
}

// newIndex() has to name the place where the latest addItem() put its item, not the end of the
// list. The five inputs land at 0, 1, 0, 1 and 3, each counted in the list as it stood at that
// moment.
TEST(ListBox, SortedInsertKeepsOrderAndReportsPlace) {
    ListBox list;
    list.setSorted(true);
    const QStringList input = {"  45  07", "1234  01", "   0  35", "  45  03", " 123  12"};
    for (const QString& s : input) {
        list.addItem(s);
        EXPECT_EQ(list.item(list.newIndex()), s);
    }
    const QStringList expected = {"   0  35", "  45  03", "  45  07", " 123  12", "1234  01"};
    EXPECT_EQ(list.items(), expected);

    // Filling in one step has to give the same order as adding the items singly.
    ListBox bulk;
    bulk.setSorted(true);
    bulk.setItems(input);
    EXPECT_EQ(bulk.items(), expected);

    // Equal items keep the order they came in.
    ListBox same;
    same.setSorted(true);
    same.addItem("b");
    same.addItem("a");
    same.addItem("A");
    same.addItem("a");
    // The second "a" goes behind the first but ahead of "A", because lower case wins the tie.
    EXPECT_EQ(same.items(), (QStringList{"a", "a", "A", "b"}));
}

TEST(ListBox, UnsortedKeepsInsertionOrderAndChecksIndexes) {
    ListBox list;
    list.addItem("c");
    list.addItem("a");
    list.insertItem(1, "b");
    // An index past the end appends: the list holds three items here, so 99 becomes place 3.
    list.insertItem(99, "z");
    EXPECT_EQ(list.items(), (QStringList{"c", "b", "a", "z"}));
    EXPECT_EQ(list.item(-1), "");
    // With four items, 4 is the first index outside. Reading there gives an empty string and
    // removing reports false, and neither changes the list.
    EXPECT_EQ(list.item(4), "");
    EXPECT_FALSE(list.removeItem(4));
    EXPECT_FALSE(list.removeItem(-1));
    EXPECT_TRUE(list.removeItem(0));
    EXPECT_EQ(list.items(), (QStringList{"b", "a", "z"}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(ListBox, BulkFillIsOneResetWithoutRowInserts) {
    QStringList items;
    for (int i = 10000; i > 0; --i) {
        // Padding to five characters makes the order of the texts agree with that of the numbers,
        // as "    9" then stands before "   10". The numbers are also fed in descending, so the
        // sort has to move them.
        items << QString::number(i).rightJustified(5, ' ');
    }
    ListBox list;
    list.setSorted(true);
    // The counters are connected after setSorted(), so they see the two fills alone: one reset for
    // setItems() and one for addItems().
    int resets = 0;
    int inserts = 0;
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    list.setItems(items);
    list.addItems({"    0", "10001"});
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(inserts, 0);
    ASSERT_EQ(list.count(), 10002);
    EXPECT_EQ(list.item(0), "    0");
    EXPECT_EQ(list.item(1), "    1");
    EXPECT_EQ(list.item(10001), "10001");
}

// Runs on a hidden and on a shown list, because a view that has not been shown may not have laid
// out its rows yet, and the answers must be the same.
TEST(ListBox, TopIndexClampsAtBothEnds) {
    for (bool shown : {false, true}) {
        ListBox list;
        list.resize(120, 200);
        if (shown) {
            list.show();
        }
        QStringList items;
        for (int i = 0; i < 100; ++i) {
            items << QString::number(i);
        }
        list.setItems(items);
        list.setTopIndex(-5);
        EXPECT_EQ(list.topIndex(), 0) << shown;
        list.setTopIndex(40);
        EXPECT_EQ(list.topIndex(), 40) << shown;
        list.setTopIndex(1000);
        // The last position depends on the row height, so it is read back and only bounded: fewer
        // than 20 of the 100 items may be left from there to the end.
        const int last = list.topIndex();
        EXPECT_GT(last, 80) << shown;  // the last scroll position leaves a page in view
        EXPECT_LT(last, 100) << shown;
        list.setTopIndex(last + 1);
        EXPECT_EQ(list.topIndex(), last) << shown;
    }
}

TEST(ListBox, SingleAndExtendedSelection) {
    ListBox single;
    single.setItems({"a", "b", "c"});
    EXPECT_EQ(single.listIndex(), -1);
    single.setListIndex(1);
    EXPECT_EQ(single.listIndex(), 1);
    // In a single selection, selecting another item moves the selection instead of adding to it.
    single.setSelected(2, true);
    EXPECT_EQ(single.listIndex(), 2);
    EXPECT_FALSE(single.selected(1));
    single.setListIndex(-1);
    EXPECT_EQ(single.listIndex(), -1);
    EXPECT_EQ(single.selectedCount(), 0);

    ListBox multi;
    multi.setSelectionKind(ListBox::Selection::Extended);
    multi.setItems({"a", "b", "c", "d", "e"});
    multi.setSelected(1, true);
    multi.setSelected(3, true);
    EXPECT_TRUE(multi.selected(1));
    EXPECT_FALSE(multi.selected(2));
    EXPECT_TRUE(multi.selected(3));
    EXPECT_EQ(multi.selectedCount(), 2);
    // Removing from the last selected down to the first keeps the others' order.
    for (int i = multi.count() - 1; i >= 0; --i) {
        if (multi.selected(i)) {
            multi.removeItem(i);
        }
    }
    EXPECT_EQ(multi.items(), (QStringList{"a", "c", "e"}));
    EXPECT_EQ(multi.selectedCount(), 0);
    // Setting the current item also selects it in an extended list.
    multi.setListIndex(0);
    EXPECT_EQ(multi.listIndex(), 0);
    EXPECT_TRUE(multi.selected(0));
}

TEST(ListBox, SortingAnExistingListReorders) {
    ListBox list;
    list.setItems({"b", "10", " 9", "A"});
    list.setSorted(true);
    EXPECT_EQ(list.items(), (QStringList{" 9", "10", "A", "b"}));
    // Replacing an item of a sorted list moves it to its new place: "c" takes over from " 9" at 0
    // and ends up last.
    list.setItem(0, "c");
    EXPECT_EQ(list.items(), (QStringList{"10", "A", "b", "c"}));
}

}  // namespace

namespace {

TEST(ListBox, KeysAndDoubleClickReachTheWindow) {
    ListBox list;
    list.resize(100, 200);
    list.setItems({"a", "b"});
    list.show();
    QString typed;
    std::vector<int> released;
    int doubleClicks = 0;
    QObject::connect(&list, &ListBox::KeyPress, [&](QChar ch) { typed += ch; });
    QObject::connect(&list, &ListBox::KeyUp, [&](int key) { released.push_back(key); });
    QObject::connect(&list, &ListBox::DblClick, [&] { ++doubleClicks; });
    // Both presses carry the same key code, so only the event's text can tell "L" from "l" in what
    // KeyPress reports.
    QKeyEvent pressL(QEvent::KeyPress, Qt::Key_L, Qt::ShiftModifier, "L");
    QKeyEvent pressl(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, "l");
    QKeyEvent releaseDelete(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &pressL);
    QCoreApplication::sendEvent(&list, &pressl);
    QCoreApplication::sendEvent(&list, &releaseDelete);
    EXPECT_EQ(typed, "Ll");
    // KeyUp passes the Qt key on as it is, unlike the grid's signal with its Windows codes.
    EXPECT_EQ(released, std::vector<int>{Qt::Key_Delete});
    // Below the last item: still the list's double-click.
    const QPointF empty(10, 180);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, empty, list.viewport()->mapToGlobal(empty),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &dbl);
    EXPECT_EQ(doubleClicks, 1);
}

// An item that is too long does not bring sideways scrolling by itself; only the extent does. The
// range is then what the viewport cannot show: 300 less the viewport's width.
TEST(ListBox, HorizontalExtentWidensSidewaysScrolling) {
    ListBox list;
    list.resize(100, 100);
    list.setItems({"a long item that does not fit", "b"});
    list.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    list.setHorizontalExtent(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 300 - list.viewport()->width());
}

// A shown list with a sideways extent must leave the event loop idle, whatever it holds.
TEST(ListBox, HorizontalExtentNeverStallsTheEventLoop) {
    const QStringList narrow = {"b"};
    const QStringList wide = {QString(80, QLatin1Char('x'))};
    const struct {
        const char* name;
        QStringList items;
    } cases[] = {{"empty", {}}, {"one narrow item", narrow}, {"one wide item", wide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(600, 400);
        ListBox list(&window);
        list.setGeometry(10, 10, 288, 232);
        list.setItems(c.items);
        list.setHorizontalExtent(3 * 288);
        window.show();
        testsupport::IdleRun run = testsupport::runIdle();
        EXPECT_TRUE(run.fired);
        EXPECT_LT(run.cpuMs, 150);
        // The new extent of 100 is smaller than the list's width of 288, so this second run covers
        // the way back, when nothing is left to scroll.
        list.clear();
        list.setHorizontalExtent(100);
        run = testsupport::runIdle();
        EXPECT_TRUE(run.fired) << "after clearing and narrowing the extent";
        EXPECT_LT(run.cpuMs, 150) << "after clearing and narrowing the extent";
    }
}

// Lines of numbers in fixed fields show whole: the font gives way, and comes back.
TEST(ListBox, KeepsItemsWholeByASmallerFont) {
    QWidget window;
    QFont windowFont = window.font();
    windowFont.setPointSizeF(10);
    windowFont.setBold(true);
    window.setFont(windowFont);
    const QString draw = QStringLiteral("9998 31 32 33 34 35");
    const QString longer = QStringLiteral("9998 31 32 33 34 35 35");
    // Just too narrow for the draw in the window's font, whatever the font's metrics.
    const int width = QFontMetrics(windowFont).horizontalAdvance(draw) + 16;
    ListBox list(&window);
    list.setGeometry(0, 0, width, 200);
    list.setKeepItemsWhole(true);
    // Reads the list's font at each call, so it measures with the size in force after the latest
    // change. The 3 pixels are kept free beside the text.
    const auto showsWhole = [&list](const QString& item) {
        const QFontMetricsF metrics(list.font());
        return metrics.horizontalAdvance(item) <= list.viewport()->width() - 3;
    };

    list.setItems({QStringLiteral("01"), QStringLiteral("02")});
    EXPECT_EQ(list.font().pointSizeF(), 10) << "items that fit keep the window's font";
    // Taken while the window's font is still in use, as the height that the rows must keep when
    // the text shrinks.
    const int rowHeight = list.sizeHintForRow(0);

    list.setItems({QStringLiteral("01"), draw});
    window.show();
    QCoreApplication::processEvents();
    EXPECT_LT(list.font().pointSizeF(), 10);
    EXPECT_TRUE(showsWhole(draw));
    EXPECT_EQ(list.sizeHintForRow(0), rowHeight) << "the rows keep their height";
    const qreal forDraw = list.font().pointSizeF();
    list.addItem(longer);
    EXPECT_LT(list.font().pointSizeF(), forDraw) << "a wider item added";
    EXPECT_TRUE(showsWhole(longer));

    list.addItem(QString(200, QLatin1Char('8')));
    EXPECT_EQ(list.font().pointSizeF(), 6) << "no smaller than 6 points";

    list.clear();
    EXPECT_EQ(list.font().pointSizeF(), 10);
    // The change reaches the list only if clearing has given up the reduced font altogether; a
    // font still set on the list itself would hide the window's new size.
    windowFont.setPointSizeF(11);
    window.setFont(windowFont);
    EXPECT_EQ(list.font().pointSizeF(), 11) << "the list follows its window's font again";
    list.setItems({draw});
    EXPECT_LT(list.font().pointSizeF(), 11) << "refilling starts from the window's font";

    // A font of the list's own comes back; a list that scrolls sideways keeps its font.
    ListBox own(&window);
    own.setGeometry(0, 0, width, 200);
    QFont ownFont(windowFont);
    ownFont.setPointSizeF(9);
    own.setFont(ownFont);
    own.setKeepItemsWhole(true);
    own.setItems({longer});
    EXPECT_LT(own.font().pointSizeF(), 9);
    // Here the size to return to is the list's own 9 points, not the window's 11.
    own.clear();
    EXPECT_EQ(own.font().pointSizeF(), 9);
    // With an extent the wide item can be scrolled to, so the same text that shrank the font above
    // now leaves it alone.
    own.setHorizontalExtent(600);
    own.setItems({longer});
    EXPECT_EQ(own.font().pointSizeF(), 9);
}

}  // namespace

// A row lays out only what it can show: an item of many megabytes costs no more memory than
// one that fills the row, and its visible start is drawn as usual.
TEST(ListBoxRows, AHugeItemIsCutToWhatTheRowShows) {
    controls::ListBox list;
    list.resize(200, 100);
    // The text has about 16.8 million characters, at two bytes each in a QString. It is built
    // before the measured part, which covers only sizing the row and drawing the list.
    const QString huge = QStringLiteral("01 02 03 ") + QString(16 * 1024 * 1024, u'x');
    list.setItems({huge, QStringLiteral("04 05 06 ")});
    const int plain = list.sizeHintForRow(1);
    int hugeRow = 0;
    QImage picture;
    const double peak = testsupport::peakMegabytesDuring([&] {
        hugeRow = list.sizeHintForRow(0);
        picture = list.grab().toImage();
    });
    EXPECT_LT(peak, testsupport::kHugeFileMegabytes);
    // The row must be as high as that of the ordinary item, so cutting the text may not change the
    // layout.
    EXPECT_EQ(hugeRow, plain);
    EXPECT_EQ(list.item(0), huge) << "the item itself stays whole";
    EXPECT_FALSE(picture.isNull());
}
