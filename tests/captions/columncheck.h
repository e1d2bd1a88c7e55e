#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QRect;
class QWidget;

namespace controls {
class Label;
class ListBox;
}  // namespace controls

namespace captiontest {

// Characters first to last of a row, the ones a heading character stands over.
struct Span {
    int first = 0;
    int last = 0;
};
// Where in a row a heading character's column falls; none: that row has nothing there.
using RowSpan = std::function<std::optional<Span>(const QString& row)>;
// The row's character at index (from 0).
RowSpan character(int index);
// The row's index-th run of characters other than blanks (from 0).
RowSpan field(int index);

// A heading over rows: the items of a list, or a label of fields under the heading. Each
// heading character given is a digit that heads, in every row, the span beside it.
struct HeadingOver {
    QString name;  // the heading's, for the report
    const controls::Label* heading = nullptr;
    const controls::ListBox* list = nullptr;
    const controls::Label* rows = nullptr;
    std::vector<std::pair<int, RowSpan>> digits;
};

// Where a label draws its caption: its contents less its margin and its indent, which
// applies on each side the caption is aligned to.
QRect drawnRoom(const QLabel& label);

// Every heading digit whose middle, as the heading draws it, is not within `tolerance` pixels
// of the middle of what it heads in some row, as the row is drawn, or that is not drawn at all
// (a caption that wraps onto a clipped line, or runs out of its label). One line for each,
// naming the heading, the digit and the row that stands farthest from it.
QStringList misalignedColumns(const QWidget& window, const std::vector<HeadingOver>& headings,
                              double tolerance = 2);

}  // namespace captiontest
