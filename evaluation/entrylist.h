#pragma once

#include "evaluation/core/rangeeval.h"

#include <QAbstractScrollArea>
#include <QString>

#include <vector>

namespace druvan {

// List3: a read-only list box over the compact entries of a run. A long run qualifies millions
// of them, so the list keeps the records only and turns the rows on screen into text when it
// draws them; filling it costs the same for ten entries as for ten million.
class EntryList : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit EntryList(QWidget* parent = nullptr);

    void setEntries(std::vector<Entry> entries);
    void clear() { setEntries({}); }
    const std::vector<Entry>& entries() const { return entries_; }

    int count() const { return static_cast<int>(entries_.size()); }
    // The text of row index; "" out of range.
    QString item(int index) const;

    // The first visible row; set, it is kept within the scrolling range.
    int topIndex() const;
    void setTopIndex(int index);
    // The selected row, -1 for none; out of range clears the selection.
    int listIndex() const { return current_; }
    void setListIndex(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    int rowHeight() const;
    int visibleRows() const;
    void updateScrolling();
    void makeVisible(int index);

    std::vector<Entry> entries_;
    int current_ = -1;
};

}  // namespace druvan
