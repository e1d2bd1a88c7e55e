#pragma once

#include "evaluation/rangeeval.h"

#include <QAbstractListModel>
#include <QListView>
#include <QString>

#include <vector>

namespace druvan {

// List3's rows: the compact entries of a run, each formatted only when the view asks for it.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<Entry> entries_;
};

// A read-only list box over millions of entries: one model reset fills it, and only the rows
// on screen are ever turned into text.
class EntryList : public QListView {
    Q_OBJECT

  public:
    explicit EntryList(QWidget* parent = nullptr);

    void setEntries(std::vector<Entry> entries);
    void clear() { setEntries({}); }

    int count() const;
    // The text of row index; "" out of range.
    QString item(int index) const;
    const std::vector<Entry>& entries() const { return model_.entries(); }

  private:
    EntryListModel model_;
};

}  // namespace druvan
