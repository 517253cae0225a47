// The file side of an address book window: the closing check, Save and Save As.

#include <QCheckBox>
#include <QCloseEvent>

#include "contavo/addressbook/BookFile.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/exchange/ExchangeDialogs.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/ReportedSave.h"

namespace brindle::contavo {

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
    if (!book_.changed) return true;
    switch (frame_.Dialogs().AskBeforeClosing(this, ui::PathText(book_.SaveQuestion()),
                                              "Address Book has Changed")) {
    case ui::Answer::Yes:
        break;
    case ui::Answer::No:
        return true;
    default:
        return false;
    }
    // A write that fails keeps the window open, so that nothing is lost.
    return Save();
}

void BookWindow::closeEvent(QCloseEvent* event) {
    if (!CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) frame_.DocumentClosed(this);
}

bool BookWindow::Write(const std::string& path) {
    if (!ui::ReportedSave(frame_.Dialogs(), this, path,
                          [&] { return WriteBook(path, book_.records, book_.windowFont); }))
        return false;
    book_.changed = false;
    book_.file = IdentityOf(path);
    return true;
}

bool BookWindow::Save() {
    if (book_.path.empty()) return SaveAs();
    switch (ui::CheckBeforeSave(frame_.Dialogs(), this, book_.path, book_.file)) {
    case ui::SaveOver::Write:
        return Write(book_.path);
    case ui::SaveOver::SaveAs:
        return SaveAs();
    case ui::SaveOver::Keep:
        break;
    }
    return false;
}

bool BookWindow::SaveAs() {
    ui::FileRequest request;
    request.owner = this;
    request.fileName = ui::PathText(book_.title);
    // The folder the book's file lies in, however its path was given.
    if (!book_.path.empty()) request.initialFolder = ui::AbsoluteFolderOf(book_.path);
    request.filter = frame_.fileFilter;
    request.filterIndex = frame_.filterIndex;
    request.defaultExtension = "wab";
    request.overwritePrompt = true;
    const auto saved =
        ui::SaveUnderNewName(frame_.Dialogs(), request, frame_.filterIndex,
                             [this](const std::string& path) { return Write(path); });
    if (!saved) return false;
    book_.path = saved->path;
    book_.title = saved->title;
    setWindowTitle(ui::PathText(book_.Caption()));
    return true;
}

void BookWindow::Export() {
    ExportDialog::Book book;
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

std::unique_ptr<PrintedRecords> BookWindow::ChooseRecordsToPrint() {
    // An empty book or selection would only waste paper.
    if (book_.records.IsEmpty()) {
        frame_.Dialogs().Message(this, "Nothing to print");
        return nullptr;
    }
    const std::optional<RecordChoice> choice = AskRecordChoice(this);
    if (!choice) return nullptr;
    std::unique_ptr<PrintedRecords> records = RecordsToPrint(*choice);
    if (records->IsEmpty()) {
        frame_.Dialogs().Message(this, "Nothing to print");
        return nullptr;
    }
    return records;
}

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
