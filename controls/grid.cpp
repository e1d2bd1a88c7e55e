#include "controls/grid.h"

#include "controls/fitfont.h"
#include "controls/twips.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace controls {

namespace {

// The Windows grid's standard column width and row height.
constexpr int kStandardColWidth = 660;
constexpr int kRowHeight = 255;

// Draws each cell in the font the grid gives it (Grid::cellFont).
class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = grid_->cellFont(index.row() + 1, index.column() + 1);
        option->fontMetrics = QFontMetrics(option->font);
    }

  private:
    const Grid* grid_;
};

}  // namespace

// Every cell's text, fixed ones included. The view shows row 0 as the horizontal header and
// column 0 as the vertical header, so that model cell (r, c) is grid cell (r + 1, c + 1) and a
// selected header row spans exactly grid columns 1 to cols - 1.
class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) { resize(2, 2); }

    void resize(int rows, int cols) {
        beginResetModel();
        std::vector<QString> cells(static_cast<std::size_t>(rows) * cols);
        for (int r = 0; r < std::min(rows, rows_); ++r) {
            for (int c = 0; c < std::min(cols, cols_); ++c) {
                cells[offset(r, c, cols)] = std::move(cells_[offset(r, c, cols_)]);
            }
        }
        cells_ = std::move(cells);
        rows_ = rows;
        cols_ = cols;
        endResetModel();
    }

    const QString& cell(int r, int c) const { return cells_[offset(r, c, cols_)]; }

    void setCell(int r, int c, const QString& text) {
        QString& target = cells_[offset(r, c, cols_)];
        if (target == text) {
            return;
        }
        target = text;
        if (r == 0 && c == 0) {
            return;  // the corner is painted by the grid itself
        }
        if (r == 0) {
            emit headerDataChanged(Qt::Horizontal, c - 1, c - 1);
        } else if (c == 0) {
            emit headerDataChanged(Qt::Vertical, r - 1, r - 1);
        } else {
            const QModelIndex at = QAbstractTableModel::index(r - 1, c - 1);
            emit dataChanged(at, at, {Qt::DisplayRole});
        }
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : rows_ - 1;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : cols_ - 1;
    }

    QVariant data(const QModelIndex& at, int role) const override {
        if (!at.isValid() || role != Qt::DisplayRole) {
            return {};
        }
        return cell(at.row() + 1, at.column() + 1);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        if (role != Qt::DisplayRole || section < 0) {
            return {};
        }
        if (orientation == Qt::Horizontal) {
            return section + 1 < cols_ ? cell(0, section + 1) : QString();
        }
        return section + 1 < rows_ ? cell(section + 1, 0) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& at) const override {
        return at.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

  private:
    static std::size_t offset(int r, int c, int cols) {
        return static_cast<std::size_t>(r) * cols + c;
    }

    std::vector<QString> cells_;
    int rows_ = 0;
    int cols_ = 0;
};

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);

    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(twips(kStandardColWidth));
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twips(kRowHeight));
    verticalHeader()->setFixedWidth(twips(kStandardColWidth));
    verticalHeader()->setHighlightSections(false);

    // A drag over the headings would move the current cell without a click; the Windows grid
    // selected one row or column per heading click.
    disconnect(verticalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    // The view's own slot runs first (connected in its constructor): the row is selected and
    // its first cell is current when Click goes out.
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this] { emit Click(); });
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { emit Click(); });

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!settingTop_) {
            topRow_ = value + 1;
        }
    });

    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->installEventFilter(this);
    }
    colWidths_.assign(2, -1);
    syncCursor();
    setSelection(1, 1, 1, 1);
}

Grid::~Grid() = default;

void Grid::setRows(int rows) {
    rows_ = std::max(rows, 2);
    model_->resize(rows_, cols_);
    applyColWidths();
    row_ = std::min(row_, rows_ - 1);
    topRow_ = std::min(topRow_, rows_ - 1);
    syncCursor();
    setSelection(row_, col_, row_, col_);
}

