/*
 * Examines the controls of a window for text that does not fit and text that hardly stands out,
 * and returns one entry for each finding. cutCaptions measures texts in their fonts against the
 * room the style leaves them; unreadableTexts takes a picture of the window and compares the text
 * colour with the face found in it. Both walk through all descendants, leave out separate windows
 * and hidden controls, and choose the measure by the control's type. A type without a branch of
 * its own gives no finding, so a new kind of control needs one in cutCaptions and in shownText.
 */
#include "tests/captions/captioncheck.h"

#include "tests/captions/columncheck.h"

#include "controls/button3d.h"
#include "controls/checkbox.h"
#include "controls/columns.h"
#include "controls/contrast.h"
#include "controls/fitfont.h"
#include "controls/frame.h"
#include "controls/grid.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/optionbutton.h"
#include "controls/panel3d.h"
#include "controls/textbox.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>

namespace captiontest {

namespace {

// What a caption needs, measured as the control draws it: wrapped within the width when the
// control wraps, on one line otherwise. Trailing blanks take no room once the line ends.
QSize needed(const QFontMetrics& metrics, const QString& text, int width, bool wraps) {
    // TextShowMnemonic keeps the & of a shortcut from being measured as a character. The width is
    // held to at least 1 because a room less its margins can come out at zero or below, and the
    // great height leaves wrapped text free to run as deep as it needs.
    const int flags = Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), 100000), flags, text).size();
}

// Gives the class, the object name if there is one, the text and both sizes, as in:
// controls::Label Label1 "Abc" needs 50x13 in 40x15.
QString describe(const QWidget& control, const QString& text, QSize need, QSize room) {
    const QString name =
        control.objectName().isEmpty() ? QString() : QStringLiteral(" ") + control.objectName();
    return QStringLiteral("%1%2 \"%3\" needs %4x%5 in %6x%7")
        .arg(QString::fromLatin1(control.metaObject()->className()), name, text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// Only the size of the room counts, not its place, so callers may pass a rectangle at 0,0. An
// exact fit passes: a text 40 wide fits a room of 40, and one of 41 is reported. Blank text has
// nothing to cut.
void check(QStringList& cut, const QWidget& control, const QFont& font, const QString& text,
           const QRect& room, bool wraps) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    const QSize need = needed(QFontMetrics(font), text, room.width(), wraps);
    if (need.width() > room.width() || need.height() > room.height()) {
        cut.append(describe(control, text, need, room.size()));
    }
}

// Asks the style for the part of the button left to its contents, so the room follows the style in
// use. initFrom supplies the rectangle and state, but not the text, which is set by hand.
template <class Button>
QRect contentsOf(const Button& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

// Row 0 and column 0 of cellText hold the headings, while the header views number their sections
// from 0 without them. Column 1 is therefore section 0, hence the - 1 throughout.
void checkGrid(QStringList& cut, const controls::Grid& grid) {
    const QFont metricsFont = grid.horizontalHeader()->font();
    // Taken twice, once for each end of the heading's text.
    const int margin = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &grid);
    for (int col = 1; col < grid.cols(); ++col) {
        const QRect room(0, 0, grid.horizontalHeader()->sectionSize(col - 1) - margin,
                         grid.horizontalHeader()->height());
        check(cut, grid, metricsFont, grid.cellText(0, col), room, false);
    }
    for (int row = 1; row < grid.rows(); ++row) {
        const QRect room(0, 0, grid.verticalHeader()->width() - margin,
                         grid.verticalHeader()->sectionSize(row - 1));
        check(cut, grid, metricsFont, grid.cellText(row, 0), room, false);
    }
    // Cells, in the font each is drawn in.
    for (int row = 1; row < grid.rows(); ++row) {
        for (int col = 1; col < grid.cols(); ++col) {
            const QString text = grid.cellText(row, col);
            if (text.trimmed().isEmpty()) {
                continue;
            }
            const QRect room(0, 0, grid.cellTextRoom(col),
                             grid.verticalHeader()->sectionSize(row - 1));
            check(cut, grid, grid.cellFont(row, col), text, room, false);
        }
    }
}

// A caption drawn field by field under columns: every field inside the label, one line high,
// and clear of the next.
void checkFields(QStringList& cut, const controls::Label& label) {
    // The places are expected from left to right, as each is compared only with the next. Fields
    // that just touch, one ending at 20 and the next starting at 20, count as not clear, while
    // half a pixel past the label's right edge is let through as rounding.
    const std::vector<QRectF> places = label.fieldPlaces();
    const QRectF room = label.contentsRect();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QRectF& place = places[i];
        const bool inside = place.left() >= room.left() && place.right() <= room.right() + 0.5 &&
                            place.height() <= room.height();
        // The last field has no neighbour; testing for it first also keeps places[i + 1] within
        // the vector.
        const bool clear = i + 1 == places.size() || place.right() < places[i + 1].left();
        if (!inside || !clear) {
            cut.append(describe(label, label.text(), place.size().toSize(), room.size().toSize()) +
                       QStringLiteral(" (field %1)").arg(i + 1));
        }
    }
}

