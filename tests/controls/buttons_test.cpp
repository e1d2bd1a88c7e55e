/*
 * Puts option buttons, a check box and a text box through direct calls and synthetic Qt events,
 * then checks their values and how often their signals fired. No window is shown and no event loop
 * runs: click() and sendEvent() have done their work when they return, so the checks can follow at
 * once.
 */
#include "controls/checkbox.h"
#include "controls/frame.h"
#include "controls/optionbutton.h"
#include "controls/textbox.h"
#include "controls/twips.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

using controls::OptionButton;

TEST(OptionButton, GroupsByParentEvenWithNestedFrames) {
    // Parents stand before their children, so the children are destroyed first. The other way
    // round, a parent would delete a child that lives on the stack.
    QWidget window;
    controls::Frame frame(&window);
    OptionButton inPlus("+", &frame);
    OptionButton inMinus("-", &frame);
    OptionButton lista("lista", &window);
    OptionButton file("file", &window);
    inPlus.setValue(true);
    // Selected after inPlus: if both groups were one, this would already clear inPlus.
    lista.setValue(true);
    int clicks = 0;
    QObject::connect(&file, &OptionButton::Click, [&] { ++clicks; });

    file.click();
    EXPECT_TRUE(file.value());
    EXPECT_FALSE(lista.value());
    EXPECT_TRUE(inPlus.value());  // the frame's group is its own
    EXPECT_EQ(clicks, 1);

    file.click();  // a click never clears the selected one
    EXPECT_TRUE(file.value());
    EXPECT_EQ(clicks, 2);

    inMinus.click();
    EXPECT_FALSE(inPlus.value());
    EXPECT_TRUE(file.value());
    inPlus.setValue(true);  // from code: the group follows, no Click
    EXPECT_FALSE(inMinus.value());
}

// After Start the main window disables its draw-kind options on its light grey background; the
// kind used must stay readable there.
TEST(OptionButton, DisabledCaptionStaysReadableOnGrey) {
    QWidget window;
    controls::setBackColor(window, controls::bgr(0x00C0C0C0));
    OptionButton option("Mindkét húzás", &window);
    option.setForeColor(controls::bgr(0x000000C0));
    controls::CheckBox check(&window);
    for (QWidget* control : std::initializer_list<QWidget*>{&option, &check}) {
        control->setEnabled(false);
        const QColor text = control->palette().color(QPalette::Disabled, QPalette::WindowText);
        // The background's grey level is 192, so the disabled text may be at most 144.
        EXPECT_GE(qGray(0xC0, 0xC0, 0xC0) - qGray(text.rgb()), 48);
    }
}

TEST(CheckBox, ValueIsZeroOrOne) {
    controls::CheckBox box("x", nullptr);
    EXPECT_EQ(box.value(), 0);
    box.click();
    EXPECT_EQ(box.value(), 1);
    box.setValue(0);
    EXPECT_EQ(box.value(), 0);
}

TEST(TextBox, KeyPressCanRefuseACharacter) {
    controls::TextBox box;
    QObject::connect(&box, &controls::TextBox::KeyPress,
                     [](QChar ch, bool& refuse) { refuse = !ch.isDigit(); });
    int changes = 0;
    QObject::connect(&box, &controls::TextBox::Change, [&] { ++changes; });
    for (const QString& typed : {QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("2")}) {
        // The key code is 0, so only the event's text carries the character.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.text(), "12");
    // Only "1" and "2" changed the text; the refused "x" gave no Change.
    EXPECT_EQ(changes, 2);
    box.setText("");
    EXPECT_EQ(changes, 3);
}

}  // namespace
