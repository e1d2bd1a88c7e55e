/*
 * Opens the window for picking single weeks from the main menu and acts in it as a user would.
 * Typed numbers collect as four-digit serials in List1, and "Elfogad" (Command3D3) writes those
 * weeks of orbex.arh to orbex.old. The dialog is modal, so the steps of a test run in a callback
 * while the menu handler is still waiting, and the file is checked after it returns. The archive
 * is counted at a paint, and that count limits what can be added.
 */
#include "statistics/main/tetszol.h"
#include "orbex_fixture.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/keyboard.h"

#include <QDir>

namespace orbextest {
namespace {

using orbex::tetszol;

// serial is the place in the file and k marks the content: week(2, 7) is archive week 7 written as
// the second line.
QString week(int serial, int k) {
    return testsupport::archiveLine(serial, {k, 20, 21, 22, 23, 24, 25},
                                    {1, 2, 3, 4, 5, 6, 10 + k});
}

class Tetszol : public OrbexRun {
  protected:
    void SetUp() override {
        OrbexRun::SetUp();
        QStringList archive;
        for (int k = 1; k <= 10; ++k) {
            archive << week(k, k);
        }
        temp.writeLines("orbex.arh", archive, true);
        // "kept" is no week. As long as it stands in orbex.old, nothing has been written.
        writeSelection({"kept"});
    }

    // Opens the window through the menu and acts in it as the user.
    void run(const std::function<void(tetszol&)>& user) {
        // Runs inside tetszov_Click while the window is open. The reference to user is good only
        // until run returns, and the next run sets a new callback.
        desktop.onShowModal = [&](QWidget& window) {
            auto& w = dynamic_cast<tetszol&>(window);
            w.grab();  // a paint counts the archive
            user(w);
        };
        main().tetszov_Click();
        // Leaving the dialog must unload it, so user has to end with a step that closes the
        // window.
        EXPECT_EQ(app->loaded<orbex::tetszol>(), nullptr);
    }

    static void add(tetszol& w, const QString& typed) {
        w.Text1.setText(typed);
        w.Command3D1_Click();
    }

    QByteArray oldBytes() const { return temp.readFile("orbex.old"); }
    static QByteArray bytes(const QStringList& lines) {
        return testsupport::linesBytes(lines, true);
    }
};

TEST_F(Tetszol, ListsTheSerialsAndElfogadWritesThoseWeeks) {
    run([&](tetszol& w) {
        EXPECT_EQ(w.caption(), "Tetszőleges kiválasztás !");
        EXPECT_EQ(w.Label2.caption(), "10");
        EXPECT_EQ(w.archivdb, 10);
        // Typed out of order, twice and past the end: List1 sorts, keeps the second 7 and cuts 12
        // to the last week, 10. The double disappears only in the writing.
        for (const char* typed : {"7", "3", "7", "12"}) {
            add(w, typed);
        }
        EXPECT_EQ(w.Text1.text(), "");
        EXPECT_EQ(w.List1.items(), QStringList({"0003", "0007", "0007", "0010"}));
        w.Command3D3_Click();
    });
    EXPECT_EQ(oldBytes(), bytes({week(1, 3), week(2, 7), week(3, 10)}));
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(Tetszol, EnterInTheNumberBoxAddsTheNumber) {
    run([&](tetszol& w) {
        // The key press needs the window shown and active, with the focus in the box.
        ASSERT_TRUE(testsupport::showActive(w));
        w.Text1.setFocus();
        w.Text1.setText("7");
        testsupport::pressKey(w.Text1, Qt::Key_Return);
        EXPECT_EQ(w.List1.items(), QStringList{"0007"});
        EXPECT_EQ(w.Text1.text(), "");
        w.Command3D2_Click();
    });
}

TEST_F(Tetszol, EmptyListsZeroItemsAndLeavingWithoutWriting) {
    run([&](tetszol& w) {
        // An empty box adds 0000, which stands for no week, so "Elfogad" writes an empty file.
        add(w, "");
        EXPECT_EQ(w.List1.items(), QStringList{"0000"});
        w.Command3D3_Click();
    });
    EXPECT_EQ(oldBytes(), QByteArray());

    writeSelection({"kept"});
    run([&](tetszol& w) {
        add(w, "4");
        // Clears the list. "Elfogad" still writes after this, a selection without weeks.
        w.Command3D4_Click();
        EXPECT_EQ(w.List1.count(), 0);
        w.Command3D3_Click();
    });
    EXPECT_EQ(oldBytes(), QByteArray());

    // The check at the end covers both ways out, the button and the close box: neither may write,
    // though 0004 is listed.
    writeSelection({"kept"});
    run([&](tetszol& w) {
        add(w, "4");
        w.Text1.setText("9");
        w.Text1_DblClick();
        EXPECT_EQ(w.Text1.text(), "");
        w.Command3D2_Click();
    });
    run([&](tetszol& w) {
        add(w, "4");
        w.close();
    });
    EXPECT_EQ(oldBytes(), bytes({"kept"}));
}

TEST_F(Tetszol, CountFollowsTheArchiveAtEveryPaint) {
    run([&](tetszol& w) {
        temp.remove("orbex.arh");
        w.grab();
        EXPECT_EQ(w.Label2.caption(), "0");
        // The count is 0 now, so 5 is cut to 0000.
        add(w, "5");
        EXPECT_EQ(w.List1.items(), QStringList{"0000"});
        // No archive: "Elfogad" does nothing and the window stays.
        w.Command3D3_Click();
        EXPECT_EQ(app->loaded<orbex::tetszol>(), &w);
        EXPECT_EQ(oldBytes(), bytes({"kept"}));

        temp.writeLines("orbex.arh", {week(1, 1), week(2, 2)}, true);
        // The paint takes up the new count before the 2 is added. Against a count of 0 it would
        // become 0000.
        w.grab();
        EXPECT_EQ(w.Label2.caption(), "2");
        w.Command3D4_Click();
        add(w, "2");
        // orbex.old cannot be replaced: a message, the window stays open.
        temp.remove("orbex.old");
        QDir(temp.path()).mkpath("orbex.old/inside");
        w.Command3D3_Click();
        EXPECT_EQ(desktop.messageTexts(), QStringList{"Az orbex.old nem írható !"});
        EXPECT_EQ(app->loaded<orbex::tetszol>(), &w);
        // The list has outlived the failed write, so the same button succeeds once the folder is
        // gone.
        QDir(temp.path("orbex.old")).removeRecursively();
        w.Command3D3_Click();
    });
    EXPECT_EQ(oldBytes(), bytes({week(1, 2)}));
}

TEST_F(Tetszol, NarrowingMenuItemsReachTheirWriters) {
    desktop.answerInput("2");
    main().elso_Click();
    EXPECT_EQ(oldBytes(), bytes({week(1, 1), week(2, 2)}));
    // The items read the archive and not the previous selection: after the first step orbex.old
    // ends with week 2, yet the last week here is 10.
    desktop.answerInput("1");
    main().utolso_Click();
    EXPECT_EQ(oldBytes(), bytes({week(1, 10)}));
    desktop.answerInput("3");
    desktop.answerInput("4");
    main().tolig_Click();
    EXPECT_EQ(oldBytes(), bytes({week(1, 3), week(2, 4)}));
    main().teljes_Click();
    EXPECT_EQ(oldBytes(), temp.readFile("orbex.arh"));
    EXPECT_EQ(desktop.pendingAnswers(), 0u);
}

}  // namespace
}  // namespace orbextest