// Wants a digit after optional blanks and a sign, then only digits, blanks, points, commas and
// colons. "-5", "1 234,5" and "12:30" match; an empty text, a lone "-" and "5 db" do not.
bool isNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9][0-9 .,:]*$"));
    return number.match(text).hasMatch();
}

// A text box's text, inside the box's frame and its own margin of two pixels a side.
QRect textBoxRoom(const controls::TextBox& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    // The style takes this width off when it works out the contents, so it must be set before the
    // call; a box without a frame gives up nothing for one.
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    room = room.marginsRemoved(box.textMargins());
    constexpr int kLineEditMargin = 2;
    room.adjust(kLineEditMargin, 0, -kLineEditMargin, 0);
    return room;
}

// A list's items must show whole within the list, or within as far as it scrolls sideways.
// Trailing blanks take no room. One line for the widest item that does not.
void checkList(QStringList& cut, const controls::ListBox& list) {
    const QFontMetrics metrics(list.font());
    // listTextLeft counts from the list's outer edge, so the frame is taken off to get the inset
    // within the viewport. With a viewport of 200, no wider extent, text at 6 and a frame of 2,
    // the room is 200 - 4 = 196.
    const int room = std::max(list.viewport()->width(), list.horizontalExtent()) -
                     (controls::listTextLeft(list) - list.frameWidth());
    QString widest;
    // Starting from the room makes the loop notice only items that do not fit. In a room of 196,
    // items of 190, 210 and 205 leave 210 as the one reported.
    int widestNeed = room;
    for (const QString& item : list.items()) {
        const QString shown = controls::withoutTrailingBlanks(item);
        // The ink, not the advance: the last digit's bearing may pass the edge.
        const int need = metrics.boundingRect(shown).right() + 1;
        if (need > widestNeed) {
            widestNeed = need;
            widest = shown;
        }
    }
    if (!widest.isEmpty()) {
        cut.append(describe(list, widest, QSize(widestNeed, metrics.height()),
                            QSize(room, metrics.height())));
    }
}

// The face of a part of the window's picture: its pixel of middle lightness, since a caption's
// ink covers less of a control than its face does and a bevel's gradient shades the face.
QColor faceOf(const QImage& picture, const QRect& part) {
    // Clipped to the picture because pixels outside it cannot be read. If nothing is left the
    // result is an invalid colour.
    const QRect inside = part.intersected(picture.rect());
    std::vector<std::pair<int, QRgb>> pixels;
    pixels.reserve(static_cast<std::size_t>(inside.width()) * inside.height());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            pixels.emplace_back(qGray(pixel), pixel);
        }
    }
    if (pixels.empty()) {
        return {};
    }
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    // Only the middle element has to be in its place, so a full sort is not needed. With 30 ink
    // pixels and 70 of the face, index 50 falls among the face pixels whether the ink is the
    // darker or the lighter. Pairs compare by grey first, then by the colour value, which settles
    // ties the same way each time.
    std::nth_element(pixels.begin(), middle, pixels.end());
    return QColor::fromRgb(middle->second);
}

