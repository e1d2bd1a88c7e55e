#include "controls/listbox.h"

#include "controls/columns.h"
#include "controls/fitfont.h"
#include "controls/twips.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace controls {

namespace {

// How wide items are in one font, from the advances of their characters, so that a list of
// ten thousand items is told its widest without laying out each one.
class Wideness {
  public:
    explicit Wideness(const QFont& font) : metrics_(font) {
        for (std::size_t c = 0; c < ascii_.size(); ++c) {
            ascii_[c] = metrics_.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        }
    }
    qreal of(const QString& text) const {
        qreal width = 0;
        for (const QChar c : text) {
            width +=
                c.unicode() < ascii_.size() ? ascii_[c.unicode()] : metrics_.horizontalAdvance(c);
        }
        return width;
    }

  private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_{};
};

// Collation weights of one character: the primary weight orders classes (blanks and symbols,
// then digits, then letters) and, within them, symbols by code, digits by value, letters by
// their lower-case base letter; the secondary weight is the accent, the tertiary the case.
struct Weights {
    quint32 primary;
    quint32 secondary;
    quint32 tertiary;
};

// The class number sits in bits 24 and up, above any 16-bit character code, so digits outrank
// symbols and letters outrank digits whatever their codes. 'B' gives primary (2 << 24) | 'b',
// secondary 0 and tertiary 1; 'b' differs from it just by tertiary 0.
Weights weightsOf(QChar ch) {
    const char16_t code = ch.unicode();
    if (code < 0x80) {
        if (code >= '0' && code <= '9') {
            return {(1u << 24) | static_cast<quint32>(code - '0'), 0, 0};
        }
        if (code >= 'a' && code <= 'z') {
            return {(2u << 24) | code, 0, 0};
        }
        if (code >= 'A' && code <= 'Z') {
            return {(2u << 24) | static_cast<quint32>(code - 'A' + 'a'), 0, 1};
        }
        return {code, 0, 0};
    }
    if (ch.isDigit()) {
        return {(1u << 24) | static_cast<quint32>(ch.digitValue()), 0, 0};
    }
    if (ch.isLetter()) {
        QChar base = ch;
        quint32 accent = 0;
        const QString decomposed = ch.decomposition();
        // é decomposes canonically to e and U+0301, so it takes the primary weight of e, with
        // 0x301 as its accent. A letter without such a decomposition is its own base and has
        // accent 0.
        if (ch.decompositionTag() == QChar::Canonical && decomposed.size() >= 2 &&
            decomposed.at(0).isLetter()) {
            base = decomposed.at(0);
            accent = decomposed.at(1).unicode();
        }
        const QChar lower = base.toLower();
        return {(2u << 24) | lower.unicode(), accent, base == lower ? 0u : 1u};
    }
    return {static_cast<quint32>(ch.unicode()), 0, 0};
}

// Compares on a single level, picked by the member pointer. The first position that differs
// decides; if the shared part is equal, the shorter string comes first, as "ab" before "abc".
int compareLevel(const QString& a, const QString& b, quint32 Weights::*level) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 wa = weightsOf(a.at(i)).*level;
        const quint32 wb = weightsOf(b.at(i)).*level;
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return 0;
}

// Rows of the full width of the list or of its sideways extent, never elided.
class RowDelegate : public QStyledItemDelegate {
  public:
    // Owned by its list, so that it goes with it.
    explicit RowDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // Rows keep their height when the font gives way (setKeepItemsWhole), so that the list
        // shows as many rows as before.
        return QSize(std::max(list_->viewport()->width(), list_->horizontalExtent()),
                     std::max(hint.height(), list_->wholeItemsRowHeight()));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (list_->columnCentres().empty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The row's face, selection and focus as the style draws them, then the pieces.
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString text = row.text;
        row.text.clear();
        const QWidget* widget = row.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        const int textMargin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QFontMetricsF metrics(row.font);
        const qreal baseline =
            row.rect.top() + (row.rect.height() - metrics.height()) / 2 + metrics.ascent();
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(
            row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        for (const ListBox::Piece& piece : list_->pieces(text)) {
            painter->drawText(QPointF(row.rect.left() + textMargin + piece.left, baseline),
                              text.mid(piece.start, piece.length));
        }
        painter->restore();
    }

  protected:
    // A row shows at most as many characters as it has pixels (no glyph is narrower), so a
    // longer item is cut before it is laid out: a line of a megabyte costs no more than one
    // that fills the row.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const qsizetype shown = std::max(list_->viewport()->width(), list_->horizontalExtent()) + 1;
        if (option->text.size() > shown) {
            option->text.truncate(shown);
        }
    }

