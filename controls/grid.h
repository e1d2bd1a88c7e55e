#pragma once

#include <QFont>
#include <QString>
#include <QTableView>

#include <vector>

namespace controls {

class GridModel;

// A table of text cells with one fixed heading row (row 0) and one fixed heading column
// (column 0). Cells are addressed by row and column from 0, fixed cells included.
//
// The current cell (row(), col()) and the selection are separate: setting the current cell
// never changes the selection; only setSelection() or the user's mouse and keyboard do.
// A click on a row heading selects columns 1 to cols() - 1 of that row. Nothing selects the
// whole table at once: the corner button and the select-all key do nothing.
//
// Keys go out as Windows key codes (keyCode()): Enter 13, Page Up/Down 33/34, arrows
// 37 to 40, digits 48 to 57, keypad digits 96 to 105. Arrow keys and Page Up/Down move the
// current cell before KeyUp comes; auto-repeated releases are not reported.
class Grid : public QTableView {
    Q_OBJECT

  public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Both include the fixed row and column; at least 2 each.
    void setRows(int rows);
    int rows() const { return rows_; }
    void setCols(int cols);
    int cols() const { return cols_; }

    // The current cell. The fixed cells may be current for text(), setText(); the user's
    // cursor then stays where it was.
    void setRow(int row);
    int row() const { return row_; }
    void setCol(int col);
    int col() const { return col_; }
    void setCurrentCell(int row, int col);

    // The text of the current cell.
    QString text() const { return cellText(row_, col_); }
    void setText(const QString& text) { setCellText(row_, col_, text); }

    // Any cell directly; out of range reads "" and writes nothing.
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    // Column widths in twips; column 0 is the heading column.
    void setColWidth(int col, int twipsWidth);
    int colWidth(int col) const;

    // The font a cell's text is drawn in: the grid's own, or a smaller size of it (to 6 points
    // at the least) when the text is wider than its column, so that a count shows whole.
    QFont cellFont(int row, int col) const;
    // How wide a cell's text may be in column col (from 1), in pixels.
    int cellTextRoom(int col) const;

    // The selection's bounds, rows and columns from 1.
    int selStartRow() const;
    int selEndRow() const;
    int selStartCol() const;
    int selEndCol() const;
    // Selects the rectangle between the two cells (fixed cells are clamped to 1).
    void setSelection(int row1, int col1, int row2, int col2);

    // The first non-fixed row in view.
    void setTopRow(int row);
    int topRow() const { return topRow_; }

    // The grid keeps its current cell's row in view: when it is shown or resized and whenever
    // the current cell moves, once the handler that moved it has run, so that a cell a handler
    // passes through on its way does not scroll the grid. Off by default, as the Windows grid
    // scrolls only with its top row.
    void setKeepsCurrentCellInView(bool keep);
    // Scrolls as little as needed for the current cell's row to be in view (now, when shown).
    void scrollToCurrentCell();

    // The Windows key code of a Qt key; 0 for keys it had no code for.
    static int keyCode(int qtKey, Qt::KeyboardModifiers modifiers);
    // Shift 1, Ctrl 2, Alt 4, as the Windows shift argument.
    static int shiftState(Qt::KeyboardModifiers modifiers);

  signals:
    // A mouse click on a cell or a heading; the clicked cell is then current.
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyUp(int keyCode, int shift);

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Bounds {
        int top, bottom, left, right;
    };
    Bounds selectionBounds() const;
    void syncCursor();
    void applyTopRow();
    void applyColWidths();
    void queueScrollToCurrentCell();

    GridModel* model_;
    int rows_ = 2;
    int cols_ = 2;
    int row_ = 1;
    int col_ = 1;
    int topRow_ = 1;
    bool settingTop_ = false;
    bool syncing_ = false;
    bool pressedOnCell_ = false;
    bool keepsCurrentInView_ = false;
    bool scrollQueued_ = false;
    std::vector<int> colWidths_;  // twips, -1 for the standard width
};

}  // namespace controls