// Where a control's text goes: inside its bevels, beside its indicator, inside its frame.
QRect textPart(const QWidget& control) {
    if (const auto* button = qobject_cast<const controls::Button3D*>(&control)) {
        return contentsOf(*button, QStyle::SE_PushButtonContents);
    }
    if (const auto* option = qobject_cast<const controls::OptionButton*>(&control)) {
        return contentsOf(*option, QStyle::SE_RadioButtonContents);
    }
    if (const auto* box = qobject_cast<const controls::CheckBox*>(&control)) {
        return contentsOf(*box, QStyle::SE_CheckBoxContents);
    }
    if (const auto* view = qobject_cast<const QAbstractScrollArea*>(&control)) {
        // The viewport leaves out the frame, the scroll bars and a grid's headers, so none of
        // these is taken for the face behind the text.
        return view->viewport()->geometry();
    }
    if (const auto* box = qobject_cast<const controls::TextBox*>(&control)) {
        return textBoxRoom(*box);
    }
    return control.contentsRect();
}

// The text a control shows and the palette role it is drawn in; no text: nothing to read.
struct ShownText {
    QString text;
    QPalette::ColorRole role = QPalette::WindowText;
};

// The text decides whether there is anything to read and names the control in the message. The
// role must be the one the control paints its text with, or the contrast is worked out for the
// wrong colour.
ShownText shownText(const QWidget& control) {
    if (const auto* label = qobject_cast<const controls::Label*>(&control)) {
        return {label->text()};
    }
    if (const auto* button = qobject_cast<const controls::Button3D*>(&control)) {
        // A button with a picture counts as having no text, so unreadableTexts passes over it.
        return {button->picture().isNull() ? button->text() : QString(), QPalette::ButtonText};
    }
    if (const auto* option = qobject_cast<const controls::OptionButton*>(&control)) {
        return {option->text()};
    }
    if (const auto* box = qobject_cast<const controls::CheckBox*>(&control)) {
        return {box->text()};
    }
    if (const auto* frame = qobject_cast<const controls::Frame*>(&control)) {
        return {frame->title()};
    }
    if (const auto* panel = qobject_cast<const controls::Panel3D*>(&control)) {
        return {panel->caption()};
    }
    if (const auto* list = qobject_cast<const controls::ListBox*>(&control)) {
        return {list->items().join(QString()), QPalette::Text};
    }
    if (const auto* grid = qobject_cast<const controls::Grid*>(&control)) {
        QString cells;
        // Starts at 1 because textPart covers only the viewport, where the headings are not drawn.
        for (int row = 1; row < grid->rows(); ++row) {
            for (int col = 1; col < grid->cols(); ++col) {
                cells += grid->cellText(row, col);
            }
        }
        return {cells, QPalette::Text};
    }
    if (const auto* box = qobject_cast<const controls::TextBox*>(&control)) {
        return {box->text(), QPalette::Text};
    }
    return {};
}

}  // namespace

