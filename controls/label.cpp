/*
 * Shows a caption either as QLabel lays it out or, once column centres are set, field by field
 * under those columns. In the second case fieldFont() tries fonts by measuring them with
 * fieldPlacesIn(), and paintEvent() draws with the font found and the places measured in it.
 * Alignment and border both end in keepRoomInsideBorder(), as the margins depend on the two
 * together. Mouse events go to the click tracker instead of QLabel, and its answers decide when
 * the signals are sent.
 */
#include "controls/label.h"

#include "controls/fitfont.h"
#include "controls/twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace controls {

Label::Label(QWidget* parent) : QLabel(parent) {
    // Markup in a caption is shown as typed, not interpreted.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setCaptionAlignment(Alignment::Left);
}

Label::Label(const QString& caption, QWidget* parent) : Label(parent) {
    setCaption(caption);
}

void Label::setForeColor(const QColor& color) {
    // The qualified name is needed: inside the class, the member hides the namespace's function of
    // the same name.
    controls::setForeColor(*this, color);
}

QColor Label::foreColor() const {
    return controls::foreColor(*this);
}

void Label::setBackColor(const QColor& color) {
    controls::setBackColor(*this, color);
}

void Label::setCaptionAlignment(Alignment alignment) {
    alignment_ = alignment;
    switch (alignment) {
        case Alignment::Left:
            setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
        case Alignment::Right:
            setAlignment(Qt::AlignRight | Qt::AlignTop);
            break;
        case Alignment::Centre:
            setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            break;
    }
    keepRoomInsideBorder();
}

void Label::setBorder(bool border) {
    // The shape comes first, since keepRoomInsideBorder() asks hasBorder(), which reads it.
    setFrameShape(border ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    keepRoomInsideBorder();
}

void Label::keepRoomInsideBorder() {
    // Half an "x" of room inside a border on the side the caption is aligned to, as Qt gives by
    // default, but none above it: Qt's default indent would also push a top-aligned caption
    // down, off a label one line high.
    const bool border = hasBorder();
    // An "x" 7 pixels wide gives 3; a centred caption gets no margin on either side.
    const int side = border ? fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    setIndent(border ? 0 : -1);
    setContentsMargins(alignment_ == Alignment::Left ? side : 0, 0,
                       alignment_ == Alignment::Right ? side : 0, 0);
}

void Label::setUnderline(bool underline) {
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void Label::setColumnCentres(std::vector<qreal> centres) {
    columnCentres_ = std::move(centres);
    update();
}

std::vector<QRectF> Label::fieldPlaces() const {
    return fieldPlacesIn(fieldFont());
}

QFont Label::fieldFont() const {
    const QRectF room = contentsRect();
    return fittedFont(font(), [&](const QFont& f) {
        const std::vector<QRectF> places = fieldPlacesIn(f);
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Half a pixel over the right edge is tolerated, but fields that merely touch fail. A
            // caption without fields passes in any font.
            if (places[i].left() < room.left() || places[i].right() > room.right() + 0.5 ||
                (i + 1 < places.size() && places[i].right() >= places[i + 1].left())) {
                return false;
            }
        }
        return true;
    });
}

std::vector<QRectF> Label::fieldPlacesIn(const QFont& font) const {
    std::vector<QRectF> places;
    if (columnCentres_.empty()) {
        return places;
    }
    const QFontMetricsF metrics(font);
    const QRectF room = contentsRect();
    qreal next = room.left();
    const QStringList fields = text().split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // A field 30 wide on centre 100 runs from 85 to 115.
        const qreal width = metrics.horizontalAdvance(fields[i]);
        // Fields beyond the columns follow the last one, so that nothing is lost.
        const qreal left = i < static_cast<qsizetype>(columnCentres_.size())
                               ? columnCentres_[static_cast<std::size_t>(i)] - width / 2
                               : next + metrics.horizontalAdvance(u' ');
        places.emplace_back(left, room.top(), width, metrics.height());
        next = left + width;
    }
    // Columns too close for their fields: a field gives way to the left, half a blank clear of
    // the next one, as far as the label has room.
    const qreal gap = metrics.horizontalAdvance(u' ') / 2;
    // Goes from right to left, so that each field is checked against a neighbour already in its
    // final place. With a gap of 2, fields at 40-60, 55-75 and 70-90 end at 26-46, 48-68 and
    // 70-90. The last field never moves.
    for (std::size_t i = places.size(); i > 1; --i) {
        QRectF& before = places[i - 2];
        const qreal limit = places[i - 1].left() - gap;
        if (before.right() > limit) {
            // The label's left edge wins over the gap, so fields can still overlap here;
            // fieldFont() then rejects the font.
            before.moveRight(std::max(limit, room.left() + before.width()));
        }
    }
    return places;
}

void Label::paintEvent(QPaintEvent* event) {
    if (columnCentres_.empty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is bypassed here, so the border has to be drawn explicitly.
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    const QFont fitted = fieldFont();
    painter.setFont(fitted);
    // Must split exactly as fieldPlacesIn() does, because fields and places are paired by index.
    const QStringList fields = text().split(u' ', Qt::SkipEmptyParts);
    const std::vector<QRectF> places = fieldPlacesIn(fitted);
    for (std::size_t i = 0; i < places.size(); ++i) {
        painter.drawText(places[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         fields[static_cast<qsizetype>(i)]);
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.release(*this, event)) {
        emit Click();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (ClickTracker::doubleClick(event)) {
        emit DblClick();
    }
}

}  // namespace controls
