#include "NameListModel.h"

#include <algorithm>

#include "contavo/addressbook/ListedRun.h"
#include "kit/ui/Cp1252Fields.h"

namespace brindle::contavo {

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return ui::FromCp1252(Name(index.row()));
    return {};
}

std::string NameListModel::Name(int row) const {
    return run_.NameOfRow(row);
}

void NameListModel::Insert(int row) {
    row = std::clamp(row, 0, Count());
    beginInsertRows(QModelIndex(), row, row);
    ++rows_;
    endInsertRows();
}

void NameListModel::Remove(int row) {
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    --rows_;
    endRemoveRows();
}

void NameListModel::Fill(int rows) {
    beginResetModel();
    rows_ = std::max(rows, 0);
    endResetModel();
}

} // namespace brindle::contavo
