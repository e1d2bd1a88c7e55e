#include "controls/columns.h"

#include "controls/label.h"
#include "controls/listbox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>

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

void lineUpUnder(ListBox& list, Label& heading, const std::vector<HeadingColumn>& columns) {
    // The least-squares slope of heading places over list columns is the pitch.
    qreal meanColumn = 0;
    qreal meanPlace = 0;
    for (const HeadingColumn& c : columns) {
        meanColumn += c.listColumn;
        meanPlace += captionCharacterCentre(heading, c.headingIndex);
    }
    const qreal n = static_cast<qreal>(columns.size());
    meanColumn /= n;
    meanPlace /= n;
    qreal covariance = 0;
    qreal variance = 0;
    for (const HeadingColumn& c : columns) {
        const qreal column = c.listColumn - meanColumn;
        covariance += column * (captionCharacterCentre(heading, c.headingIndex) - meanPlace);
        variance += column * column;
    }
    const qreal pitch = variance > 0 ? covariance / variance : digitAdvance(heading.font());
    list.setFont(fixedPitchFont(heading.font(), pitch));
    placeHeading(heading, list, columns);
}

void placeHeading(Label& heading, const ListBox& list, const std::vector<HeadingColumn>& columns) {
    const qreal pitch = digitAdvance(list.font());
    qreal shift = 0;
    for (const HeadingColumn& c : columns) {
        shift += pitch * c.listColumn - captionCharacterCentre(heading, c.headingIndex);
    }
    shift /= static_cast<qreal>(columns.size());
    // The caption moves within its label while it can, so a heading's background stays put.
    const int indent =
        std::max(0, heading.indent()) + qRound(list.x() + listTextLeft(list) + shift - heading.x());
    if (indent >= 0) {
        heading.setIndent(indent);
    } else {
        heading.setIndent(0);
        heading.move(std::max(0, heading.x() + indent), heading.y());
    }
}

}  // namespace controls
