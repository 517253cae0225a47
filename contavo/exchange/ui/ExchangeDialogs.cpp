/*
 * Runs the export and import dialogs: a shared base holds two lists of field names and the
 * delimiter choice, and each derived dialog fills the lists when constructed and does its file
 * work in Act. Names move between the lists, and the order of the chosen list becomes the column
 * order of the text file. Act leaves the dialog open when the user cancels the file choice or the
 * file cannot be read or written. Otherwise it reports the outcome and then accepts.
 */
#include "ExchangeDialogs.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "contavo/exchange/DelimitedText.h"
#include "contavo/exchange/ExchangeFields.h"
#include "contavo/exchange/RememberedFields.h"
#include "kit/files/FileIo.h"
#include "kit/ui/BusyCursor.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/DndListBox.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/SystemDialogs.h"

namespace brindle::contavo {

namespace {

// The text file dialogs' filter.
constexpr const char* kTextFilter = "Text Files[*.TXT]|*.txt|All Files[*.*]|*.*|";

} // namespace

ExchangeDialog::ExchangeDialog(QWidget* owner, ui::SystemDialogs& dialogs, QWidget* mainWindow,
                               std::uint8_t& delimiter, const QString& chosenCaption,
                               const QString& actionText)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), dialogs_(dialogs),
      mainWindow_(mainWindow), delimiter_(delimiter) {
    setModal(true);
    // The controls are placed by fixed coordinates, with no layout to move them, so the size must
    // not change either.
    setFixedSize(420, 300);
    // Without a caption bar the dialog still needs an edge of its own.
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    edge->setLineWidth(1);
    edge->setGeometry(0, 0, 420, 300);
    auto* chosenLabel = new QLabel(chosenCaption, this);
    chosenLabel->setGeometry(10, 8, 150, 16);
    chosen_ = new ui::DndListBox(this, true);
    chosen_->setGeometry(10, 26, 150, 200);
    auto* availableLabel = new QLabel("Available Contavo Fields:", this);
    availableLabel->setGeometry(260, 8, 150, 16);
    available_ = new ui::DndListBox(this, true);
    available_->setGeometry(260, 26, 150, 200);
    add_ = new QPushButton("<--- Add", this);
    add_->setGeometry(170, 70, 80, 28);
    delete_ = new QPushButton("Delete", this);
    delete_->setGeometry(170, 108, 80, 28);
    comma_ = new QRadioButton("Comma-Delimited", this);
    comma_->setGeometry(10, 236, 150, 20);
    tab_ = new QRadioButton("Tab-Delimited", this);
    tab_->setGeometry(10, 260, 150, 20);
    action_ = new QPushButton(actionText, this);
    action_->setGeometry(250, 250, 75, 28);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setGeometry(335, 250, 75, 28);
    action_->setDefault(true);

    auto* group = new QButtonGroup(this);
    group->addButton(comma_);
    group->addButton(tab_);
    (delimiter_ == 1 ? tab_ : comma_)->setChecked(true);
    // Connected after the stored choice is shown, so opening the dialog writes nothing back. A
    // change toggles both buttons, and only the one turned on stores its value, at once and not on
    // acceptance.
    connect(comma_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) delimiter_ = 0;
    });
    connect(tab_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) delimiter_ = 1;
    });
    connect(add_, &QPushButton::clicked, this, [this] { AddSelected(); });
    connect(available_, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    // The derived dialog supplies Act, which runs on a click and so after its own constructor has
    // finished.
    connect(action_, &QPushButton::clicked, this, [this] { Act(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Appends to both lists without clearing them, so a second call would repeat the names.
void ExchangeDialog::Fill(const std::vector<std::string>& chosen,
                          const std::vector<std::string>& available) {
    for (const std::string& name : chosen)
        chosen_->addItem(ui::FromCp1252(name));
    for (const std::string& name : available)
        available_->addItem(ui::FromCp1252(name));
}

// Top to bottom, repeats included: each "Ignore Field" entry stands for one column to pass over,
// so dropping one would shift the columns after it.
std::vector<std::string> ExchangeDialog::ChosenNames() const {
    std::vector<std::string> names;
    for (int k = 0; k < chosen_->count(); ++k)
        names.push_back(ui::ToCp1252(chosen_->item(k)->text()));
    return names;
}

// Neither move leaves anything selected in the list the entry left, so a
// second click moves nothing until the user picks again.
void ExchangeDialog::AddSelected() {
    const int picked = available_->Selected();
    if (picked < 0) return;
    const int before = chosen_->Selected();
    // The entry goes in front of the selected chosen one, or last when none is selected: with A,
    // B, C and B selected, it lands between A and B. Its text is copied before TakeRow removes the
    // row.
    chosen_->insertItem(before >= 0 ? before : chosen_->count(), available_->item(picked)->text());
    available_->TakeRow(picked);
}

void ExchangeDialog::DeleteSelected() {
    const int picked = chosen_->Selected();
    if (picked < 0) return;
    // A deleted name goes to the end of the available list, not back to where it first stood.
    available_->addItem(chosen_->item(picked)->text());
    chosen_->TakeRow(picked);
}

ExportDialog::ExportDialog(QWidget* owner, ui::SystemDialogs& dialogs, QWidget* mainWindow,
                           std::uint8_t& delimiter, Book book)
    : ExchangeDialog(owner, dialogs, mainWindow, delimiter, "Fields to Export:", "Export"),
      book_(std::move(book)) {
    // The captions come from book_, as the book parameter has already been moved from.
    Fill({}, ExchangeFieldNames(book_.checkBox1Caption, book_.checkBox2Caption));
}

void ExportDialog::Act() {
    ui::FileRequest request;
    request.owner = this;
    // The book's name with "TXT" for its extension, in the book's folder.
    const std::string name = SwapExtension(book_.title, "TXT");
    request.fileName = ui::PathText(name);
    // A book without a path leaves the initial folder unset.
    if (!book_.path.empty()) request.initialFolder = ui::AbsoluteFolderOf(book_.path);
    request.filter = kTextFilter;
    request.filterIndex = 1;
    request.overwritePrompt = true;
    const auto choice = dialogs_.SaveFile(request);
    if (!choice) return;
    const std::string path = ui::PathBytes(choice->path);
    ExportLayout layout;
    layout.columns = ChosenNames();
    layout.delimiter = DelimiterOf(delimiter_);
    // These must be the captions the list was filled with, since ColumnFor would take a differing
    // check box name as an ignored column and write it empty.
    layout.checkBox1 = book_.checkBox1Caption;
    layout.checkBox2 = book_.checkBox2Caption;
    std::string error;
    {
        // The block ends the busy cursor before either message is shown.
        const ui::BusyCursor busy;
        error = WriteFileAtomically(path, ExportText(*book_.records, layout));
    }
    if (!error.empty()) {
        dialogs_.MessageBox(
            this, "Could not export to \"" + choice->path + "\".\n\n" + ui::PathText(error),
            "Message", ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    dialogs_.Message(mainWindow_, "Export was successful");
    accept();
}

ImportDialog::ImportDialog(QWidget* owner, ui::SystemDialogs& dialogs, QWidget* mainWindow,
                           std::uint8_t& delimiter, std::optional<SortedTextCollection>& remembered,
                           std::function<void(const std::string&)> progress)
    : ExchangeDialog(owner, dialogs, mainWindow, delimiter, "Fields to Import:", "Import"),
      remembered_(remembered), progress_(std::move(progress)) {
    const ImportLists lists = InitialImportLists(remembered_);
    Fill(lists.chosen, lists.available);
}

void ImportDialog::Act() {
    ui::FileRequest request;
    request.owner = this;
    request.filter = kTextFilter;
    request.filterIndex = 1;
    request.mustExist = true;
    const auto choice = dialogs_.OpenFile(request);
    if (!choice) return;
    // Stored once a file is picked and before it is read, so a failed read still updates it while
    // a cancelled choice does not. The collection is sorted and without repeats, which is why the
    // layout below asks for ChosenNames again.
    remembered_ = RememberImportFields(ChosenNames());
    const std::string path = ui::PathBytes(choice->path);
    // Held in an optional so that it can be ended before a message box opens, on the failure path
    // as well as after the import.
    std::optional<ui::BusyCursor> busy(std::in_place);
    const FileContent file = ReadWholeFile(path);
    if (!file.ok) {
        busy.reset();
        dialogs_.MessageBox(
            this, "Could not open file \"" + choice->path + "\".\n\n" + ui::PathText(file.error),
            "Message", ui::Buttons::Ok, ui::Icon::Stop);
        return;
    }
    ImportLayout layout;
    layout.columns = ChosenNames();
    layout.delimiter = DelimiterOf(delimiter_);
    // The number passed is 10, 20, 30 and so on, so a file of fewer than ten lines reports no
    // progress.
    ImportResult imported = ImportDelimited(file.data, layout, [this](std::int64_t number) {
        if (progress_) progress_("Importing Record #" + std::to_string(number));
    });
    busy.reset();
    Result result;
    // Only the records are moved out; the memory flag and the line counts in imported are still
    // read below.
    result.records = std::move(imported.records);
    result.title = SwapExtension(std::filesystem::path(path).filename().string(), "WAB");
    // What was filed before memory ran out still opens as the new book.
    QString told = imported.outOfMemory ? "Memory is dangerously low." : "Import was successful";
    // After memory ran out the counts cover only the lines read until then, so they are left out
    // of the message.
    if (!imported.outOfMemory)
        for (const std::string& note : ColumnCountNotes(imported))
            told += "\n" + QString::fromStdString(note);
    dialogs_.Message(mainWindow_, told);
    // Set only on this path and before accept, so the result is in place when the dialog closes as
    // accepted.
    result_ = std::move(result);
    accept();
}

} // namespace brindle::contavo