  private:
    const ListBox* list_;
};

}  // namespace

class ListBoxModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    // The list is flat: a valid parent is an item, and items have no children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= items.size() || role != Qt::DisplayRole) {
            return QVariant();
        }
        return items.at(index.row());
    }

    // The row must lie between 0 and the item count. The begin and end calls have to enclose the
    // change, since the view and the selection model adjust their rows through them.
    void insert(int row, const QString& text) {
        beginInsertRows(QModelIndex(), row, row);
        items.insert(row, text);
        endInsertRows();
    }

    void remove(int row) {
        beginRemoveRows(QModelIndex(), row, row);
        items.removeAt(row);
        endRemoveRows();
    }

    // One notification covers any number of changed items, but the selection model drops its
    // selection and current item on a reset.
    void reset(QStringList replacement) {
        beginResetModel();
        items = std::move(replacement);
        endResetModel();
    }

    // Code that writes here without insert, remove or reset must keep the length unchanged and
    // emit dataChanged itself, as ListBox::setItem does.
    QStringList items;
};

// Each level runs over the whole string before the next is tried, so a later letter outweighs an
// earlier accent or capital: "Ab" comes before "ac", because b and c are settled before case is
// looked at. "a" comes before "A" on the third level. A difference in length is settled on the
// first level, so the later ones see strings of equal length.
int ListBox::compareItems(const QString& a, const QString& b) {
    if (int c = compareLevel(a, b, &Weights::primary); c != 0) {
        return c;
    }
    if (int c = compareLevel(a, b, &Weights::secondary); c != 0) {
        return c;
    }
    if (int c = compareLevel(a, b, &Weights::tertiary); c != 0) {
        return c;
    }
    // Different characters can share all three weights, such as the digit 1 of two scripts.
    // Comparing the codes separates them, so 0 means identical strings.
    return QString::compare(a, b, Qt::CaseSensitive);
}

namespace {

bool itemLess(const QString& a, const QString& b) {
    return ListBox::compareItems(a, b) < 0;
}

}  // namespace

namespace {

// The first-level weight of a character of 7 bits as one byte in the same order: symbols by
// their code, then the digits, then the letters without regard to case.
char asciiRank(char16_t code) {
    if (code >= '0' && code <= '9') {
        return static_cast<char>(0x80 + (code - '0'));
    }
    if (code >= 'a' && code <= 'z') {
        return static_cast<char>(0xA0 + (code - 'a'));
    }
    if (code >= 'A' && code <= 'Z') {
        return static_cast<char>(0xA0 + (code - 'A'));
    }
    return static_cast<char>(code);
}

// Sorts the positions of the items by their first-level keys, then, where the keys are equal,
// by the whole comparison, then by position, which keeps equal items in their order. The keys
// lie end to end in one buffer: one allocation for a list of 70 000 items, not one an item.
template <typename Char, typename Weight>
std::vector<qsizetype> sortedOrder(const QStringList& items, Weight weight) {
    const auto n = static_cast<std::size_t>(items.size());
    std::vector<Char> buffer;
    std::vector<std::size_t> start(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        for (QChar ch : items.at(static_cast<qsizetype>(i))) {
            buffer.push_back(weight(ch));
        }
        start[i + 1] = buffer.size();
    }
    auto key = [&](qsizetype i) {
        const auto at = static_cast<std::size_t>(i);
        return std::basic_string_view<Char>(buffer.data() + start[at], start[at + 1] - start[at]);
    };
    // The first characters' weights packed into two numbers decide most comparisons at once.
    struct Entry {
        std::uint64_t high;
        std::uint64_t low;
        qsizetype index;
    };
    static_assert(sizeof(Char) <= 4);
    constexpr std::size_t kPacked = 8 / sizeof(Char);
    auto pack = [](std::basic_string_view<Char> k, std::size_t from) {
        std::uint64_t packed = 0;
        for (std::size_t c = from; c < from + kPacked; ++c) {
            const std::uint64_t w =
                c < k.size() ? static_cast<std::make_unsigned_t<Char>>(k[c]) : 0;
            packed = (packed << (8 * sizeof(Char))) | w;
        }
        return packed;
    };
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::basic_string_view<Char> k = key(static_cast<qsizetype>(i));
        entries[i] = {pack(k, 0), pack(k, kPacked), static_cast<qsizetype>(i)};
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& ea, const Entry& eb) {
        if (ea.high != eb.high) {
            return ea.high < eb.high;
        }
        if (ea.low != eb.low) {
            return ea.low < eb.low;
        }
        const qsizetype a = ea.index;
        const qsizetype b = eb.index;
        const int byKey = key(a).compare(key(b));
        if (byKey != 0) {
            return byKey < 0;
        }
        const int whole = ListBox::compareItems(items.at(a), items.at(b));
        return whole != 0 ? whole < 0 : a < b;
    });
    std::vector<qsizetype> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[i] = entries[i].index;
    }
    return order;
}

}  // namespace

