/*
 * Measures whether the digits of a heading stand over the columns they head, as pixel middles
 * taken along the window's x axis. misalignedColumns takes each heading digit, gets its middle
 * from drawnMiddle, has the digit's RowSpan pick the characters it heads in each row, and compares
 * the two middles. The rows come from a list, measured by listMiddle, or from a second label,
 * measured by drawnMiddle again. The middles are recomputed from fonts, margins and layout rather
 * than read from a picture, so they hold only while this arithmetic follows the way the controls
 * draw.
 */
#include "tests/captions/columncheck.h"

#include "controls/columns.h"
#include "controls/label.h"
#include "controls/listbox.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace captiontest {

namespace {

// The middle of characters first to last of a label's caption as the label draws it, in
// pixels from the window's left edge; none when they are not drawn.
std::optional<double> drawnMiddle(const QWidget& window, const controls::Label& label, Span span) {
    // Label, list and heading are separate widgets, so every middle is shifted to the window's own
    // coordinates; otherwise two of them could not be compared.
    const double origin = label.mapTo(&window, QPoint(0, 0)).x();
    const QString text = label.text();
    if (span.first < 0 || span.last >= text.size() || span.first > span.last) {
        return std::nullopt;
    }
    if (!label.columnCentres().empty()) {
        // Drawn field by field, each in its own place.
        const std::vector<QRectF> places = label.fieldPlaces();
        const QFontMetricsF metrics(label.fieldFont());
        const std::vector<controls::Field> fields = controls::fieldsOf(text);
        for (std::size_t i = 0; i < fields.size() && i < places.size(); ++i) {
            const controls::Field& run = fields[i];
            // The whole span must lie inside one field. A span that starts on a blank or reaches
            // into the next field matches none, and the label counts as not drawing it.
            if (span.first >= run.start && span.last < run.start + run.length) {
                const QString drawn = text.mid(run.start, run.length);
                const double left = metrics.horizontalAdvance(drawn.left(span.first - run.start));
                // The last character belongs to the span, hence last + 1: for characters 1 to 2 of
                // "120" the left edge is the width of "1", the right edge the width of "120", and
                // the middle is halfway between.
                const double right =
                    metrics.horizontalAdvance(drawn.left(span.last + 1 - run.start));
                return origin + places[i].left() + (left + right) / 2;
            }
        }
        return std::nullopt;
    }
    // Drawn as the label lays out its caption: within its contents, margin and indent,
    // wrapped at blanks when it wraps, clipped to its room.
    const QRectF room = drawnRoom(label);
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    // Each line starts where the one before it ended, so the sum in y tells further down which
    // lines still fall within the label's height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(span.first);
    // Three cases count as not drawn: no line holds the first character, the span is split over
    // two lines, or the line's baseline lies below the room, as for a caption that wrapped onto a
    // line the label clips.
    if (!line.isValid() ||
        layout.lineForTextPosition(span.last).lineNumber() != line.lineNumber() ||
        line.y() + line.ascent() > room.height()) {
        return std::nullopt;
    }
    double shift = 0;
    if (label.alignment() & Qt::AlignHCenter) {
        shift = (room.width() - line.naturalTextWidth()) / 2;
    } else if (label.alignment() & Qt::AlignRight) {
        shift = room.width() - line.naturalTextWidth();
    }
    const double left = line.cursorToX(span.first);
    const double right = line.cursorToX(span.last + 1);
    // Text that ends past the room's right edge is clipped there; half a pixel is allowed for
    // fractional widths.
    if (shift + right > room.width() + 0.5) {
        return std::nullopt;
    }
    return origin + room.left() + shift + (left + right) / 2;
}

// The same for characters of a list's item, as the list draws its rows.
double listMiddle(const QWidget& window, const controls::ListBox& list, int row, Span span) {
    // The row's rectangle is in the viewport's coordinates, not the list's, so the viewport does
    // the mapping to the window. Item views draw their text one pixel more than the style's focus
    // margin in from that edge.
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    const int textMargin =
        list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const double left = list.viewport()->mapTo(&window, rect.topLeft()).x() + textMargin;
    const QFontMetricsF metrics(list.font());
    const QString text = list.item(row);
    // Each piece of the item is drawn from its own place.
    for (const controls::ListBox::Piece& piece : list.pieces(text)) {
        if (span.first >= piece.start && span.first < piece.start + piece.length) {
            const QString drawn = text.mid(piece.start, piece.length);
            const int first = span.first - piece.start;
            // A span that runs on past its piece is measured only up to the piece's last
            // character, since the next piece has a place of its own.
            const int last = std::min(span.last - piece.start, piece.length - 1);
            return left + piece.left +
                   (metrics.horizontalAdvance(drawn.left(first)) +
                    metrics.horizontalAdvance(drawn.left(last + 1))) /
                       2;
        }
    }
    // A span that starts in no piece yields the row's left edge. It still takes part in the
    // comparison, unlike in drawnMiddle, which reports such a span as not drawn.
    return left;
}

}  // namespace

