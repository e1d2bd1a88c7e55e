#include "evaluation/entrylist.h"

namespace druvan {

void EntryListModel::setEntries(std::vector<Entry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= entries_.size()) {
        return {};
    }
    return entryText(entries_[static_cast<std::size_t>(index.row())]);
}

EntryList::EntryList(QWidget* parent) : QListView(parent) {
    // Equal rows let the view place any row by arithmetic instead of measuring each one.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(&model_);
}

void EntryList::setEntries(std::vector<Entry> entries) {
    model_.setEntries(std::move(entries));
}

int EntryList::count() const {
    return model_.rowCount();
}

QString EntryList::item(int index) const {
    if (index < 0 || index >= count()) {
        return QString();
    }
    return entryText(model_.entries()[static_cast<std::size_t>(index)]);
}

}  // namespace druvan
