/*
 * Checks that captions and list rows stay legible: the contrast of a text with its face, fonts
 * that shrink until a caption fits, and headings that stand over their columns. The expected
 * places are worked out from font metrics and widget positions, so they hold whatever font the
 * platform supplies.
 */
#include "controls/button3d.h"
#include "controls/columns.h"
#include "controls/contrast.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/textbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

namespace {

using controls::contrastRatio;
using controls::readableFace;

TEST(Contrast, RatiosAndReadableFaces) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the relative luminances: white on black
    // is 1.05 / 0.05 = 21, and equal colours give 1. The two greys below give about 0.795 / 0.577
    // = 1.38.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(192, 192, 192), QColor(192, 192, 192)), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(224, 224, 224), QColor(192, 192, 192)), 1.38, 0.01);
    const struct {
        QColor text;
        QColor face;
        bool kept;
    } cases[] = {
        {QColor(64, 64, 64), QColor(192, 192, 192), true},
        {QColor(0, 0, 255), QColor(192, 192, 192), true},
        {QColor(224, 224, 224), QColor(192, 192, 192), false},  // a darker face
        {QColor(255, 0, 0), QColor(192, 192, 192), false},      // a lighter face
        {QColor(255, 255, 0), QColor(255, 255, 255), false},
    };
    for (const auto& c : cases) {
        const QColor face = readableFace(c.text, c.face);
        EXPECT_GE(contrastRatio(c.text, face), controls::kReadableContrast)
            << c.text.name().toStdString();
        // A face that already reads must come back unchanged, not merely readable.
        EXPECT_EQ(face == c.face, c.kept) << c.text.name().toStdString();
    }
    // The nearest shade that reads: no darker than it must be.
    const QColor light = readableFace(QColor(224, 224, 224), QColor(192, 192, 192));
    // The text is lighter than the face here, so making the face 5 percent lighter lowers the
    // contrast. It must then fall below 3, which shows that the face was darkened no further than
    // needed.
    EXPECT_LT(contrastRatio(QColor(224, 224, 224), light.lighter(105)), 3.0);
}

TEST(Button3D, FaceFollowsTheCaptionColourAndTheCaptionShrinksToFit) {
    controls::Form window;
    window.setBackColor(QColor(192, 192, 192));
    controls::Button3D button("120", &window);
    window.placeChild(button, 0, 0, 350, 350);
    button.setForeColor(QColor(64, 64, 64));
    EXPECT_EQ(button.faceColor(), QColor(192, 192, 192));
    // This caption is too close to the grey of the window, so the button has to leave that colour
    // for its face.
    button.setForeColor(QColor(224, 224, 224));
    EXPECT_GE(contrastRatio(button.foreColor(), button.faceColor()), 3.0);

    // Three digits on a number button get a smaller font; a short caption keeps the window's.
    const QFont caption = button.captionFont();
    EXPECT_LT(caption.pointSizeF(), window.font().pointSizeF());
    EXPECT_LE(QFontMetricsF(caption).horizontalAdvance("120"), button.width());
    button.setCaption(" 7 ");
    EXPECT_EQ(button.captionFont().pointSizeF(), window.font().pointSizeF());
}

TEST(Form, TheWindowColourLeavesTextBoxesAndListsWhite) {
    controls::Form window;
    window.setBackColor(QColor(192, 192, 192));
    controls::TextBox box(&window);
    controls::ListBox list(&window);
    // Compared with the application's own base colour, so the test does not assume what the
    // platform uses. The children are created after the window colour is set and would show it if
    // they inherited it.
    const QColor white = QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(box.palette().color(QPalette::Base), white);
    EXPECT_EQ(list.palette().color(QPalette::Base), white);
    EXPECT_EQ(window.backColor(), QColor(192, 192, 192));
}

// The list gets one width, the pitch of the heading's digits, or less where its rows would not
// fit; each field of the heading is drawn over the middle of the columns it heads.
TEST(Columns, HeadingFieldsStandOverTheirColumns) {
    controls::Form window;
    controls::Label heading("  7     6    5     4 0000", &window);
    controls::ListBox list(&window);
    window.placeChild(heading, 120, 60, 5500, 240);
    window.placeChild(list, 120, 300, 5500, 1455);
    // Each pair is a character's position in the caption and the middle of its column in the list,
    // counted in characters. The digit 7 is at position 2 and stands over 1.5; the four zeros are
    // at 21 to 24.
    const std::vector<controls::HeadingColumn> columns = {
        {2, 1.5}, {8, 5.5}, {13, 9.5}, {19, 13.5}, {21, 16.5}, {22, 17.5}, {23, 18.5}, {24, 19.5}};
    // A row length of 0 sets no limit, so the list takes the pitch of the heading's digits; with
    // 60, that many characters must fit the list's width.
    for (const int rowLength : {0, 60}) {
        controls::lineUpUnder(list, heading, columns, rowLength);
        const QFontMetricsF metrics(list.font());
        // Equal widths for the narrowest and the widest letters show that the font is fixed in
        // pitch, without which no column would line up.
        EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("MMMM"));
        const qreal pitch = metrics.horizontalAdvance("0000000000") / 10;
        const qreal digit = QFontMetricsF(heading.font()).horizontalAdvance("0000000000") / 10;
        if (rowLength == 0) {
            EXPECT_NEAR(pitch, digit, 0.2);
        } else {
            EXPECT_LE(pitch * rowLength, list.width());
        }
        const std::vector<QRectF> places = heading.fieldPlaces();
        // Eight columns make five fields, because "0000" has no blanks inside and is drawn as one.
        // The loop therefore pairs only the first four fields with a column each.
        ASSERT_EQ(places.size(), 5u);
        for (std::size_t i = 0; i < 4; ++i) {
            const qreal under =
                list.x() + controls::listTextLeft(list) + pitch * columns[i].listColumn;
            EXPECT_NEAR(heading.x() + places[i].center().x(), under, 0.5) << i;
        }
        // "0000" over its four columns' middle.
        const qreal under = list.x() + controls::listTextLeft(list) + pitch * 18;
        EXPECT_NEAR(heading.x() + places[4].center().x(), under, 0.5);
    }
}

// A caption of fields under columns draws each field centred on its column, blanks aside.
TEST(Label, FieldsCentredOnTheirColumns) {
    controls::Label label(" 120   5  12", nullptr);
    label.resize(200, 20);
    label.setColumnCentres({20, 60, 100});
    const std::vector<QRectF> places = label.fieldPlaces();
    ASSERT_EQ(places.size(), 3u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_NEAR(places[i].center().x(), label.columnCentres()[i], 0.01);
    }
    // Four fields now meet three centres; the one left over must still be placed, to the right of
    // the third and without touching it.
    label.setCaption("1 2 3 4");
    ASSERT_EQ(label.fieldPlaces().size(), 4u);
    EXPECT_GT(label.fieldPlaces()[3].left(), label.fieldPlaces()[2].right());
}

}  // namespace