QRect drawnRoom(const QLabel& label) {
    QRect room = label.contentsRect();
    const int margin = label.margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent means none was set: a framed label then uses half the width of an x. The
    // margin is already off the room, so only the rest is added: with an x of 8 px and a margin of
    // 1, 3 more pixels make 4 in all. If the margin is the larger, the result is negative and
    // nothing is added.
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    }
    // The indent applies on every side the caption is aligned to, the top one included.
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft) {
            room.setLeft(room.left() + indent);
        }
        if (align & Qt::AlignRight) {
            room.setRight(room.right() - indent);
        }
        if (align & Qt::AlignTop) {
            room.setTop(room.top() + indent);
        }
        if (align & Qt::AlignBottom) {
            room.setBottom(room.bottom() - indent);
        }
    }
    return room;
}

// A blank at the index still counts as the character there; only a row too short to reach it has
// none. The index must not be negative, as only the upper end is tested.
RowSpan character(int index) {
    return [index](const QString& row) -> std::optional<Span> {
        if (index >= row.size()) {
            return std::nullopt;
        }
        return Span{index, index};
    };
}

// The span follows the run however wide it is: field(1) of " 120 120" is characters 5 to 7, so a
// heading digit is held against the middle of the whole number and not of its first digit.
RowSpan field(int index) {
    return [index](const QString& row) -> std::optional<Span> {
        const std::vector<controls::Field> fields = controls::fieldsOf(row);
        if (index >= static_cast<int>(fields.size())) {
            return std::nullopt;
        }
        const controls::Field& run = fields[static_cast<std::size_t>(index)];
        return Span{run.start, run.start + run.length - 1};
    };
}

// Each entry needs a heading, which is used untested. Within a heading, digits that are not drawn
// and digits that are off are gathered into one message each, while a position that holds no digit
// gets a message of its own.
QStringList misalignedColumns(const QWidget& window, const std::vector<HeadingOver>& headings,
                              double tolerance) {
    QStringList misaligned;
    for (const HeadingOver& over : headings) {
        const controls::Label& heading = *over.heading;
        const QString caption = heading.text();
        QStringList notDrawn;
        int off = 0;
        double worst = 0;
        QString worstWhere;
        for (const auto& [index, spanOf] : over.digits) {
            // A position past the caption or on another character means that the table of
            // positions no longer fits the caption, so there is nothing to measure.
            if (index >= caption.size() || !caption.at(index).isDigit()) {
                misaligned.append(QStringLiteral("%1 \"%2\": character %3 is no digit")
                                      .arg(over.name, caption)
                                      .arg(index));
                continue;
            }
            const std::optional<double> digit = drawnMiddle(window, heading, {index, index});
            if (!digit) {
                notDrawn.append(QString::number(index));
                continue;
            }
            double farthest = 0;
            QString farthestRow;
            const auto compare = [&](const QString& row, std::optional<double> middle) {
                // Row text that is not drawn counts as infinitely far, so it exceeds any finite
                // tolerance and becomes the farthest row.
                const double distance = middle ? std::abs(*middle - *digit) : HUGE_VAL;
                if (distance > farthest) {
                    farthest = distance;
                    farthestRow = middle ? row : row + QStringLiteral(" (not drawn)");
                }
            };
            // When both list and rows are set, the list is used. With neither, or with no row that
            // has something in the column, farthest stays 0 and the digit passes.
            if (over.list != nullptr) {
                const QStringList rows = over.list->items();
                for (int row = 0; row < rows.size(); ++row) {
                    if (const std::optional<Span> span = spanOf(rows[row])) {
                        compare(rows[row], listMiddle(window, *over.list, row, *span));
                    }
                }
            } else if (over.rows != nullptr) {
                const QString row = over.rows->text();
                if (const std::optional<Span> span = spanOf(row)) {
                    compare(row, drawnMiddle(window, *over.rows, *span));
                }
            }
            // A distance equal to the tolerance still passes: with 2, a digit 2.0 px away is
            // accepted and one 2.1 px away is counted.
            if (farthest > tolerance) {
                ++off;
                if (farthest > worst) {
                    worst = farthest;
                    worstWhere = QStringLiteral("character %1 (%2) by %3 px in \"%4\"")
                                     .arg(index)
                                     .arg(caption.at(index))
                                     .arg(farthest, 0, 'f', 1)
                                     .arg(farthestRow);
                }
            }
        }
        if (!notDrawn.isEmpty()) {
            misaligned.append(QStringLiteral("%1 \"%2\": characters %3 are not drawn")
                                  .arg(over.name, caption, notDrawn.join(QStringLiteral(", "))));
        }
        if (off > 0) {
            misaligned.append(QStringLiteral("%1 \"%2\": %3 digits off their columns, the worst %4")
                                  .arg(over.name, caption)
                                  .arg(off)
                                  .arg(worstWhere));
        }
    }
    return misaligned;
}

}  // namespace captiontest
