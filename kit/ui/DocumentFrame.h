#pragma once
// The main window of a program of documents: the client area laid out by
// hand (an optional status line along the bottom, the toolbar along an
// edge, the documents' area in what is left), the menus and accelerators,
// the toolbar's placement, commands handed to the active document window
// first, files dropped from the file manager, the count of open documents
// and the question to every window before the frame closes. What differs
// between the programs is a named choice in DocumentFrame::Choices.

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/ui/CommandMenus.h"
#include "kit/ui/Commands.h"
#include "kit/ui/DocumentWindow.h"
#include "kit/ui/StatusLine.h"
#include "kit/ui/SystemDialogs.h"
#include "kit/ui/Toolbar.h"

class QMdiArea;
class QMdiSubWindow;

namespace brindle::ui {

class DocumentFrame : public QMainWindow, public CommandTarget {
public:
    // Close All: close each window that agrees, keeping those that refuse;
    // or ask them all first and close none when one refuses.
    enum class CloseAllRule { KeepThoseThatRefuse, NoneWhenOneRefuses };
    // An untitled document's number: the smallest no open window carries,
    // or one more than the windows open.
    enum class UntitledRule { SmallestFree, OneMoreThanOpen };
    // A dropped file's caption: its full path, or its name alone.
    enum class DroppedCaption { FullPath, FileName };

    // The commands that choose the toolbar's place.
    struct Placements {
        int top = 0;
        int right = 0;
        int left = 0;
    };
    // The Window menu's commands, enabled while any document is open.
    struct WindowCommands {
        int cascade = 0;
        int tile = 0;
        int arrangeIcons = 0;
        int closeAll = 0;
    };
    // Open and Exit: the name box's preset for Open ("*.wab"), and whether
    // the dialog's filter choice is kept for the next time.
    struct FileCommands {
        int open = 0;
        int exit = 0;
        QString openPreset;
        bool keepFilterChoice = false;
    };
    // The Help menu: the program's help file, and the About box's line after
    // the caption and version.
    struct HelpCommands {
        int contents = 0;
        int usingHelp = 0;
        int about = 0;
        QString helpFile;
        QString aboutText;
    };
    struct Rules {
        CloseAllRule closeAll = CloseAllRule::KeepThoseThatRefuse;
        UntitledRule untitled = UntitledRule::SmallestFree;
        DroppedCaption dropped = DroppedCaption::FullPath;
    };
    struct Choices {
        QString objectName;
        QString caption;
        QRect geometry;
        MenuTable menu;
        AcceleratorTable accelerators;
        std::optional<std::vector<ToolbarEntry>> toolbar;
        Toolbar::BitmapLookup toolbarBitmaps;
        // The status line's text, read at each update; none: no status line.
        std::function<std::string()> statusText;
        Placements placements;
        WindowCommands windows;
        FileCommands files;
        HelpCommands help;
        Rules rules;
    };

    DocumentFrame(SystemDialogs& dialogs, Choices choices);
    ~DocumentFrame() override;

    // Runs a command as a menu item would: the active document window first.
    void Dispatch(int command);

    void SetCommandEnabled(int command, bool enabled) {
        menus_->SetCommandEnabled(command, enabled);
    }
    CommandMenus& Menus() { return *menus_; }
    SystemDialogs& Dialogs() { return dialogs_; }
    QMdiArea* MdiArea() const { return mdi_; }
    ToolbarOrientation Orientation() const { return toolbar_->GetOrientation(); }
    ui::Toolbar& Toolbar() const { return *toolbar_; }

    // Shared by the document file dialogs.
    QString fileFilter;
    int filterIndex = 1;

    // The document windows of one kind, oldest first, and the active one.
    template <typename Window> std::vector<Window*> WindowsOf() const {
        std::vector<Window*> windows;
        for (DocumentWindow* window : Documents())
            if (auto* typed = dynamic_cast<Window*>(window)) windows.push_back(typed);
        return windows;
    }
    template <typename Window> Window* ActiveOf() const {
        return dynamic_cast<Window*>(ActiveDocument());
    }
    DocumentWindow* ActiveDocument() const;
    int OpenDocumentCount() const { return openDocuments_; }
    // The number a new untitled document takes.
    std::uint16_t NextUntitledNumber() const;

    // Files dropped from the file manager, opened in the order given.
    void OpenDroppedFiles(const QList<QUrl>& urls);
    // Called by document windows as they are made and closed.
    void DocumentOpened();
    void DocumentClosed(DocumentWindow* window);

    // Places the status line, the toolbar and the documents' area in the client area.
    void LayOut();

protected:
    // Opens a document from a file, under the caption given.
    virtual void OpenDocument(const std::string& path, const std::string& title) = 0;
    // A window has closed (after the frame let go of it as the active one).
    virtual void WindowClosed(DocumentWindow*) {}
    // Before the windows are asked whether the frame may close (whatever
    // they answer), and once they all agreed.
    virtual void BeforeClosing() {}
    virtual void AfterClosingAgreed() {}
    // The Window menu's Cascade.
    virtual void Cascade();

    // The toolbar placement as its command, and a change of it.
    int PlacementCommand() const;
    void SetPlacement(int command);
    // The menus' placement marks as the toolbar sits.
    void CheckPlacement();
    // Enables or grays the Window menu's commands.
    void EnableWindowCommands(bool enabled);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    ui::StatusLine* StatusLineWidget() const { return statusLine_; }

private:
    void SetUpCommands();
    std::vector<DocumentWindow*> Documents() const;
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OpenWithDialog();
    void CloseAll();

    SystemDialogs& dialogs_;
    Choices choices_;
    QWidget* client_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    ui::StatusLine* statusLine_ = nullptr;
    ui::Toolbar* toolbar_ = nullptr;
    std::unique_ptr<CommandMenus> menus_;
    int openDocuments_ = 0;
    // Cleared by Qt should the window go without closing.
    QPointer<DocumentWindow> active_;
};

} // namespace brindle::ui
