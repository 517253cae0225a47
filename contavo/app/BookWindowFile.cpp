// The file side of an address book window: the closing check, Save and Save As.

#include <QCheckBox>

#include "contavo/addressbook/BookFile.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/exchange/ui/ExchangeDialogs.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"

namespace brindle::contavo {

// Asks in two steps: first about an edited form, then about the file. Yes to the first puts the
// record into the book and marks it changed, so the file question follows; Cancel keeps the window
// open at once.
bool BookWindow::CanClose() {
    const ContactRecord form = ReadForm();
    if (!RecordsEqual(form, shownRecord_)) {
        const bool adding = mode_ == RecordMode::NewRecord;
        const ui::Answer answer = frame_.Dialogs().AskBeforeClosing(
            this,
            adding ? "Do you want to add the current record?"
                   : "Do you want to save changes to the current record?",
            "Address Book has Changed");
        if (answer == ui::Answer::Cancel) return false;
        if (answer == ui::Answer::Yes) {
            Mirror(adding ? run_.Add(form) : run_.ReplaceShownInPlace(form));
            book_.changed = true;
            UpdateCounter();
        }
        // What the form held is now in the book (or was declined): should
        // the window stay open, the questions are not asked twice.
        if (adding && answer == ui::Answer::Yes)
            ClearForm();
        else
            shownRecord_ = form;
    }
    // Declining the record does not mark the book, so one with nothing else to save closes without
    // a second question.
    if (!book_.changed) return true;
    // A write that fails keeps the window open, so that nothing is lost.
    return file_.AskToSave(ui::PathText(book_.SaveQuestion()), "Address Book has Changed",
                           ui::Buttons::YesNoEscapeCancels);
}

// Runs in the constructor's initializer list, before run_ and the controls exist. The lambdas may
// use this because they read the members only when called, but frame_ and book_ are used right
// away and have to be declared before file_.
ui::DocumentFile::Hooks BookWindow::FileHooks() {
    ui::DocumentFile::Hooks hooks;
    hooks.write = [this](const std::string& path) {
        return WriteBook(path, book_.records, book_.windowFont);
    };
    hooks.saveAs = {[this] { return ui::PathText(book_.title); }, frame_.fileFilter,
                    &frame_.filterIndex, "wab"};
    // Clearing the flag here is what lets CanClose pass without asking after a save.
    hooks.written = [this] { book_.changed = false; };
    hooks.title = &book_.title;
    hooks.renamed = [this] { setWindowTitle(ui::PathText(book_.Caption())); };
    return hooks;
}

void BookWindow::Export() {
    ExportDialog::Book book;
    // Lent by pointer: exec returns only when the dialog is done, and the dialog ends with this
    // function, so the list outlives it.
    book.records = &book_.records;
    book.path = book_.path;
    book.title = book_.title;
    book.checkBox1Caption = ui::ToCp1252(check1_->text());
    book.checkBox2Caption = ui::ToCp1252(check2_->text());
    ExportDialog dialog(this, frame_.Dialogs(), &frame_, frame_.DelimiterChoice(), std::move(book));
    dialog.exec();
}

} // namespace brindle::contavo

namespace brindle::contavo {

std::unique_ptr<PrintedRecords> BookWindow::ChooseRecordsToPrint(int* startAt, bool* previewing) {
    // An empty book or selection would only waste paper.
    if (book_.records.IsEmpty()) {
        frame_.Dialogs().Message(this, "Nothing to print");
        return nullptr;
    }
    const std::optional<RecordChoice> choice = AskRecordChoice(this, startAt, previewing);
    // The user closed the question, so no message is needed.
    if (!choice) return nullptr;
    std::unique_ptr<PrintedRecords> records = RecordsToPrint(*choice);
    // A book with records can still give an empty job, as when Selected is chosen with no name
    // selected.
    if (records->IsEmpty()) {
        frame_.Dialogs().Message(this, "Nothing to print");
        return nullptr;
    }
    return records;
}

// The current form and the selected names are handed over as lists of their own. The whole book is
// passed as a pointer to the window's list, so that result must not be used after the window is
// gone.
std::unique_ptr<PrintedRecords> BookWindow::RecordsToPrint(RecordChoice choice) const {
    switch (choice) {
    case RecordChoice::Current: {
        RecordList current;
        current.Append(ReadForm());
        return std::make_unique<PrintedRecords>(std::move(current));
    }
    case RecordChoice::Selected:
        return std::make_unique<PrintedRecords>(run_.CopyRows(SelectedRows()));
    case RecordChoice::All:
        break;
    }
    return std::make_unique<PrintedRecords>(&book_.records);
}

} // namespace brindle::contavo
