#include "controls/columns.h"

#include "controls/label.h"
#include "controls/listbox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>

namespace controls {

namespace {

// The advance of one character within a line, letter spacing included.
qreal digitAdvance(const QFont& font) {
    const QFontMetricsF metrics(font);
    return (metrics.horizontalAdvance(QString(10, u'0')) -
            metrics.horizontalAdvance(QString(5, u'0'))) /
           5;
}

}  // namespace

std::vector<Field> fieldsOf(const QString& text) {
    std::vector<Field> fields;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == u' ') {
            ++i;
            continue;
        }
        const int start = i;
        while (i < text.size() && text.at(i) != u' ') {
            ++i;
        }
        fields.push_back({start, i - start});
    }
    return fields;
}

QFont fixedPitchFont(const QFont& like, qreal pitch) {
    // The suite installs DejaVu; without it, the system's font of one width.
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    if (!QFontInfo(fixed).fixedPitch()) {
        fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    fixed.setBold(like.bold());
    fixed.setPointSizeF(like.pointSizeF() > 0 ? like.pointSizeF() : 8);
    if (pitch <= 0) {
        return fixed;
    }
    // Never larger than the window's font, and no wider than the pitch, so glyphs never touch.
    const qreal natural = digitAdvance(fixed);
    if (natural > pitch) {
        fixed.setPointSizeF(std::max<qreal>(5, fixed.pointSizeF() * pitch / natural));
    }
    fixed.setLetterSpacing(QFont::AbsoluteSpacing, pitch - digitAdvance(fixed));
    return fixed;
}

int listTextLeft(const ListBox& list) {
    return list.frameWidth() +
           list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

qreal captionCharacterCentre(const Label& label, int index) {
    const QFontMetricsF metrics(label.font());
    const QString caption = label.caption();
    const qreal before = metrics.horizontalAdvance(caption.left(index));
    const qreal own = index < caption.size() ? metrics.horizontalAdvance(caption.at(index)) : 0;
    return label.contentsRect().left() + label.margin() + std::max(0, label.indent()) + before +
           own / 2;
}

void lineUpUnder(ListBox& list, Label& heading, const std::vector<HeadingColumn>& columns,
                 int rowLength) {
    // One pitch for the heading's digits and the list's characters, so that a heading field of
    // several digits stands over as many characters; narrower where the rows would not fit.
    qreal pitch = digitAdvance(heading.font());
    if (rowLength > 0) {
        const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
        const int room = list.width() - 2 * listTextLeft(list) - scrollBar;
        pitch = std::min(pitch, static_cast<qreal>(room) / rowLength);
    }
    list.setFont(fixedPitchFont(heading.font(), pitch));
    placeHeading(heading, list, columns);
}

void placeHeading(Label& heading, const ListBox& list, const std::vector<HeadingColumn>& columns) {
    const qreal pitch = digitAdvance(list.font());
    const qreal listLeft = list.x() + listTextLeft(list) - heading.x();
    // Each field of the caption over the middle of the columns its characters head.
    const QString caption = heading.caption();
    std::vector<qreal> centres;
    qreal lastShift = 0;
    for (const Field& field : fieldsOf(caption)) {
        const int start = field.start;
        const int end = field.start + field.length;
        qreal sum = 0;
        int count = 0;
        for (const HeadingColumn& c : columns) {
            if (c.headingIndex >= start && c.headingIndex < end) {
                sum += listLeft + pitch * c.listColumn;
                ++count;
            }
        }
        // A field that heads no column keeps its place beside the one before it.
        const qreal own =
            (captionCharacterCentre(heading, start) + captionCharacterCentre(heading, end - 1)) / 2;
        if (count > 0) {
            centres.push_back(sum / count);
            lastShift = centres.back() - own;
        } else {
            centres.push_back(own + lastShift);
        }
    }
    heading.setIndent(0);
    heading.setColumnCentres(std::move(centres));
}

void centreFieldsOn(ListBox& list, const std::vector<qreal>& listColumns) {
    const qreal pitch = digitAdvance(list.font());
    std::vector<qreal> centres;
    for (const qreal column : listColumns) {
        centres.push_back(pitch * column);
    }
    list.setColumnCentres(std::move(centres));
}

}  // namespace controls
