// Find, Delete and the special list of an address book window.

#include <QListView>

#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/app/NameListModel.h"

namespace brindle::contavo {

void BookWindow::Find() {
    RecordList results = FindMatching(book_.records, ReadForm());
    if (results.IsEmpty()) {
        frame_.Dialogs().Message(&frame_, "Could not find any records");
        return;
    }
    frame_.NewBookWindow(std::move(results));
}

void BookWindow::Delete() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    updatingList_ = true;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::int32_t position = FirstListed() + *row;
        if (names_->Remove(*row) && book_.records.DeleteAt(position)) {
            BookDeleted(position);
            --totalCount_;
        }
        --listedCount_;
    }
    updatingList_ = false;
    ClearForm();
    book_.changed = true;
    UpdateCounter();
    FocusFirstName();
    nameList_->viewport()->update();
}

void BookWindow::SpecialCutOrCopy(bool cut) {
    const std::vector<int> rows = SelectedRows();
    frame_.SetCommandEnabled(CmSpecialPaste, true);
    frame_.specialList = RecordList();
    updatingList_ = true;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::int32_t position = FirstListed() + *row;
        const auto record = book_.records.GetAt(position);
        if (!record) continue;
        frame_.specialList.InsertSorted(*record);
        if (!cut) continue;
        book_.changed = true;
        if (book_.records.DeleteAt(position)) {
            BookDeleted(position);
            names_->Remove(*row);
            --totalCount_;
            --listedCount_;
        } else {
            frame_.Dialogs().Message(
                &frame_, QString::fromStdString(((*record)[LastName] + "Error in deleting record").substr(0, 255)));
        }
    }
    updatingList_ = false;
    if (cut && !rows.empty()) {
        ClearForm();
        frame_.SetCommandEnabled(CmSpecialCopy, false);
        frame_.SetCommandEnabled(CmSpecialCut, false);
    }
    UpdateCounter();
}

void BookWindow::SpecialPaste() {
    if (frame_.specialList.IsEmpty()) {
        frame_.Dialogs().Message(&frame_, "Nothing in clipboard");
    } else {
        book_.changed = true;
        updatingList_ = true;
        frame_.specialList.ForEach([&](const ContactRecord& record, std::int32_t) {
            const std::int32_t position = book_.records.InsertSorted(record);
            if (position < 0) return;
            BookInserted(position);
            ListInserted(position, record);
            ++totalCount_;
        });
        updatingList_ = false;
        UpdateCounter();
    }
    EnableSpecialCutCopy();
}

} // namespace brindle::contavo
