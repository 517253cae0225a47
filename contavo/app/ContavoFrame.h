#pragma once
// Contavo's main window (object name "TMDIPeopleBook"). It owns the program-wide choices the
// settings file keeps, opens address book windows, and routes commands to the
// active book window first.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>

#include "contavo/addressbook/AddressBook.h"
#include "contavo/addressbook/RecordSearch.h"
#include "contavo/commands/ContavoCommands.h"
#include "contavo/labels/LabelSetupList.h"
#include "contavo/settings/SettingsFile.h"
#include "kit/ui/CommandMenus.h"
#include "kit/ui/Commands.h"
#include "kit/ui/PrintService.h"
#include "kit/ui/StatusLine.h"
#include "kit/ui/SystemDialogs.h"
#include "kit/ui/Toolbar.h"

class QMdiArea;
class QMdiSubWindow;
class QTimer;

namespace brindle::contavo {

class BookWindow;
class FormLetterWindow;

class ContavoFrame : public QMainWindow, public ui::CommandTarget {
public:
    // Without a print service of the caller's, jobs go to the system's printers.
    ContavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath,
                 ui::PrintService* printing = nullptr);
    ~ContavoFrame() override;

    // Start-up: the book named on the command line, or a new untitled one,
    // then the settings file.
    void SetUp(const std::string& commandLine);

    // Runs a command as a menu item would: the active book window first.
    void Dispatch(int command);

    void SetCommandEnabled(int command, bool enabled) {
        menus_->SetCommandEnabled(command, enabled);
    }
    ui::CommandMenus& Menus() { return *menus_; }
    ui::SystemDialogs& Dialogs() { return dialogs_; }
    // Where label printing and mail merge send their jobs; Printer setup
    // chooses it for the rest of the run.
    ui::PrintService& Printing() { return *printing_; }
    QMdiArea* MdiArea() const { return mdi_; }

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
    // Shared by the address book file dialogs.
    QString fileFilter;
    int filterIndex = 1;

    BookWindow* NewBookWindow(std::optional<RecordList> pending = std::nullopt);
    // Opens a book in a new window. A file that cannot be read opens none;
    // a damaged one opens what could be read as a new, untitled book.
    BookWindow* OpenBookFile(const std::string& path, const std::string& title);
    BookWindow* ActiveBook() const;
    std::vector<BookWindow*> Books() const;
    int OpenDocumentCount() const { return openDocuments_; }
    ToolbarOrientation Orientation() const { return toolbar_->GetOrientation(); }
    ui::Toolbar& Toolbar() const { return *toolbar_; }
    ui::StatusLine& StatusLine() const { return *statusLine_; }

    // Files dropped from the file manager, in the order given.
    void OpenDroppedFiles(const QList<QUrl>& urls);
    // Called by book windows as they are made and closed.
    void DocumentOpened();
    void DocumentClosed(BookWindow* book);

    // Form letters: a new one, or one read from a file (none when the file
    // cannot be read, which the user is told).
    FormLetterWindow* NewLetterWindow();
    FormLetterWindow* OpenLetterFile(const std::string& path);
    FormLetterWindow* ActiveLetter() const;
    std::vector<FormLetterWindow*> Letters() const;
    void DocumentClosed(FormLetterWindow* letter);
    // Moves the Show menu's check mark to the item of a filter.
    void CheckShowFilter(const LetterFilter& filter);

    // Places the status line, the toolbar and the documents' area in the client area.
    void LayOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetUpCommands();
    void SetUpLetterCommands();
    void ChooseLetterFont();
    void SetPlacement(int command);
    void EditCommand(int command);
    void OnSubWindowActivated(QMdiSubWindow* window);
    // Shows a new book window in the documents' area, made active.
    BookWindow* AddBookWindow(BookWindow* window);
    std::uint16_t FreeUntitledNumber() const;
    void Cascade();
    void Import();

    ui::SystemDialogs& dialogs_;
    std::unique_ptr<ui::PrintService> ownPrinting_;
    ui::PrintService* printing_ = nullptr;
    std::string settingsPath_;
    Settings settings_;
    LabelForm currentLabelForm_ = NotChosenLabelForm();
    QWidget* client_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    ui::StatusLine* statusLine_ = nullptr;
    ui::Toolbar* toolbar_ = nullptr;
    QTimer* timer_ = nullptr;
    QElapsedTimer lastProgress_;
    std::unique_ptr<ui::CommandMenus> menus_;
    int openDocuments_ = 0;
    // Cleared by Qt should the window go without closing.
    QPointer<BookWindow> activeBook_;
    QPointer<FormLetterWindow> activeLetter_;
};

} // namespace brindle::contavo
