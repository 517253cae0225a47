#pragma once
// Contavo's main window (object name "TMDIPeopleBook"). It owns the program-wide choices the
// settings file keeps, opens address book windows, and routes commands to the
// active book window first.

#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <string>

#include "contavo/addressbook/AddressBook.h"
#include "contavo/addressbook/RecordSearch.h"
#include "contavo/commands/ContavoCommands.h"
#include "contavo/labels/LabelSetupList.h"
#include "contavo/settings/SettingsFile.h"
#include "kit/ui/DocumentFrame.h"
#include "kit/ui/PrintService.h"

class QTimer;

namespace brindle::contavo {

class BookWindow;
class FormLetterWindow;

class ContavoFrame : public ui::DocumentFrame {
public:
    // Without a print service of the caller's, jobs go to the system's printers.
    ContavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath,
                 ui::PrintService* printing = nullptr);
    ~ContavoFrame() override;

    // Start-up: the book named on the command line, or a new untitled one,
    // then the settings file.
    void SetUp(const std::string& commandLine);

    // Where label printing and mail merge send their jobs; Printer setup
    // chooses it for the rest of the run.
    ui::PrintService& Printing() { return *printing_; }

    // The message the status line shows.
    std::string statusText;
    // Shows a new status text at once, but redraws at most ten times a
    // second, so that a long import is not slowed down by its progress.
    void ShowProgress(const std::string& text);
    // Comma (0) or tab (1), shared by export and import and kept in the settings.
    std::uint8_t& DelimiterChoice() { return settings_.delimiter; }
    // The program-wide choices the settings file keeps (label forms, fonts, units).
    Settings& ProgramSettings() { return settings_; }
    // The label form chosen for printing in "Label Setup" (a copy).
    LabelForm& CurrentLabelForm() { return currentLabelForm_; }
    // Records taken by Special List Cut or Copy.
    RecordList specialList;

    BookWindow* NewBookWindow(std::optional<RecordList> pending = std::nullopt);
    // Opens a book in a new window. A file that cannot be read opens none;
    // a damaged one opens what could be read as a new, untitled book.
    BookWindow* OpenBookFile(const std::string& path, const std::string& title);
    BookWindow* ActiveBook() const;
    std::vector<BookWindow*> Books() const;
    ui::StatusLine& StatusLine() const { return *StatusLineWidget(); }

    // Form letters: a new one, or one read from a file (none when the file
    // cannot be read, which the user is told).
    FormLetterWindow* NewLetterWindow();
    FormLetterWindow* OpenLetterFile(const std::string& path);
    FormLetterWindow* ActiveLetter() const;
    std::vector<FormLetterWindow*> Letters() const;
    // Moves the Show menu's check mark to the item of a filter.
    void CheckShowFilter(const LetterFilter& filter);

protected:
    void OpenDocument(const std::string& path, const std::string& title) override;
    void BeforeClosing() override;
    void Cascade() override;

private:
    void SetUpCommands();
    void SetUpLetterCommands();
    void ChooseLetterFont();
    void EditCommand(int command);
    // Shows a new book window in the documents' area, made active.
    BookWindow* AddBookWindow(BookWindow* window);
    void Import();
    void ImportContacts();

    std::unique_ptr<ui::PrintService> ownPrinting_;
    ui::PrintService* printing_ = nullptr;
    std::string settingsPath_;
    Settings settings_;
    LabelForm currentLabelForm_ = NotChosenLabelForm();
    QTimer* timer_ = nullptr;
    QElapsedTimer lastProgress_;
};

} // namespace brindle::contavo
