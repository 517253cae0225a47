// Contacts of today's programs: Import Contacts opens a vCard or CSV file
// through its preview into a new book; Export Contacts writes the active
// book as one.

#include <filesystem>

#include "contavo/addressbook/BookFile.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/contacts/ContactExport.h"
#include "contavo/contacts/ui/ContactsImportDialog.h"
#include "kit/files/FileIo.h"
#include "kit/ui/BusyCursor.h"
#include "kit/ui/FilePaths.h"

namespace brindle::contavo {

namespace {

constexpr const char* kContactsFilter = "Contacts (*.vcf *.csv)|*.vcf;*.csv|vCard (*.vcf)|*.vcf|"
                                        "CSV (*.csv *.txt)|*.csv;*.txt|All files (*)|*|";
constexpr const char* kExportFilter = "vCard (*.vcf)|*.vcf|CSV (*.csv)|*.csv|";

// Told after an import: what the book could not hold, counted by kind.
QString ImportedText(const ContactImport& imported) {
    QString text = "Import was successful";
    for (const std::string& line : imported.losses.Lines())
        text += "\n" + QString::fromStdString(line);
    return text;
}

} // namespace

void ContavoFrame::ImportContacts() {
    ui::FileRequest request;
    request.owner = this;
    request.filter = kContactsFilter;
    request.filterIndex = 1;
    request.mustExist = true;
    const auto choice = Dialogs().OpenFile(request);
    if (!choice) return;
    const std::string path = ui::PathBytes(choice->path);
    FileContent file;
    {
        const ui::BusyCursor busy;
        file = ReadWholeFile(path);
    }
    if (!file.ok) {
        Dialogs().Message(this, "Could not open file \"" + choice->path + "\".\n\n" +
                                    ui::PathText(file.error));
        return;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    ContactsImportDialog dialog(this, std::move(file.data), name, [this](std::int64_t number) {
        ShowProgress("Importing Record #" + std::to_string(number));
    });
    if (dialog.exec() != QDialog::Accepted) return;
    ContactImport imported = dialog.TakeResult();
    Dialogs().Message(this, ImportedText(imported));
    // A new book of its own, named after the file; it has no file yet, so
    // it counts as changed.
    AddressBook book;
    book.records = std::move(imported.records);
    book.title = BookTitleFor(name);
    book.untitledNumber = 1;
    AddBookWindow(new BookWindow(*this, std::move(book)));
}

void BookWindow::ExportContacts() {
    ui::FileRequest request;
    request.owner = this;
    // The book's name with ".vcf" for its extension, in the book's folder.
    if (!book_.title.empty())
        request.fileName =
            ui::PathText(std::filesystem::path(book_.title).replace_extension(".vcf").string());
    if (!book_.path.empty()) request.initialFolder = ui::AbsoluteFolderOf(book_.path);
    request.filter = kExportFilter;
    request.filterIndex = 1;
    request.defaultExtension = "vcf";
    request.overwritePrompt = true;
    const auto choice = frame_.Dialogs().SaveFile(request);
    if (!choice) return;
    const std::string path = ui::PathBytes(choice->path);
    // The name's extension decides; a name without one, the filter chosen.
    const std::optional<ContactFormat> named = FormatOfName(path);
    const ContactFormat format = named                      ? *named
                                 : choice->filterIndex == 2 ? ContactFormat::Csv
                                                            : ContactFormat::VCard;
    std::string error;
    {
        const ui::BusyCursor busy;
        error = WriteFileAtomically(path, WriteContacts(book_.records, format));
    }
    if (!error.empty()) {
        frame_.Dialogs().MessageBox(
            this, "Could not export to \"" + choice->path + "\".\n\n" + ui::PathText(error),
            "Message", ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    frame_.Dialogs().Message(&frame_, "Export was successful");
}

} // namespace brindle::contavo
