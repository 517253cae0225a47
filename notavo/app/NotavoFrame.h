#pragma once
// Notavo's main window (object name "TMDIToolFrame"): the toolbar, the
// database windows, and the one Item View window. It routes commands to the
// active database window first and keeps the toolbar's placement in the
// settings file.

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <string>

#include "kit/ui/CommandMenus.h"
#include "kit/ui/Commands.h"
#include "kit/ui/SystemDialogs.h"
#include "kit/ui/Toolbar.h"
#include "notavo/app/ItemView.h"
#include "notavo/manager/NotavoDocument.h"
#include "resources/notavo/NotavoResources.h"

class QMdiArea;
class QMdiSubWindow;

namespace brindle::notavo {

class InfoWindow;

class NotavoFrame : public QMainWindow, public ui::CommandTarget {
public:
    NotavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath);
    ~NotavoFrame() override;

    // Start-up: the database named on the command line, or a new one, then
    // the toolbar placement from the settings file.
    void SetUp(const std::string& commandLine);

    // Runs a command as a menu item would: the active database window first.
    void Dispatch(int command);

    void SetCommandEnabled(int command, bool enabled) {
        menus_->SetCommandEnabled(command, enabled);
    }
    ui::CommandMenus& Menus() { return *menus_; }
    ui::SystemDialogs& Dialogs() { return dialogs_; }
    QMdiArea* MdiArea() const { return mdi_; }
    ToolbarOrientation Orientation() const { return toolbar_->GetOrientation(); }
    ui::Toolbar& Toolbar() const { return *toolbar_; }

    // Shared by the database file dialogs.
    QString fileFilter;
    int filterIndex = 1;

    InfoWindow* NewWindow();
    // Opens a database in a new window. A path where nothing exists opens an
    // empty database bound to it; a file that cannot be read, or is not a
    // database, opens none.
    InfoWindow* OpenDatabase(const std::string& path, const std::string& title);
    InfoWindow* ActiveWindow() const;
    std::vector<InfoWindow*> Windows() const;
    int OpenDocumentCount() const { return openDocuments_; }

    // Files dropped from the file manager, in the order given.
    void OpenDroppedFiles(const QList<QUrl>& urls);
    // Called by database windows as they are made and closed; a new window
    // gets its untitled number.
    std::uint16_t DocumentCreated();
    void DocumentDestroyed(InfoWindow* window);

    // Opens the Item View window on an item text field.
    void OpenItemView(ItemTextEdit* source);
    ItemViewWindow* ItemView() const { return itemView_; }

    // Places the toolbar and the documents' area in the client area.
    void LayOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetUpCommands();
    void SetPlacement(int command);
    void EditCommand(int command);
    void OnSubWindowActivated(QMdiSubWindow* window);
    InfoWindow* AddWindow(InfoWindow* window);
    void CloseAll();
    // Lists the open windows at the end of the Window menu.
    void ListWindows(QMenu* menu);

    ui::SystemDialogs& dialogs_;
    std::string settingsPath_;
    QWidget* client_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    ui::Toolbar* toolbar_ = nullptr;
    std::unique_ptr<ui::CommandMenus> menus_;
    int openDocuments_ = 0;
    // Cleared by Qt should the window go without closing.
    QPointer<InfoWindow> activeWindow_;
    QPointer<ItemViewWindow> itemView_;
};

} // namespace brindle::notavo