QStringList unreadableTexts(const QWidget& window) {
    QStringList unreadable;
    // grab is not a const member, hence the cast. It renders the window with its children into a
    // pixmap, so the window need not be in front on the screen.
    const QImage picture = const_cast<QWidget&>(window).grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // A control that cannot be used shows so on purpose, faint as Windows draws it.
        if (child->isWindow() || !child->isVisibleTo(&window) || !child->isEnabled()) {
            continue;
        }
        const ShownText shown = shownText(*child);
        if (shown.text.trimmed().isEmpty()) {
            continue;
        }
        // The Active group is named so that the result does not depend on which window has the
        // focus.
        const QColor text = child->palette().color(QPalette::Active, shown.role);
        QRect part = textPart(*child);
        // Moved from the child's coordinates to the window's, which are those of the picture; the
        // size stays.
        part.moveTopLeft(child->mapTo(&window, part.topLeft()));
        // The picture is in device pixels and the layout in logical ones. At a scale of 1.5, a
        // part at 10 that is 40 wide is read from 15 and is 60 wide.
        const QRect pixels(QPoint(qRound(part.left() * scale), qRound(part.top() * scale)),
                           QSize(qRound(part.width() * scale), qRound(part.height() * scale)));
        const QColor face = faceOf(picture, pixels);
        const double ratio = controls::contrastRatio(text, face);
        // A ratio equal to the limit passes. The message quotes 40 characters at most, since a
        // list or grid hands over all its items joined together.
        if (ratio < controls::kReadableContrast) {
            const QString name = child->objectName().isEmpty()
                                     ? QString()
                                     : QStringLiteral(" ") + child->objectName();
            unreadable.append(QStringLiteral("%1%2 \"%3\": %4 on %5, %6:1")
                                  .arg(QString::fromLatin1(child->metaObject()->className()), name,
                                       shown.text.left(40), text.name(), face.name())
                                  .arg(ratio, 0, 'f', 2));
        }
    }
    return unreadable;
}

QStringList cutCaptions(const QWidget& window) {
    QStringList cut;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // Disabled controls are measured here too, unlike in unreadableTexts: a faint caption may
        // be meant, a cut one is still cut.
        if (child->isWindow() || !child->isVisibleTo(&window)) {
            continue;
        }
        // A label with column centres is drawn in separate fields, so its text as one string would
        // say nothing about the fit. The name label stays in scope down the chain, and there the
        // next branch takes the plain labels.
        if (const auto* label = qobject_cast<const controls::Label*>(child);
            label != nullptr && !label->columnCentres().empty()) {
            checkFields(cut, *label);
        } else if (label != nullptr) {
            check(cut, *label, label->font(), label->text(), drawnRoom(*label), label->wordWrap());
        } else if (const auto* button = qobject_cast<const controls::Button3D*>(child)) {
            // A button centres its caption: the blanks around it take no room.
            if (button->picture().isNull()) {
                check(cut, *button, button->captionFont(), button->text().trimmed(),
                      contentsOf(*button, QStyle::SE_PushButtonContents), false);
            }
        } else if (const auto* option = qobject_cast<const controls::OptionButton*>(child)) {
            check(cut, *option, option->font(), option->text(),
                  contentsOf(*option, QStyle::SE_RadioButtonContents), false);
        } else if (const auto* box = qobject_cast<const controls::CheckBox*>(child)) {
            check(cut, *box, box->font(), box->text(),
                  contentsOf(*box, QStyle::SE_CheckBoxContents), false);
        } else if (const auto* frame = qobject_cast<const controls::Frame*>(child)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = frame->alignment();
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, frame);
            // The title may take the frame's whole width less its corners.
            check(cut, *frame, frame->font(), frame->title(),
                  QRect(0, 0, frame->width() - 2 * std::max(0, label.left()), label.height()),
                  false);
        } else if (const auto* panel = qobject_cast<const controls::Panel3D*>(child)) {
            // Measured as wrapped, so a long caption fails by its height, or by a single word
            // wider than the panel.
            check(cut, *panel, panel->font(), panel->caption(), panel->contentsRect(), true);
        } else if (const auto* grid = qobject_cast<const controls::Grid*>(child)) {
            checkGrid(cut, *grid);
        } else if (const auto* list = qobject_cast<const controls::ListBox*>(child)) {
            checkList(cut, *list);
        } else if (const auto* box = qobject_cast<const controls::TextBox*>(child);
                   box != nullptr && isNumber(box->text())) {
            // A box of free text scrolls under its cursor; a number must show whole.
            check(cut, *box, box->font(), box->text(), textBoxRoom(*box), false);
        }
    }
    return cut;
}

}  // namespace captiontest
