// The name list of an address book window: fills, the letter filter and the
// selection. The list only mirrors the window's ListedRun.

#include <QListView>
#include <QScrollBar>

#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/app/NameListModel.h"

namespace brindle::contavo {

namespace {

constexpr const char* kNoRoom =
    "Added to list, but not enough room to show it in the list box. List should be viewed by "
    "individual letter.";

} // namespace

void BookWindow::Mirror(const ListChange& change) {
    updatingList_ = true;
    if (change.refill) {
        // Filled anew, the list stays where the user had scrolled it.
        const int scrolled = nameList_->verticalScrollBar()->value();
        names_->Fill(run_.Rows());
        nameList_->verticalScrollBar()->setValue(scrolled);
    } else {
        for (const ListEdit& edit : change.edits) {
            if (edit.kind == ListEdit::Insert)
                names_->Insert(edit.row);
            else
                names_->Remove(edit.row);
        }
        // The run decides: a count that came out otherwise is taken anew.
        if (names_->Count() != run_.Rows()) names_->Fill(run_.Rows());
    }
    updatingList_ = false;
}

void BookWindow::Fill(const LetterFilter& filter) {
    frame_.CheckShowFilter(filter);
    SetMode(RecordMode::NewRecord);
    const ListChange change = run_.Fill(filter);
    Mirror(change);
    nameList_->scrollToTop();
    frame_.SetCommandEnabled(CmSpecialCopy, false);
    frame_.SetCommandEnabled(CmSpecialCut, false);
    if (change.refused > 0) frame_.Dialogs().Message(&frame_, kNoRoom);
}

void BookWindow::FullFill() {
    Fill({});
}

void BookWindow::ShowFilter(const LetterFilter& filter) {
    if (filter != run_.Filter()) Fill(filter);
    UpdateCounter();
}

std::vector<int> BookWindow::SelectedRows() const {
    // Read from the selection's ranges: asking each row whether it is
    // selected costs a search of the ranges per row.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : nameList_->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void BookWindow::DeselectAll() {
    updatingList_ = true;
    nameList_->selectionModel()->clearSelection();
    updatingList_ = false;
    frame_.SetCommandEnabled(CmSpecialCopy, false);
    frame_.SetCommandEnabled(CmSpecialCut, false);
}

void BookWindow::EnableSpecialCutCopy() {
    const bool any = nameList_->selectionModel()->hasSelection();
    frame_.SetCommandEnabled(CmSpecialCopy, any);
    frame_.SetCommandEnabled(CmSpecialCut, any);
}

void BookWindow::SelectShownRow() {
    const int row = run_.ShownRow();
    if (row < 0) return;
    updatingList_ = true;
    nameList_->selectionModel()->select(names_->index(row), QItemSelectionModel::ClearAndSelect);
    nameList_->selectionModel()->setCurrentIndex(names_->index(row), QItemSelectionModel::NoUpdate);
    updatingList_ = false;
}

void BookWindow::OnSelectionChanged() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() == 1) {
        const ContactRecord form = ReadForm();
        // The clicked record, followed through the save below.
        std::int32_t chosen = run_.PositionOfRow(rows.front());
        if (mode_ == RecordMode::ChangeRecord && !RecordsEqual(shownRecord_, form) &&
            frame_.Dialogs().Ask(this, "Save changes to current record?", "Record has changed")) {
            const ListChange change = run_.SaveShown(form, &chosen);
            Mirror(change);
            if (change.position < 0)
                frame_.Dialogs().Message(&frame_, "Memory is dangerously low.");
            book_.changed = true;
            SetMode(RecordMode::NewRecord);
            UpdateCounter();
            nameList_->viewport()->update();
        }
        if (const auto record = book_.records.At(chosen); record && run_.Show(chosen)) {
            ShowRecord(*record);
            shownRecord_ = ReadForm();
            SetMode(RecordMode::ChangeRecord);
            // Keep the selection on the name of the record shown.
            SelectShownRow();
        }
        FocusFirstName();
    }
    EnableSpecialCutCopy();
}

} // namespace brindle::contavo
