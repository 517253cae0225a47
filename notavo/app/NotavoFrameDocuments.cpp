// The frame's database windows: new and opened databases, their places in
// the documents' area, arranging icons, dropped files, the Window menu's list.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <filesystem>
#include <optional>

#include "kit/ui/BusyCursor.h"
#include "kit/ui/DocumentArea.h"
#include "kit/ui/FilePaths.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/ItemView.h"
#include "notavo/app/NotavoFrame.h"
#include "notavo/database/DatabaseFile.h"

namespace brindle::notavo {

InfoWindow* NotavoFrame::NewWindow() {
    return AddWindow(new InfoWindow(*this, NotavoDocument()));
}

InfoWindow* NotavoFrame::OpenDatabase(const std::string& path, const std::string& title) {
    FileIdentity identity;
    DatabaseFile file = ui::ReadDocumentFile(path, identity, ReadDatabase);
    NotavoDocument document;
    // The caption keeps the name as it was given.
    document.path = ui::BoundPath(path);
    document.title = title;
    if (file.status == DatabaseFile::Status::Ok) {
        document.database = std::move(file.database);
        document.file = identity;
    } else if (file.status == DatabaseFile::Status::CannotOpen && file.missing) {
        // A new database under that name: Save creates the file.
        Dialogs().Message(this, "Could not open file");
    } else {
        // Never an empty database in its stead, which a save would write over it.
        Dialogs().Message(this, "Could not open file\n" + ui::PathText(file.error));
        return nullptr;
    }
    return AddWindow(new InfoWindow(*this, std::move(document)));
}

void NotavoFrame::OpenDocument(const std::string& path, const std::string& title) {
    OpenDatabase(path, title);
}

InfoWindow* NotavoFrame::AddWindow(InfoWindow* window) {
    ui::ShowNewDocument(MdiArea(), window, QPoint(10, 10));
    return window;
}

void NotavoFrame::ListWindows(QMenu* menu) {
    for (QAction* action : menu->actions())
        if (action->property("windowEntry").toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    const std::vector<InfoWindow*> windows = Windows();
    if (windows.empty()) return;
    const auto mark = [&](QAction* action) {
        action->setProperty("windowEntry", true);
        return action;
    };
    mark(menu->addSeparator());
    int number = 1;
    for (InfoWindow* window : windows) {
        QAction* entry =
            mark(menu->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle())));
        entry->setCheckable(true);
        entry->setChecked(window == ActiveWindow());
        connect(entry, &QAction::triggered, this, [this, w = QPointer<InfoWindow>(window)] {
            if (w != nullptr) MdiArea()->setActiveSubWindow(w);
        });
    }
}

} // namespace brindle::notavo
