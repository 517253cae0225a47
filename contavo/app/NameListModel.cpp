#include "NameListModel.h"

#include "kit/ui/Cp1252Fields.h"

namespace brindle::contavo {

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return ui::FromCp1252(Name(index.row()));
    return {};
}

bool NameListModel::Insert(int row, const std::string& name) {
    if (Count() >= capacity_) return false;
    row = std::clamp(row, 0, Count());
    beginInsertRows(QModelIndex(), row, row);
    names_.insert(names_.begin() + row, name);
    endInsertRows();
    return true;
}

bool NameListModel::Remove(int row) {
    if (row < 0 || row >= Count()) return false;
    beginRemoveRows(QModelIndex(), row, row);
    names_.erase(names_.begin() + row);
    endRemoveRows();
    return true;
}

void NameListModel::Clear() {
    beginResetModel();
    names_.clear();
    endResetModel();
}

int NameListModel::Fill(std::vector<std::string> names) {
    int refused = 0;
    if (static_cast<int>(names.size()) > capacity_) {
        refused = static_cast<int>(names.size()) - capacity_;
        names.resize(static_cast<std::size_t>(capacity_));
    }
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
    return refused;
}

} // namespace brindle::contavo
