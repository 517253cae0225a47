// The name list of an address book window: fills, the letter filter and the
// selection.

#include <QLineEdit>
#include <QListView>

#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/app/NameListModel.h"

namespace brindle::contavo {

namespace {

constexpr const char* kNoRoom =
    "Added to list, but not enough room to show it in the list box. List should be viewed by "
    "individual letter.";

int ShowCommand(const LetterFilter& filter) {
    switch (filter.kind) {
    case LetterFilter::AllItems: return CmShowAll;
    case LetterFilter::NumbersSymbols: return CmShowNumbers;
    case LetterFilter::Letter: break;
    }
    return CmShowA + (filter.letter - 'A');
}

} // namespace

void BookWindow::FullFill() {
    listedCount_ = 0;
    totalCount_ = 0;
    frame_.CheckShowCommand(ShowCommand(filter_));
    updatingList_ = true;
    names_->Clear();
    SetMode(RecordMode::NewRecord);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(book_.records.Size()));
    book_.records.ForEach([&](const ContactRecord& record, std::int32_t) { names.push_back(DisplayName(record)); });
    totalCount_ = book_.records.Size();
    const int refused = names_->Fill(std::move(names));
    listedCount_ = totalCount_ - refused;
    updatingList_ = false;
    if (refused > 0) frame_.Dialogs().Message(&frame_, kNoRoom);
}

void BookWindow::ShowFilter(const LetterFilter& filter) {
    if (filter == filter_) {
        UpdateCounter();
        return;
    }
    filter_ = filter;
    listedCount_ = 0;
    frame_.CheckShowCommand(ShowCommand(filter_));
    updatingList_ = true;
    names_->Clear();
    SetMode(RecordMode::NewRecord);
    const FilteredRun run = FindRun(book_.records, filter_);
    listStart_ = run.listStart;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(run.count));
    for (std::int32_t k = 0; k < run.count; ++k) names.push_back(DisplayName(*book_.records.At(FirstListed() + k)));
    const int refused = names_->Fill(std::move(names));
    listedCount_ = run.count - refused;
    updatingList_ = false;
    frame_.SetCommandEnabled(CmSpecialCopy, false);
    frame_.SetCommandEnabled(CmSpecialCut, false);
    if (refused > 0) frame_.Dialogs().Message(&frame_, kNoRoom);
    UpdateCounter();
}

std::vector<int> BookWindow::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : nameList_->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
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

void BookWindow::BookInserted(std::int32_t position) {
    if (position <= listStart_) ++listStart_;
}

void BookWindow::BookDeleted(std::int32_t position) {
    if (position <= listStart_) --listStart_;
}

void BookWindow::ListInserted(std::int32_t position, const ContactRecord& record) {
    const std::int32_t row = position - FirstListed();
    // A record filed outside the listed run (under another letter) is in the
    // book but not in this list: listing it would tie its name to another
    // record.
    if (row < 0 || row > names_->Count()) return;
    if (names_->Insert(row, DisplayName(record))) ++listedCount_;
}

void BookWindow::OnSelectionChanged() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() == 1) {
        const ContactRecord form = ReadForm();
        std::int32_t chosen = FirstListed() + rows.front();
        if (mode_ == RecordMode::ChangeRecord && !RecordsEqual(shownRecord_, form) &&
            frame_.Dialogs().Ask(this, "Save changes to current record?", "Record has changed")) {
            updatingList_ = true;
            const std::int32_t old = FirstListed() + currentListPosition_;
            // Clicking the shown record's own name shows it as saved.
            const bool same = old == chosen;
            if (book_.records.DeleteAt(old)) {
                BookDeleted(old);
                if (names_->Remove(currentListPosition_)) --listedCount_;
                --totalCount_;
                if (old < chosen) --chosen;
            }
            const std::int32_t position = book_.records.InsertSorted(form);
            if (position >= 0) {
                BookInserted(position);
                if (same) chosen = position;
                else if (position <= chosen) ++chosen;
                ListInserted(position, form);
                ++totalCount_;
            }
            updatingList_ = false;
            book_.changed = true;
            SetMode(RecordMode::NewRecord);
            UpdateCounter();
            nameList_->viewport()->update();
        }
        if (const auto record = book_.records.GetAt(chosen)) {
            ShowRecord(*record);
            shownRecord_ = ReadForm();
            currentListPosition_ = chosen - FirstListed();
            SetMode(RecordMode::ChangeRecord);
            // Keep the selection on the name of the record shown.
            updatingList_ = true;
            nameList_->selectionModel()->select(names_->index(currentListPosition_),
                                                QItemSelectionModel::ClearAndSelect);
            nameList_->selectionModel()->setCurrentIndex(names_->index(currentListPosition_),
                                                         QItemSelectionModel::NoUpdate);
            updatingList_ = false;
        }
        FocusFirstName();
    }
    EnableSpecialCutCopy();
}

} // namespace brindle::contavo