void ListBox::sortItems(QStringList& items) {
    const qsizetype n = items.size();
    if (n < 2) {
        return;
    }
    // Each item's first-level weights are worked out once, as one byte a character when every
    // character has 7 bits (lists of numbers), else in full.
    bool ascii = true;
    for (const QString& item : items) {
        for (QChar ch : item) {
            ascii = ascii && ch.unicode() < 0x80;
        }
    }
    const std::vector<qsizetype> order =
        ascii ? sortedOrder<char>(items, [](QChar ch) { return asciiRank(ch.unicode()); })
              : sortedOrder<char32_t>(
                    items, [](QChar ch) { return static_cast<char32_t>(weightsOf(ch).primary); });
    QStringList sorted;
    sorted.reserve(n);
    for (qsizetype i : order) {
        sorted.append(std::move(items[i]));
    }
    items = std::move(sorted);
}

ListBox::ListBox(QWidget* parent) : QListView(parent), model_(new ListBoxModel(this)) {
    setModel(model_);
    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    // Scrolling by item makes the vertical bar's value a row number, on which topIndex and
    // setTopIndex rely.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionKind(Selection::Single);
    // The view emits clicked for a valid item only, so a click on the blank area below the rows
    // gives no Click.
    connect(this, &QListView::clicked, this, [this] { emit Click(); });
}

ListBox::~ListBox() = default;

void ListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    const QModelIndex current = currentIndex();
    QRect frame;
    if (current.isValid()) {
        frame = visualRect(current);
    } else if (count() > 0) {
        frame = visualRect(model_->index(0));
    } else {
        frame = QRect(0, 0, viewport()->width(), fontMetrics().height());
    }
    frame.setLeft(0);
    frame.setRight(viewport()->width() - 1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}

void ListBox::setSorted(bool sorted) {
    if (sorted_ == sorted) {
        return;
    }
    sorted_ = sorted;
    if (sorted_ && model_->items.size() > 1) {
        QStringList items = model_->items;
        sortItems(items);
        model_->reset(std::move(items));
    }
}

