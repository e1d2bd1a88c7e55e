/*
 * Draws a scrolling list with one selected row straight from compact records. The vertical scroll
 * bar counts in rows, and its value is the first visible row, from which painting, mouse and keys
 * all work. A change of the entries or the height has to go through updateScrolling to keep the
 * bar's range right. Mouse and keys both end in setListIndex, which scrolls the row into view and
 * repaints.
 */
#include "evaluation/entrylist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace druvan {

EntryList::EntryList(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrolling();
}

void EntryList::setEntries(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    current_ = -1;
    // The range must follow the new count before the bar is set back to the top.
    updateScrolling();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QString EntryList::item(int index) const {
    if (index < 0 || index >= count()) {
        return QString();
    }
    return entryText(entries_[static_cast<std::size_t>(index)]);
}

int EntryList::topIndex() const {
    return verticalScrollBar()->value();
}

void EntryList::setTopIndex(int index) {
    verticalScrollBar()->setValue(index);
}

void EntryList::setListIndex(int index) {
    current_ = index >= 0 && index < count() ? index : -1;
    if (current_ >= 0) {
        makeVisible(current_);
    }
    viewport()->update();
}

int EntryList::rowHeight() const {
    // At least 1, because the row height is used as a divisor.
    return std::max(1, fontMetrics().height() + 1);
}

int EntryList::visibleRows() const {
    return std::max(1, viewport()->height() / rowHeight());
}

void EntryList::updateScrolling() {
    QScrollBar* bar = verticalScrollBar();
    // With 100 entries and 10 visible rows the top runs from 0 to 90, so the last entry can reach
    // the bottom row but not leave it. A list that fits gets the range 0 to 0.
    bar->setRange(0, std::max(0, count() - visibleRows()));
    bar->setPageStep(visibleRows());
    bar->setSingleStep(1);
}

void EntryList::makeVisible(int index) {
    if (index < topIndex()) {
        setTopIndex(index);
    } else if (index >= topIndex() + visibleRows()) {
        // Scrolls just far enough: with 10 visible rows, row 25 gives top 16 and appears at the
        // bottom.
        setTopIndex(index - visibleRows() + 1);
    }
}

void EntryList::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = rowHeight();
    const int first = topIndex();
    // One row more than fits whole, to fill the partly visible strip at the bottom.
    const int last = std::min(count(), first + visibleRows() + 1);
    for (int index = first; index < last; ++index) {
        const QRect row(0, (index - first) * height, viewport()->width(), height);
        if (index == current_) {
            painter.fillRect(row, palette().highlight());
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::Text));
        }
        painter.drawText(row.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         entryText(entries_[static_cast<std::size_t>(index)]));
    }
}

void EntryList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrolling();
}

void EntryList::mousePressEvent(QMouseEvent* event) {
    const int index = topIndex() + static_cast<int>(event->position().y()) / rowHeight();
    if (index < count()) {
        setListIndex(index);
    }
}

void EntryList::keyPressEvent(QKeyEvent* event) {
    if (count() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Without a selection the keys start from the top visible row, and Down then selects that row
    // itself.
    int index = current_ < 0 ? topIndex() : current_;
    switch (event->key()) {
        case Qt::Key_Up:
            --index;
            break;
        case Qt::Key_Down:
            index = current_ < 0 ? index : index + 1;
            break;
        case Qt::Key_PageUp:
            index -= visibleRows();
            break;
        case Qt::Key_PageDown:
            index += visibleRows();
            break;
        case Qt::Key_Home:
            index = 0;
            break;
        case Qt::Key_End:
            index = count() - 1;
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    // setListIndex would clear the selection for an index out of range, so a step past either end
    // stops at the first or last row.
    setListIndex(std::clamp(index, 0, count() - 1));
}

void EntryList::scrollContentsBy(int, int) {
    // Rows are placed by the bar's value, so a scroll needs a repaint and no shifting of pixels.
    viewport()->update();
}

}  // namespace druvan
