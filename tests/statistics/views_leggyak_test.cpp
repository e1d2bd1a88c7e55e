/*
 * Checks the window that counts how often numbers, pairs and triples came in the last draws. Text1
 * says how many draws to look back, and Command1_Click reads orbex.txt and fills six lists: List5,
 * List1 and List3 in the order of the numbers, List6, List2 and List4 in the order of the counts.
 * Other tests cover hiding against unloading, opening views from the main menu, and whether the
 * controls fit inside their windows.
 */
#include "orbex_fixture.h"
#include "statistics/views/kihagy.h"
#include "statistics/views/leggyak.h"
#include "statistics/views/parok.h"
#include "statistics/views/tapad.h"
#include "tests/support/core/drawfiles.h"

#include <QCoreApplication>

namespace orbextest {
namespace {

using orbex::leggyak;
using testsupport::drawLine;

// Three draws with known overlaps: 01, 02 and 03 come together in draws 1 and 2, 05 comes in 1 and
// 3, and 12 in 2 and 3.
class Leggyak : public OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        temp.writeLines("orbex.txt",
                        {drawLine(1, {1, 2, 3, 4, 5, 6, 7}), drawLine(2, {1, 2, 3, 10, 11, 12, 13}),
                         drawLine(3, {5, 12, 20, 21, 22, 23, 35})},
                        true);
        app->huzasdb = 3;
    }
    leggyak& window() { return app->form<orbex::leggyak>(); }
    // The form stays loaded between calls, so a test can see what an earlier run left in the
    // lists.
    void kezdes(const QString& n) {
        window().Text1.setText(n);
        window().Command1_Click();
    }
};

TEST_F(Leggyak, TheLastDrawAlone) {
    kezdes("1");
    leggyak& w = window();
    // Combinations that never came are listed too: 35 numbers, 35 * 34 / 2 = 595 pairs and 35 * 34
    // * 33 / 6 = 6545 triples.
    ASSERT_EQ(w.List5.count(), 35);
    ASSERT_EQ(w.List1.count(), 595);
    ASSERT_EQ(w.List3.count(), 6545);
    EXPECT_EQ(w.List5.item(0), " 01     0");
    EXPECT_EQ(w.List5.item(4), " 05     1");
    EXPECT_EQ(w.List6.item(0), "    0   01");
    EXPECT_EQ(w.List6.item(34), "    1   35");
    // Seven numbers came, so the counts of 1 start at 35 - 7 = 28. Lines of equal count keep the
    // order of the numbers.
    EXPECT_EQ(w.List6.items().mid(28).join('|'),
              "    1   05|    1   12|    1   20|    1   21|    1   22|    1   23|    1   35");
    EXPECT_EQ(w.List1.item(0), "  01  02    0");
    EXPECT_EQ(w.List2.item(594), "     1   23  35");
    // One draw holds 21 pairs, so its first pair stands at 595 - 21 = 574 and the line before it
    // still has count 0.
    EXPECT_EQ(w.List2.item(574), "     1   05  12");
    EXPECT_EQ(w.List2.item(573).left(6), "     0");
    EXPECT_EQ(w.List3.item(6544), "  33  34  35    0");
    EXPECT_EQ(w.List4.item(6544), "     1   22  23  35");
    // The same edge for the triples: a draw holds 35, and 6545 - 35 = 6510.
    EXPECT_EQ(w.List4.item(6510), "     1   05  12  20");
    EXPECT_EQ(w.List4.item(6509).left(6), "     0");
}

TEST_F(Leggyak, EveryDrawAndNoDraw) {
    kezdes("3");
    const QStringList all = window().List2.items();
    EXPECT_EQ(window().List5.item(0), " 01     2");
    EXPECT_EQ(window().List1.item(0), "  01  02    2");
    EXPECT_EQ(window().List3.item(0), "  01  02  03    2");
    // Asking for more draws than the file holds counts them all.
    kezdes("100");
    EXPECT_EQ(window().List2.items(), all);
    kezdes("3");  // counts do not pile up
    EXPECT_EQ(window().List2.items(), all);

    // A negative number does start a run, one that counts no draw: the triples are all listed,
    // each with 0.
    kezdes("-1");
    for (const QString& item : window().List4.items()) {
        ASSERT_TRUE(item.startsWith("     0")) << item.toStdString();
    }
    EXPECT_EQ(window().List4.count(), 6545);
}

TEST_F(Leggyak, NoNumberLeavesTheListsAsTheyWere) {
    kezdes("2");
    const QStringList before = window().List6.items();
    // Unlike -1, a 0 is treated as no number, and the lists keep the result of the run before.
    for (const char* text : {"0", "", "x"}) {
        kezdes(text);
        EXPECT_EQ(window().List6.items(), before) << text;
    }
    EXPECT_EQ(window().List5.item(0), " 01     1");

    temp.remove("orbex.txt");
    kezdes("3");
    // Counting all three draws would give 2 for 01, so the 1 shows that the lists were left alone
    // when the file is gone.
    EXPECT_EQ(window().List5.item(0), " 01     1");
}

TEST_F(Leggyak, KilepHidesTheCloseBoxUnloads) {
    app->showModeless<orbex::leggyak>();
    kezdes("1");
    window().Command2_Click();
    EXPECT_FALSE(window().isVisible());
    app->showModeless<orbex::leggyak>();
    // The lists are still filled, so the button only hid the form; close() below unloads it.
    EXPECT_EQ(window().List5.count(), 35);
    window().List6.KeyPress(QChar('L'));
    EXPECT_EQ(temp.readFile("lista001.txt"), testsupport::linesBytes(window().List6.items()));
    window().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->loaded<orbex::leggyak>(), nullptr);
    EXPECT_EQ(window().List5.count(), 0);
    EXPECT_EQ(window().Text1.text(), "");
}

TEST_F(Leggyak, TheMainMenuShowsTheViewsModeless) {
    main().leggyak1_Click();
    EXPECT_TRUE(window().isVisible());
    main().tapadd_Click();
    // loaded() does not create a form, so a result here proves that the menu opened it. The ASSERT
    // guards the use of the pointer on the next line.
    ASSERT_NE(app->loaded<orbex::tapad>(), nullptr);
    EXPECT_TRUE(app->loaded<orbex::tapad>()->isVisible());
    main().kihagy0_Click();
    ASSERT_NE(app->loaded<orbex::kihagy>(), nullptr);
    EXPECT_TRUE(app->loaded<orbex::kihagy>()->isVisible());
    EXPECT_EQ(desktop.modalShows(), 0);
}

// The lowest row of controls (buttons, boxes, the bottom of the lists) lies wholly inside the
// window, below our title bar and frame.
TEST_F(Leggyak, TheViewsShowTheirLowestControlsWhole) {
    const std::pair<const char*, QWidget*> windows[] = {{"leggyak", &window()},
                                                        {"tapad", &app->form<orbex::tapad>()},
                                                        {"parok", &app->form<orbex::parok>()}};
    for (const auto& [name, w] : windows) {
        // Direct children only, because geometry() is relative to the parent and is compared with
        // the height of the window itself.
        for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // These windows need not be on screen: isVisibleTo leaves out just the controls that
            // would stay hidden if the window were shown.
            if (child->isVisibleTo(w)) {
                EXPECT_LT(child->geometry().bottom(), w->height())
                    << name << " " << child->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace orbextest
