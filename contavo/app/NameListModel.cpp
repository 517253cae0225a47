#include "NameListModel.h"

#include "kit/ui/Cp1252Fields.h"

namespace brindle::contavo {

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return ui::FromCp1252(Name(index.row()));
    return {};
}

void NameListModel::Insert(int row, const std::string& name) {
    row = std::clamp(row, 0, Count());
    beginInsertRows(QModelIndex(), row, row);
    names_.insert(names_.begin() + row, name);
    endInsertRows();
}

void NameListModel::Remove(int row) {
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    names_.erase(names_.begin() + row);
    endRemoveRows();
}

void NameListModel::Fill(std::vector<std::string> names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

} // namespace brindle::contavo
