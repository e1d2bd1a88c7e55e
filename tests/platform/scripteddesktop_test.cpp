// The test double every window test relies on: answers in order, safe defaults, modal hooks.
#include "tests/support/scripteddesktop.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using testsupport::ScriptedDesktop;

// Each kind of dialog has its own queue of answers. Once a queue is used up, the Ok-only message
// box gives Ok, the input box an empty text and the file dialogs nullopt, so a test need only
// script the answers it cares about.
TEST(ScriptedDesktop, AnswersInOrderThenDefaults) {
    ScriptedDesktop desktop;
    desktop.answerMessage(MsgResult::No);
    desktop.answerInput("12");
    desktop.answerSave(QString("/tmp/kulcs"));
    desktop.answerSave(std::nullopt);
    platform::Desktop& d = desktop;

    EXPECT_EQ(d.messageBox("Biztos?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(d.messageBox("Kész", MsgIcon::Information, MsgButtons::Ok, "Cím"), MsgResult::Ok);
    EXPECT_EQ(d.inputBox("Hány?"), "12");
    EXPECT_EQ(d.inputBox("Még?"), "");
    platform::FileDialogOptions save;
    save.defaultExt = "txt";
    // The double applies the default extension as well: /tmp/kulcs with "txt" comes back as
    // /tmp/kulcs.txt.
    EXPECT_EQ(d.saveFileDialog(save), QString("/tmp/kulcs.txt"));
    EXPECT_EQ(d.saveFileDialog(save), std::nullopt);
    EXPECT_EQ(d.openFileDialog({}), std::nullopt);
    // The queued nullopt looks just like the default, so only the empty queue shows that it was
    // really taken.
    EXPECT_EQ(desktop.pendingAnswers(), 0u);

    const auto messages = desktop.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Biztos?");
    EXPECT_EQ(messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(messages[0].buttons, MsgButtons::YesNo);
    // A call without a title is recorded as nullopt, which keeps it apart from one that passes an
    // empty title.
    EXPECT_EQ(messages[0].title, std::nullopt);
    EXPECT_EQ(messages[1].title, QString("Cím"));
    EXPECT_EQ(desktop.inputPrompts(), (std::vector<QString>{"Hány?", "Még?"}));
    EXPECT_EQ(desktop.calls(ScriptedDesktop::Kind::SaveDialog).size(), 2u);
}

// The hook plays the user's part: it runs while the window is visible, and showModal returns after
// it with the window hidden.
TEST(ScriptedDesktop, ModalHookActsOnTheShownWindow) {
    ScriptedDesktop desktop;
    QWidget kept;
    bool visibleInHook = false;
    desktop.onShowModal = [&](QWidget& w) { visibleInHook = w.isVisible(); };
    desktop.showModal(kept);
    EXPECT_TRUE(visibleInHook);
    EXPECT_FALSE(kept.isVisible()) << "a modal show returns once its window is hidden";

    // A hook that unloads the window leaves nothing dangling.
    QPointer<QWidget> unloaded = new QWidget;
    desktop.onShowModal = [](QWidget& w) { delete &w; };
    desktop.showModal(*unloaded);
    EXPECT_TRUE(unloaded.isNull());
    EXPECT_EQ(desktop.modalShows(), 2);
    // Index 1 is the second show. The log keeps a guarded pointer, which turns null when the hook
    // deletes the window.
    EXPECT_TRUE(desktop.calls(ScriptedDesktop::Kind::ShowModal)[1].window.isNull());
}

TEST(ScriptedDesktop, RecordsProgramsBusyEventsAndEnd) {
    ScriptedDesktop desktop;
    int stopPressedAt = -1;
    // The hook runs from processEvents and can read its counter, so a test can act at a chosen
    // point of a long loop, as a user pressing a stop button would.
    desktop.onProcessEvents = [&] {
        if (desktop.processEventsCount() == 3) {
            stopPressedAt = 3;
        }
    };
    desktop.setStartResult(false);
    EXPECT_FALSE(desktop.startProgram("/p/orbex.exe"));
    // Busy is a flag and not a nesting count: two calls with true are undone by a single false.
    desktop.setBusy(true);
    desktop.setBusy(true);
    EXPECT_TRUE(desktop.isBusy());
    for (int i = 0; i < 5; ++i) {
        desktop.processEvents();
    }
    desktop.setBusy(false);
    desktop.beep();
    desktop.endProgram();
    // The attempt is recorded although the scripted result made startProgram return false.
    EXPECT_EQ(desktop.startedPrograms(), std::vector<QString>{"/p/orbex.exe"});
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_EQ(stopPressedAt, 3);
    EXPECT_EQ(desktop.processEventsCount(), 5);
    EXPECT_EQ(desktop.beepCount(), 1);
    EXPECT_TRUE(desktop.endRequested());
}

}  // namespace
