/*
 * Exercises the form base class and what goes with it: twips and colour conversion, labels, arrays
 * of controls and the holder that builds a form on demand. Events are sent straight to widgets and
 * handlers count their calls, so results can be checked at once without an event loop. Deletion is
 * the exception: an unloaded form is deleted later, and the tests flush those deletions
 * themselves.
 */
#include "controls/form.h"
#include "controls/button3d.h"
#include "controls/controlarray.h"
#include "controls/formholder.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "tests/support/keyboard.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include <stdexcept>

namespace {

using controls::Form;
using controls::Label;

// Twips round to the nearest pixel: 7 / 15 gives 0 and 8 / 15 gives 1. Colours hold red in the
// lowest byte, so 0x00404080 is red 0x80, green 0x40 and blue 0x40, or (128, 64, 64).
TEST(Twips, FifteenTwipsAPixelAndBgrColours) {
    EXPECT_DOUBLE_EQ(controls::twipsPerPixel(), 15.0);
    EXPECT_EQ(controls::twips(1440), 96);
    EXPECT_EQ(controls::twips(15), 1);
    EXPECT_EQ(controls::twips(7), 0);
    EXPECT_EQ(controls::twips(8), 1);
    EXPECT_EQ(controls::pixelsToTwips(2), 30);
    EXPECT_EQ(controls::bgr(0x0000FFFF), QColor(255, 255, 0));
    EXPECT_EQ(controls::bgr(0x000000C0), QColor(192, 0, 0));
    EXPECT_EQ(controls::bgr(0x00008000), QColor(0, 128, 0));
    EXPECT_EQ(controls::bgr(0x00404080), QColor(128, 64, 64));
    EXPECT_EQ(controls::bgr(0x00E0E0E0), QColor(224, 224, 224));
}

class CountingForm : public Form {
  public:
    void Form_Click() override { ++clicks; }
    void Form_DblClick() override { ++doubleClicks; }
    int clicks = 0;
    int doubleClicks = 0;
};

// Sends the sequence Qt delivers for a double-click, in which the second press arrives as
// MouseButtonDblClick. The events go directly to target whatever lies at pos, and one call should
// count as one click and one double-click.
void doubleClick(QWidget& target, QPoint pos) {
    const QPointF local(pos);
    const QPointF global(target.mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QMouseEvent release2(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QCoreApplication::sendEvent(&target, &release);
    QCoreApplication::sendEvent(&target, &dbl);
    QCoreApplication::sendEvent(&target, &release2);
}

TEST(Form, BackgroundDoubleClickOnlyOnTheBareWindow) {
    CountingForm form;
    form.resize(400, 300);
    Label label("caption", &form);
    form.placeChild(label, 150, 150, 1500, 300);  // 10,10 .. 110,30 pixels
    QWidget passive(&form);                       // a child that ignores the mouse
    // 3000 / 15 = 200 and 600 / 15 = 40, so this child covers pixels 200 to 239 both ways and
    // (210, 210) below falls on it.
    form.placeChild(passive, 3000, 3000, 600, 600);
    int labelClicks = 0;
    int labelDoubleClicks = 0;
    QObject::connect(&label, &Label::Click, [&] { ++labelClicks; });
    QObject::connect(&label, &Label::DblClick, [&] { ++labelDoubleClicks; });

    doubleClick(label, QPoint(5, 5));
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(labelDoubleClicks, 1);
    EXPECT_EQ(form.doubleClicks, 0);
    EXPECT_EQ(form.clicks, 0);

    // What a child passes on still is no background double-click.
    doubleClick(form, QPoint(210, 210));
    EXPECT_EQ(form.doubleClicks, 0);

    doubleClick(form, QPoint(300, 20));
    EXPECT_EQ(form.doubleClicks, 1);
    // A count of 1 also shows that the press over the passive child was not taken as a click on
    // the form.
    EXPECT_EQ(form.clicks, 1);
}

TEST(Form, PlacementInTwipsAndOuterSize) {
    Form form;
    form.setSizeTwips(6000, 4500);
    EXPECT_EQ(form.widthTwips(), 6000);
    EXPECT_EQ(form.heightTwips(), 4500);
    EXPECT_LT(form.scaleWidthTwips(), 6000);
    Label label(&form);
    form.placeChild(label, 300, 600, 1500, 255);
    EXPECT_EQ(label.geometry(), QRect(20, 40, 100, 17));
    EXPECT_TRUE(form.font().bold());
    EXPECT_EQ(form.font().pointSize(), 8);
    form.setBackColor(controls::bgr(0x00E0E0E0));
    EXPECT_EQ(form.backColor(), QColor(224, 224, 224));
}

TEST(Form, CloseHidesUnloadsOrRunsTheHandler) {
    Form hiding;
    hiding.show();
    hiding.close();
    EXPECT_FALSE(hiding.isVisible());

    // Unloading deletes the form, so it must live on the heap; the QPointer turns null once that
    // has happened.
    QPointer<Form> unloading = new Form;
    int unloaded = 0;
    QObject::connect(unloading.data(), &Form::unloaded, [&] { ++unloaded; });
    unloading->setCloseAction(Form::CloseAction::Unload);
    unloading->show();
    unloading->close();
    EXPECT_EQ(unloaded, 1);
    // No event loop runs here, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unloading.isNull());

    Form custom;
    int handled = 0;
    // A close handler takes the place of closing: it runs once and the form stays visible.
    custom.setCloseHandler([&] { ++handled; });
    custom.setNoCloseBox(true);
    custom.show();
    custom.close();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(custom.isVisible());
    EXPECT_FALSE(custom.hasCloseBox());
}

TEST(Form, EnterAndEscapeActAsTheDefaultAndCancelButtons) {
    Form form;
    controls::TextBox text(&form);
    controls::Button3D other(&form);
    int defaults = 0;
    int cancels = 0;
    int others = 0;
    QObject::connect(&other, &controls::Button3D::Click, [&] { ++others; });
    form.setDefaultAction([&] { ++defaults; });
    form.setCancelAction([&] { ++cancels; });
    ASSERT_TRUE(testsupport::showActive(form));

    text.setFocus();
    testsupport::pressKey(text, Qt::Key_Return);
    testsupport::pressKey(text, Qt::Key_Enter, Qt::KeypadModifier);
    testsupport::pressKey(text, Qt::Key_Escape);
    EXPECT_EQ(defaults, 2);
    EXPECT_EQ(cancels, 1);

    // Enter on a button is that button's click; Escape stays the cancel button's.
    other.setFocus();
    testsupport::pressKey(other, Qt::Key_Return);
    testsupport::pressKey(other, Qt::Key_Escape);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(defaults, 2);
    EXPECT_EQ(cancels, 2);

    // Without them both keys stay with the controls.
    Form plain;
    controls::TextBox plainText(&plain);
    int returns = 0;
    // returnPressed comes from the line edit itself, so a count of 1 shows that Return reached the
    // control.
    QObject::connect(&plainText, &QLineEdit::returnPressed, [&] { ++returns; });
    ASSERT_TRUE(testsupport::showActive(plain));
    plainText.setFocus();
    testsupport::pressKey(plainText, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
}

TEST(ControlArray, ElementsWithGapsAndIndexedHandlers) {
    Form form;
    controls::ControlArray<Label> tiles;
    for (int i = 0; i <= 21; ++i) {
        if (i != 10) {
            tiles.create(i, QString::number(i), &form);
        }
    }
    // Indexes 0 to 21 without 10 make 21 elements, so count equals upperBound here only because of
    // the gap.
    EXPECT_EQ(tiles.count(), 21);
    EXPECT_FALSE(tiles.contains(10));
    EXPECT_TRUE(tiles.contains(11));
    EXPECT_FALSE(tiles.contains(22));
    EXPECT_EQ(tiles.indexes().front(), 0);
    // Past the gap, place and index differ: place 10 in the list holds index 11.
    EXPECT_EQ(tiles.indexes()[10], 11);
    EXPECT_EQ(tiles.upperBound(), 21);
    EXPECT_EQ(tiles[11].caption(), "11");
    EXPECT_THROW(tiles[10], std::out_of_range);
    EXPECT_EQ(tiles[5].parentWidget(), &form);

    std::vector<int> seen;
    // One handler serves the elements and is told which one fired by its index, not by its place
    // in the list.
    tiles.connect(&Label::DblClick, [&](int index) { seen.push_back(index); });
    emit tiles[11].DblClick();
    emit tiles[0].DblClick();
    EXPECT_EQ(seen, (std::vector<int>{11, 0}));
}

}  // namespace

namespace {

// The holder calls its factory on first use and keeps that instance while it is merely hidden.
// Unloading makes it forget the form at once, before the deletion has run, so the next use builds
// a second one with an empty caption.
TEST(FormHolder, LoadsOnFirstReferenceAndAfreshAfterUnload) {
    int built = 0;
    controls::FormHolder<Form> holder([&] {
        ++built;
        return new Form;
    });
    EXPECT_FALSE(holder.isLoaded());
    Form& first = holder.get();
    first.setCaption("first");
    EXPECT_EQ(&holder.get(), &first);
    EXPECT_EQ(built, 1);
    first.hide();
    EXPECT_EQ(holder->caption(), "first");  // hiding keeps the instance
    first.unload();
    EXPECT_FALSE(holder.isLoaded());
    EXPECT_EQ(holder->caption(), "");
    EXPECT_EQ(built, 2);
    // Deletes the unloaded form; the reference first dangles from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