void ListBox::setSelectionKind(Selection kind) {
    selectionKind_ = kind;
    setSelectionMode(kind == Selection::Single ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
}

void ListBox::addItem(const QString& text) {
    if (keepItemsWhole_) {
        fitItems({text});
    }
    if (sorted_) {
        const auto it =
            std::upper_bound(model_->items.cbegin(), model_->items.cend(), text, itemLess);
        newIndex_ = static_cast<int>(it - model_->items.cbegin());
    } else {
        newIndex_ = count();
    }
    model_->insert(newIndex_, text);
}

void ListBox::insertItem(int index, const QString& text) {
    if (sorted_) {
        addItem(text);
        return;
    }
    if (keepItemsWhole_) {
        fitItems({text});
    }
    newIndex_ = std::clamp(index, 0, count());
    model_->insert(newIndex_, text);
}

void ListBox::setItems(const QStringList& items) {
    QStringList replacement = items;
    if (sorted_) {
        sortItems(replacement);
    }
    if (keepItemsWhole_) {
        restoreWholeItemsFont();
        fitItems(replacement);
    }
    model_->reset(std::move(replacement));
    newIndex_ = -1;
}

void ListBox::addItems(const QStringList& items) {
    if (items.isEmpty()) {
        return;
    }
    if (keepItemsWhole_) {
        fitItems(items);
    }
    QStringList replacement = model_->items;
    replacement.append(items);
    if (sorted_) {
        sortItems(replacement);
    }
    const int top = topIndex();
    model_->reset(std::move(replacement));
    newIndex_ = -1;
    setTopIndex(top);
}

bool ListBox::removeItem(int index) {
    if (index < 0 || index >= count()) {
        return false;
    }
    model_->remove(index);
    return true;
}

void ListBox::clear() {
    if (keepItemsWhole_) {
        restoreWholeItemsFont();
    }
    model_->reset(QStringList());
    newIndex_ = -1;
}

bool ListBox::setItem(int index, const QString& text) {
    if (index < 0 || index >= count()) {
        return false;
    }
    if (sorted_) {
        model_->remove(index);
        addItem(text);
        return true;
    }
    if (keepItemsWhole_) {
        fitItems({text});
    }
    model_->items[index] = text;
    const QModelIndex changed = model_->index(index);
    emit model_->dataChanged(changed, changed, {Qt::DisplayRole});
    return true;
}

int ListBox::count() const {
    return static_cast<int>(model_->items.size());
}

QString ListBox::item(int index) const {
    if (index < 0 || index >= count()) {
        return QString();
    }
    return model_->items.at(index);
}

QStringList ListBox::items() const {
    return model_->items;
}

// With extended selection several rows can be selected, so the current item is the answer, even if
// it is not itself selected. With single selection an item can be current without being selected,
// so the selection is asked instead.
int ListBox::listIndex() const {
    if (selectionKind_ == Selection::Extended) {
        const QModelIndex current = currentIndex();
        return current.isValid() ? current.row() : -1;
    }
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int index) {
    if (index < 0 || index >= count()) {
        selectionModel()->clearSelection();
        // Clearing the selection leaves the current item in place, and listIndex would go on
        // reporting it for an extended list.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(model_->index(index), QItemSelectionModel::ClearAndSelect);
}

bool ListBox::selected(int index) const {
    if (index < 0 || index >= count()) {
        return false;
    }
    return selectionModel()->isSelected(model_->index(index));
}

void ListBox::setSelected(int index, bool selected) {
    if (index < 0 || index >= count()) {
        return;
    }
    QItemSelectionModel::SelectionFlags flags =
        selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    // The selection model does not enforce the view's single selection when called directly, so
    // the old row must be cleared here. The current item stays where it is.
    if (selectionKind_ == Selection::Single && selected) {
        flags = QItemSelectionModel::ClearAndSelect;
    }
    selectionModel()->select(model_->index(index), flags);
}

int ListBox::selectedCount() const {
    return static_cast<int>(selectionModel()->selectedRows().size());
}

void ListBox::ensureLayout() const {
    // A hidden list gets its resize event only when first shown; its scroll range needs the
    // size now.
    auto* self = const_cast<ListBox*>(this);
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(size(), QSize());
        QCoreApplication::sendEvent(self, &resize);
        // The size has now been delivered, so the flag is cleared to keep it from being sent again
        // on first show.
        self->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    self->executeDelayedItemsLayout();
}

int ListBox::topIndex() const {
    ensureLayout();
    return verticalScrollBar()->value();
}

void ListBox::setTopIndex(int index) {
    ensureLayout();
    // Brings the bar's range up to date before the value is set, because setValue limits the value
    // to that range: with a maximum of 6, asking for 9 gives 6.
    const_cast<ListBox*>(this)->updateGeometries();
    verticalScrollBar()->setValue(std::max(index, 0));
}

// The extent only widens the rows (RowDelegate); the list view derives the sideways range from
// them. Setting the range here as well fought the view's own layout: with no rows the bar was
// shown and hidden without end.
void ListBox::setHorizontalExtent(int pixels) {
    horizontalExtent_ = std::max(pixels, 0);
    setHorizontalScrollBarPolicy(horizontalExtent_ > 0 ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    // The row widths come from the delegate, so a new layout is needed before a changed extent
    // shows.
    scheduleDelayedItemsLayout();
}

void ListBox::fitHorizontalExtentToItems() {
    const Wideness wideness(font());
    qreal widest = 0;
    for (const QString& item : model_->items) {
        widest = std::max(widest, wideness.of(item));
    }
    // The row's text starts past the item's margins, as the delegate draws it.
    const int extent = static_cast<int>(std::ceil(widest)) +
                       2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2);
    // A hidden list lays out its viewport only when shown: leave room for its scroll bar then.
    const int room =
        isVisible() ? viewport()->width()
                    : contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setHorizontalExtent(extent > room ? extent : 0);
}

void ListBox::setKeepItemsWhole(bool keep) {
    if (keep && !keepItemsWhole_) {
        // A list without a font of its own follows its window's font.
        wholeItemsFont_ =
            testAttribute(Qt::WA_SetFont) ? std::optional<QFont>(font()) : std::nullopt;
    }
    keepItemsWhole_ = keep;
    if (keep) {
        restoreWholeItemsFont();
        fitItems(model_->items);
    }
}

void ListBox::restoreWholeItemsFont() {
    setFont(wholeItemsFont_.value_or(QFont()));
    wholeItemsRowHeight_ = 0;
}

int ListBox::rowHeightIn(const QFont& font) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

void ListBox::fitItems(const QStringList& items) {
    if (items.isEmpty() || horizontalExtent_ > 0) {
        return;
    }
    QFont fitted = font();
    qsizetype widestAt = 0;
    if (items.size() > 1) {
        const Wideness wideness(fitted);
        qreal widestWidth = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const qreal width = wideness.of(items.at(i));
            if (width > widestWidth) {
                widestWidth = width;
                widestAt = i;
            }
        }
    }
    const QString widest = withoutTrailingBlanks(items.at(widestAt));
    // The text starts past the frame and the item's margin; the scroll bar may take the right.
    const int room = width() - frameWidth() - listTextLeft(*this) -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Items of one advance differ in ink by their last character, which may reach past its
    // advance: the widest is allowed the largest such overhang of any character.
    auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        qreal overhang = 0;
        for (char16_t c = 0x21; c < 0x7F; ++c) {
            overhang = std::max(overhang, -metrics.rightBearing(QChar(c)));
        }
        return std::ceil(metrics.horizontalAdvance(widest) + overhang) <= room;
    };
    fitted = fittedFont(fitted, fits);
    if (fitted != font()) {
        if (wholeItemsRowHeight_ == 0) {
            wholeItemsRowHeight_ = rowHeightIn(font());
        }
        setFont(fitted);
    }
}

