#pragma once
// Notavo's main window (object name "TMDIToolFrame"): the toolbar, the
// database windows, and the one Item View window. It routes commands to the
// active database window first and keeps the toolbar's placement in the
// settings file.

#include <QPointer>

#include <string>

#include "kit/ui/DocumentFrame.h"
#include "notavo/app/ItemView.h"
#include "notavo/manager/NotavoDocument.h"
#include "resources/notavo/NotavoResources.h"

class QMenu;

namespace brindle::notavo {

class InfoWindow;

class NotavoFrame : public ui::DocumentFrame {
public:
    NotavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath);

    // Start-up: the database named on the command line, or a new one, then
    // the toolbar placement from the settings file.
    void SetUp(const std::string& commandLine);

    InfoWindow* NewWindow();
    // Opens a database in a new window. A path where nothing exists opens an
    // empty database bound to it; a file that cannot be read, or is not a
    // database, opens none.
    InfoWindow* OpenDatabase(const std::string& path, const std::string& title);
    InfoWindow* ActiveWindow() const;
    std::vector<InfoWindow*> Windows() const;

    // Opens the Item View window on an item text field.
    void OpenItemView(ItemTextEdit* source);
    ItemViewWindow* ItemView() const { return itemView_; }

protected:
    void OpenDocument(const std::string& path, const std::string& title) override;
    void WindowClosed(ui::DocumentWindow* window) override;
    void BeforeClosing() override;
    void AfterClosingAgreed() override;

private:
    void SetUpCommands();
    void EditCommand(int command);
    InfoWindow* AddWindow(InfoWindow* window);
    // Lists the open windows at the end of the Window menu.
    void ListWindows(QMenu* menu);

    std::string settingsPath_;
    QPointer<ItemViewWindow> itemView_;
};

} // namespace brindle::notavo
