#pragma once

#include <QChar>
#include <QFont>
#include <QListView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace controls {

class ListBoxModel;

// A list box of text items, sorted or not, with single or extended multiple selection.
// Items are held in a plain list model, so that a long list fills with one reset.
class ListBox : public QListView {
    Q_OBJECT

  public:
    enum class Selection { Single, Extended };

    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // The order of the Windows sorted list box, the one comparison every sorted list uses:
    // blanks and symbols before digits, digits before letters, letters without regard to case
    // and with accented letters beside their base letters. Negative, 0 or positive.
    static int compareItems(const QString& a, const QString& b);
    // Sorts in that order, keeping equal items in their order, as a stable sort by
    // compareItems does.
    static void sortItems(QStringList& items);

    // Changing the kind re-sorts what the list holds.
    void setSorted(bool sorted);
    bool isSorted() const { return sorted_; }

    void setSelectionKind(Selection kind);
    Selection selectionKind() const { return selectionKind_; }

    // Adds at the end, or for a sorted list at its place (after equal items).
    void addItem(const QString& text);
    // At position index of an unsorted list (past the end: at the end); sorted lists sort.
    void insertItem(int index, const QString& text);
    // Replaces every item at once; addItems adds many at once. Both do one model reset.
    void setItems(const QStringList& items);
    void addItems(const QStringList& items);
    // Out of range does nothing and gives false.
    bool removeItem(int index);
    void clear();
    // Replaces item index's text in place (a sorted list keeps its order by re-sorting).
    bool setItem(int index, const QString& text);

    int count() const;
    // The text of item index; "" out of range.
    QString item(int index) const;
    QStringList items() const;
    // Where the last addItem/insertItem put its item (-1 before any).
    int newIndex() const { return newIndex_; }

    // The selected item (with extended selection: the current item), -1 for none. Setting it
    // selects that item only and makes it current; -1 or out of range clears the selection.
    int listIndex() const;
    void setListIndex(int index);
    bool selected(int index) const;
    void setSelected(int index, bool selected);
    int selectedCount() const;

    // The first visible item. A negative value gives 0, a value past the last scroll position
    // gives the last scroll position.
    int topIndex() const;
    void setTopIndex(int index);

    // How far the list scrolls sideways, in pixels (0: no sideways scrolling).
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return horizontalExtent_; }
    // Scrolls sideways just as far as the widest item needs, so that every item can be read
    // whole; not at all when every item fits. Call again when the items change.
    void fitHorizontalExtentToItems();

    // For lists of numbers in fixed fields, which no one scrolls sideways: when an item is
    // wider than the list leaves room for (its scroll bar counted), the list's font goes down in
    // half points, to 6 points at the least, its rows keeping their height. Emptying or refilling
    // the list gives back the font the list had when this was set.
    void setKeepItemsWhole(bool keep);
    // The height the rows keep while the font has given way; 0 while it has not.
    int wholeItemsRowHeight() const { return wholeItemsRowHeight_; }

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);

    // Items of fields separated by blanks that belong under columns of a heading: each of the
    // first fields is drawn centred on its column's middle (pixels from where an item's text
    // starts), whatever blanks stand between the fields, and the rest of the item follows the
    // last of them as it reads. No columns: items as they read.
    void setColumnCentres(std::vector<qreal> centres);
    const std::vector<qreal>& columnCentres() const { return columnCentres_; }
    // A piece of an item, characters start to start + length - 1, drawn from `left` (pixels
    // from where the item's text starts) in the list's font.
    struct Piece {
        int start;
        int length;
        qreal left;
    };
    std::vector<Piece> pieces(const QString& item) const;

  signals:
    // The user picked an item (mouse or keyboard).
    void Click();
    // Anywhere on the list, on an item or not.
    void DblClick();
    // A typed character (QKeyEvent::text, so Shift and Caps Lock are the system's).
    void KeyPress(QChar character);
    // A key released, as its Qt key code (Qt::Key_Delete, ...).
    void KeyUp(int key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // With the focus, a dotted frame around the current item (the first row when there is
    // none), as a Windows list box shows it whatever the keyboard did before.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void ensureLayout() const;
    // Shrinks the font, if need be, until the widest of these items fits (setKeepItemsWhole).
    void fitItems(const QStringList& items);
    void restoreWholeItemsFont();
    int rowHeightIn(const QFont& font) const;

    ListBoxModel* model_;
    bool sorted_ = false;
    Selection selectionKind_ = Selection::Single;
    int newIndex_ = -1;
    int horizontalExtent_ = 0;
    bool keepItemsWhole_ = false;
    // The list's own font when this was set; none: the window's.
    std::optional<QFont> wholeItemsFont_;
    int wholeItemsRowHeight_ = 0;
    std::vector<qreal> columnCentres_;
};

}  // namespace controls
