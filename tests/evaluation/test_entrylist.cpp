/*
 * Fills one list widget with 200000 entries and checks its row text, scrolling, key handling and
 * clearing in turn, each step starting from the state the last one left.
 */
#include "evaluation/entrylist.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using druvan::Entry;
using druvan::EntryList;

TEST(EntryList, HoldsRecordsAndFormatsRowsOnDemand) {
    std::vector<Entry> entries;
    for (int i = 0; i < 200000; ++i) {
        // The last entry, i = 199999, gets 1 + 199 = 200, 999 + 1 = 1000 and 4 + 3 = 7, hence its
        // row " 200 ****7   1000".
        entries.emplace_back(1 + i / 1000, static_cast<std::uint32_t>(i % 1000 + 1), 4 + i % 4);
    }
    EntryList list;
    list.resize(150, 200);
    list.setEntries(entries);
    EXPECT_EQ(list.count(), 200000);
    EXPECT_EQ(list.item(0), " 1 *4   1");
    EXPECT_EQ(list.item(199999), " 200 ****7   1000");
    EXPECT_EQ(list.item(200000), "");
    EXPECT_EQ(list.item(-1), "");
    EXPECT_EQ(druvan::entryText(Entry(12, 30001, 6)), " 12 ***6   30001");

    // Scrolling stays within the list; the keys move the selection and keep it in view.
    list.setTopIndex(1000000);
    // Bounds rather than an exact index, as the last top row depends on how many rows fit the
    // height.
    EXPECT_LT(list.topIndex(), 200000);
    EXPECT_GT(list.topIndex(), 199000);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    // sendEvent delivers synchronously, so the checks need no event loop.
    QCoreApplication::sendEvent(&list, &home);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(list.topIndex(), 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &down);
    EXPECT_EQ(list.listIndex(), 1);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &end);
    EXPECT_EQ(list.listIndex(), 199999);
    EXPECT_GT(list.topIndex(), 199000);

    // End left selection and scroll position near row 199999; both must reset with the rows.
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.topIndex(), 0);
}