void Grid::setCols(int cols) {
    cols_ = std::max(cols, 2);
    model_->resize(rows_, cols_);
    col_ = std::min(col_, cols_ - 1);
    colWidths_.resize(cols_, -1);
    applyColWidths();
    syncCursor();
    setSelection(row_, col_, row_, col_);
}

// A model reset gives every heading section the standard size again.
void Grid::applyColWidths() {
    for (int c = 1; c < cols_; ++c) {
        if (colWidths_[c] >= 0) {
            horizontalHeader()->resizeSection(c - 1, twips(colWidths_[c]));
        }
    }
}

void Grid::setRow(int row) {
    row_ = std::clamp(row, 0, rows_ - 1);
    syncCursor();
}

void Grid::setCol(int col) {
    col_ = std::clamp(col, 0, cols_ - 1);
    syncCursor();
}

void Grid::setCurrentCell(int row, int col) {
    row_ = std::clamp(row, 0, rows_ - 1);
    col_ = std::clamp(col, 0, cols_ - 1);
    syncCursor();
}

// The view's cursor follows the current cell without touching the selection.
void Grid::syncCursor() {
    if (row_ < 1 || col_ < 1) {
        return;
    }
    // Setting the current cell does not scroll either: only the top row does.
    const bool autoScrolls = hasAutoScroll();
    setAutoScroll(false);
    syncing_ = true;
    selectionModel()->setCurrentIndex(model_->QAbstractTableModel::index(row_ - 1, col_ - 1),
                                      QItemSelectionModel::NoUpdate);
    syncing_ = false;
    setAutoScroll(autoScrolls);
    queueScrollToCurrentCell();
}

void Grid::setKeepsCurrentCellInView(bool keep) {
    keepsCurrentInView_ = keep;
    queueScrollToCurrentCell();
}

void Grid::queueScrollToCurrentCell() {
    if (!keepsCurrentInView_ || scrollQueued_) {
        return;
    }
    scrollQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scrollQueued_ = false;
            if (keepsCurrentInView_) {
                scrollToCurrentCell();
            }
        },
        Qt::QueuedConnection);
}

void Grid::scrollToCurrentCell() {
    // A hidden grid has no viewport height yet: showing it queues this again.
    if (row_ < 1 || !isVisible()) {
        return;
    }
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    const int inView = std::max(1, viewport()->height() / rowHeight);
    // The top row asked for may lie past the last page, which the view then shows.
    const int lastTop = std::max(1, rows_ - inView);
    const int top = std::clamp(topRow_, 1, lastTop);
    if (row_ < top) {
        setTopRow(row_);
    } else if (row_ >= top + inView) {
        setTopRow(row_ - inView + 1);
    }
}

void Grid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    queueScrollToCurrentCell();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    queueScrollToCurrentCell();
}

QString Grid::cellText(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        return {};
    }
    return model_->cell(row, col);
}

void Grid::setCellText(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        return;
    }
    model_->setCell(row, col, text);
    if (row == 0 && col == 0) {
        if (auto* corner = findChild<QAbstractButton*>()) {
            corner->update();
        }
    }
}

void Grid::setColWidth(int col, int twipsWidth) {
    if (col < 0 || col >= cols_) {
        return;
    }
    colWidths_[col] = std::max(twipsWidth, 0);
    if (col == 0) {
        verticalHeader()->setFixedWidth(twips(colWidths_[0]));
    } else {
        horizontalHeader()->resizeSection(col - 1, twips(colWidths_[col]));
    }
}

int Grid::colWidth(int col) const {
    if (col < 0 || col >= cols_) {
        return 0;
    }
    return colWidths_[col] >= 0 ? colWidths_[col] : kStandardColWidth;
}

int Grid::cellTextRoom(int col) const {
    // The grid line takes a pixel of the column; the text is drawn inside the item's margins,
    // one on each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return horizontalHeader()->sectionSize(col - 1) - (showGrid() ? 1 : 0) - 2 * margin;
}

QFont Grid::cellFont(int row, int col) const {
    QFont cell = font();
    const QString text = withoutTrailingBlanks(cellText(row, col));
    if (text.isEmpty() || col < 1 || col >= cols_) {
        return cell;
    }
    const int room = cellTextRoom(col);
    return fittedFont(
        cell, [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text) <= room; });
}

