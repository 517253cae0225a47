// The main window's document windows: new and opened books, their places in
// the documents' area, cascading and arranging icons, dropped files.

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>

#include "contavo/addressbook/BookFile.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/exchange/ui/ExchangeDialogs.h"
#include "kit/ui/BusyCursor.h"
#include "kit/ui/DocumentArea.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/StatusLine.h"

namespace brindle::contavo {

BookWindow* ContavoFrame::NewBookWindow(std::optional<RecordList> pending) {
    AddressBook book;
    if (pending) book.records = std::move(*pending);
    book.untitledNumber = NextUntitledNumber();
    return AddBookWindow(new BookWindow(*this, std::move(book)));
}

void ContavoFrame::OpenDocument(const std::string& path, const std::string& title) {
    OpenBookFile(path, title);
}

BookWindow* ContavoFrame::OpenBookFile(const std::string& path, const std::string& title) {
    FileIdentity file;
    BookContent content = ui::ReadDocumentFile(path, file, ReadBook);
    AddressBook book;
    book.records = std::move(content.records);
    book.windowFont = content.font;
    // The caption keeps the name as it was given.
    const std::string bound = ui::BoundPath(path);
    switch (content.status) {
    case BookContent::Status::Ok:
        book.path = bound;
        book.title = title;
        book.file = file;
        break;
    case BookContent::Status::Missing:
        // A new book under that name: Save creates the file.
        book.path = bound;
        book.title = title;
        book.windowFont = FontRecord::NoFont();
        break;
    case BookContent::Status::CannotRead:
        Dialogs().Message(this, "Could not open file \"" + ui::PathText(path) + "\".\n\n" +
                                    ui::PathText(content.error));
        return nullptr;
    case BookContent::Status::Damaged: {
        // What could be read opens as a new book, not bound to the file, so
        // that no save can overwrite the damaged original, or cut short one
        // that memory ran out reading, by accident.
        const std::int32_t count = book.records.Size();
        const QString read =
            count == 0 ? QString("No record could be read, ")
            : count == 1
                ? QString("1 record could be read and opens as a new book, ")
                : QString::number(count) + " records could be read and open as a new book, ";
        if (content.outOfMemory)
            Dialogs().Message(this, "Memory is dangerously low.");
        else
            Dialogs().Message(this, "The file \"" + ui::PathText(path) +
                                        "\" is damaged: " + ui::PathText(content.error) + ".\n\n" +
                                        read + "and the file was not changed.");
        if (count == 0) return nullptr;
        book.title = std::filesystem::path(path).filename().string();
        book.untitledNumber = NextUntitledNumber();
        return AddBookWindow(new BookWindow(*this, std::move(book)));
    }
    }
    book.untitledNumber = 1;
    return AddBookWindow(new BookWindow(*this, std::move(book)));
}

BookWindow* ContavoFrame::AddBookWindow(BookWindow* window) {
    ui::ShowNewDocument(MdiArea(), window, window->pos());
    return window;
}

void ContavoFrame::Cascade() {
    DocumentFrame::Cascade();
    // The area may cascade windows down to a title bar; a book keeps the
    // size its form needs.
    for (BookWindow* book : Books())
        if (!book->isMinimized() && !book->isMaximized())
            book->resize(std::max(book->width(), BookWindowWidth),
                         std::max(book->height(), BookWindowHeight));
}

void ContavoFrame::ShowProgress(const std::string& text) {
    statusText = text;
    if (lastProgress_.isValid() && lastProgress_.elapsed() < 100) return;
    lastProgress_.start();
    StatusLine().UpdateStatus();
}

void ContavoFrame::Import() {
    ImportDialog dialog(this, Dialogs(), this, settings_.delimiter,
                        settings_.rememberedImportFields,
                        [this](const std::string& text) { ShowProgress(text); });
    if (dialog.exec() != QDialog::Accepted || !dialog.TakeResult()) return;
    // The imported records become a new book of their own, named after the
    // file; it has no file yet, so it counts as changed.
    AddressBook book;
    book.records = std::move(dialog.TakeResult()->records);
    book.title = dialog.TakeResult()->title;
    book.untitledNumber = 1;
    AddBookWindow(new BookWindow(*this, std::move(book)));
}

} // namespace brindle::contavo