void ListBox::setColumnCentres(std::vector<qreal> centres) {
    columnCentres_ = std::move(centres);
    viewport()->update();
}

std::vector<ListBox::Piece> ListBox::pieces(const QString& item) const {
    if (columnCentres_.empty()) {
        return {{0, static_cast<int>(item.size()), 0}};
    }
    const QFontMetricsF metrics(font());
    std::vector<Piece> pieces;
    int rest = 0;
    qreal end = 0;
    for (const Field& field : fieldsOf(item)) {
        if (pieces.size() == columnCentres_.size()) {
            break;
        }
        const qreal width = metrics.horizontalAdvance(item.mid(field.start, field.length));
        const qreal left = columnCentres_[pieces.size()] - width / 2;
        pieces.push_back({field.start, field.length, left});
        rest = field.start + field.length;
        end = left + width;
    }
    if (rest < item.size()) {
        pieces.push_back({rest, static_cast<int>(item.size()) - rest, end});
    }
    return pieces;
}

void ListBox::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

void ListBox::setBackColor(const QColor& color) {
    controls::setBackColor(*this, color);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!typed.isEmpty()) {
        emit KeyPress(typed.at(0));
    }
    // Taken after KeyPress is emitted, so that a current item changed by a KeyPress handler does
    // not count as a pick. Click then follows only if the view's own key handling moves to another
    // valid item; an arrow key at the end of the list gives none.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before && currentIndex().isValid()) {
        emit Click();
    }
}

void ListBox::keyReleaseEvent(QKeyEvent* event) {
    QListView::keyReleaseEvent(event);
    // A held key sends repeated releases; skipping them leaves one KeyUp for the real one.
    if (!event->isAutoRepeat()) {
        emit KeyUp(event->key());
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

}  // namespace controls
