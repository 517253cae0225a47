/*
 * Passes each change notice from a TextList on to Qt as a model signal, so the view redraws from
 * the list itself. Notices come in pairs, a Before call and its After call, and the updating flag
 * is up between them, which lets a listener tell the program's selection changes from the user's.
 */
#include "TextListModel.h"

#include <QListView>

#include "kit/ui/Cp1252Fields.h"

namespace brindle::notavo {

TextListModel::TextListModel(TextList& list, QListView* view)
    : QAbstractListModel(view), list_(list), view_(view) {
    list_.SetObserver(this);
    view_->setModel(this);
}

TextListModel::~TextListModel() {
    // The list outlives the model, so it must stop notifying an object that is going away.
    list_.SetObserver(nullptr);
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list_.Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return ui::FromCp1252(list_.Text(index.row()));
    return {};
}

void TextListModel::BeforeInsert(int row) {
    updating_ = true;
    beginInsertRows(QModelIndex(), row, row);
}

void TextListModel::AfterInsert() {
    endInsertRows();
    updating_ = false;
}

void TextListModel::BeforeRemove(int row) {
    updating_ = true;
    beginRemoveRows(QModelIndex(), row, row);
}

void TextListModel::AfterRemove() {
    endRemoveRows();
    // A removed selected row leaves no selection, as the list says.
    if (list_.Selected() < 0) SelectionChanged(-1);
    updating_ = false;
}

void TextListModel::BeforeReset() {
    updating_ = true;
    beginResetModel();
}

void TextListModel::AfterReset() {
    endResetModel();
    updating_ = false;
}

void TextListModel::SelectionChanged(int row) {
    // AfterRemove calls this with the flag already up. Putting back the old value instead of false
    // keeps the flag up until the removal is finished.
    const bool was = updating_;
    updating_ = true;
    if (row < 0) {
        view_->selectionModel()->clear();
    } else {
        const QModelIndex at = index(row);
        view_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        view_->scrollTo(at);
    }
    updating_ = was;
}

} // namespace brindle::notavo
