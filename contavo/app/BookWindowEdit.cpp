// Find, Delete and the special list of an address book window.

#include <QListView>

#include <optional>

#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "kit/ui/BusyCursor.h"

namespace brindle::contavo {

// Takes the form as the example, unsaved edits included, and opens the matches as a book in a
// window of their own.
void BookWindow::Find() {
    std::optional<ui::BusyCursor> busy(std::in_place);
    RecordList results = FindMatching(book_.records, ReadForm());
    if (results.IsEmpty()) {
        // The busy cursor ends before the message, which waits for the user.
        busy.reset();
        frame_.Dialogs().Message(&frame_, "Could not find any records");
        return;
    }
    frame_.NewBookWindow(std::move(results));
}

// The selected rows are read first, because Mirror and ClearForm both affect the list they come
// from.
void BookWindow::Delete() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    Mirror(run_.DeleteRows(rows));
    ClearForm();
    book_.changed = true;
    UpdateCounter();
    FocusFirstName();
    nameList_->viewport()->update();
}

// The special list belongs to the frame, so records cut or copied here can be pasted into another
// book window.
void BookWindow::SpecialCutOrCopy(bool cut) {
    const std::vector<int> rows = SelectedRows();
    frame_.SetCommandEnabled(CmSpecialPaste, true);
    if (cut) {
        // DeleteRows gets an empty list to fill, so nothing from an earlier cut stays in it.
        frame_.specialList = RecordList();
        const ListChange change = run_.DeleteRows(rows, &frame_.specialList);
        Mirror(change);
        if (change.outOfMemory) {
            // Nothing was cut: the records stay where they are.
            frame_.Dialogs().Message(&frame_, "Memory is dangerously low.");
        } else if (!rows.empty()) {
            book_.changed = true;
            ClearForm();
        }
    } else {
        frame_.specialList = run_.CopyRows(rows);
    }
    UpdateCounter();
}

void BookWindow::SpecialPaste() {
    if (frame_.specialList.IsEmpty()) {
        frame_.Dialogs().Message(&frame_, "Nothing in clipboard");
    } else {
        std::optional<ui::BusyCursor> busy(std::in_place);
        // Set without waiting for the outcome, since a paste that stops early can still have added
        // records.
        book_.changed = true;
        const ListChange change = run_.Paste(frame_.specialList);
        Mirror(change);
        UpdateCounter();
        busy.reset();
        // The records pasted before memory ran out stay in the book.
        if (change.outOfMemory) frame_.Dialogs().Message(&frame_, "Memory is dangerously low.");
    }
    EnableSpecialCutCopy();
}

} // namespace brindle::contavo