Grid::Bounds Grid::selectionBounds() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) {
        const int r = std::max(row_, 1);
        const int c = std::max(col_, 1);
        return {r, r, c, c};
    }
    Bounds b{rows_, 0, cols_, 0};
    for (const QItemSelectionRange& range : selection) {
        b.top = std::min(b.top, range.top() + 1);
        b.bottom = std::max(b.bottom, range.bottom() + 1);
        b.left = std::min(b.left, range.left() + 1);
        b.right = std::max(b.right, range.right() + 1);
    }
    return b;
}

int Grid::selStartRow() const {
    return selectionBounds().top;
}

int Grid::selEndRow() const {
    return selectionBounds().bottom;
}

int Grid::selStartCol() const {
    return selectionBounds().left;
}

int Grid::selEndCol() const {
    return selectionBounds().right;
}

void Grid::setSelection(int row1, int col1, int row2, int col2) {
    const auto clampRow = [this](int r) { return std::clamp(r, 1, rows_ - 1); };
    const auto clampCol = [this](int c) { return std::clamp(c, 1, cols_ - 1); };
    const int top = clampRow(std::min(row1, row2));
    const int bottom = clampRow(std::max(row1, row2));
    const int left = clampCol(std::min(col1, col2));
    const int right = clampCol(std::max(col1, col2));
    selectionModel()->select(
        QItemSelection(model_->QAbstractTableModel::index(top - 1, left - 1),
                       model_->QAbstractTableModel::index(bottom - 1, right - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void Grid::setTopRow(int row) {
    topRow_ = std::clamp(row, 1, rows_ - 1);
    applyTopRow();
}

void Grid::applyTopRow() {
    settingTop_ = true;
    verticalScrollBar()->setValue(topRow_ - 1);
    settingTop_ = false;
}

void Grid::updateGeometries() {
    // A layout pass clamps the scroll position to its new range; the top row asked for stays.
    settingTop_ = true;
    QTableView::updateGeometries();
    settingTop_ = false;
    applyTopRow();
}

int Grid::keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return (modifiers & Qt::KeypadModifier) ? 96 + digit : 48 + digit;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 65 + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return 112 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

int Grid::shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= 4;
    }
    return shift;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!syncing_ && current.isValid()) {
        row_ = current.row() + 1;
        col_ = current.column() + 1;
    }
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Only the arrows and Page Up/Down move the Windows grid's current cell.
    switch (action) {
        case MoveUp:
        case MoveDown:
        case MoveLeft:
        case MoveRight:
        case MovePageUp:
        case MovePageDown:
            return QTableView::moveCursor(action, modifiers & ~Qt::ControlModifier);
        default:
            return currentIndex();
    }
}

void Grid::keyboardSearch(const QString&) {
    // Typed characters belong to the window's key handlers, not to a jump to a cell.
}

void Grid::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(keyCode(event->key(), event->modifiers()), shiftState(event->modifiers()));
    // No select-all from the keyboard either (the corner button is blocked): a selection of
    // every row would let a row operation act on a row out of view.
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
    // A held key gives one key-up, as on Windows, not one per repeat.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QTableView::keyReleaseEvent(event);
    emit KeyUp(keyCode(event->key(), event->modifiers()), shiftState(event->modifiers()));
}

void Grid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Other buttons would move the current cell without a click.
        event->accept();
        return;
    }
    pressedOnCell_ = indexAt(event->position().toPoint()).isValid();
    QTableView::mousePressEvent(event);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) {
        // No drag-selection: it would move the current cell without a click.
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressedOnCell_) {
        pressedOnCell_ = false;
        emit Click();
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press and release have made the cell current and sent Click.
    event->accept();
    pressedOnCell_ = false;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit DblClick();
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner != nullptr && event->type() == QEvent::Paint) {
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        // The corner is a disabled button (no select-all) but a heading like the others.
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = cellText(0, 0);
        option.textAlignment = Qt::AlignCenter;
        QStylePainter painter(corner);
        painter.setFont(horizontalHeader()->font());
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace controls
