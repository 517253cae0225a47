// The database window's file side and its dialogs: the closing check, Save,
// Save As, the window font and the two searches.

#include <QCloseEvent>

#include <filesystem>

#include "kit/ui/BusyCursor.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/ReportedSave.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/NotavoFrame.h"
#include "notavo/database/DatabaseFile.h"
#include "notavo/manager/Searches.h"

namespace brindle::notavo {

bool InfoWindow::CanClose() {
    if (!document_.changed) return true;
    switch (frame_.Dialogs().AskBeforeClosing(this, ui::PathText(document_.SaveQuestion()),
                                              "Database has Changed")) {
    case ui::Answer::Yes:
        break;
    case ui::Answer::No:
        return true;
    default:
        return false;
    }
    // A write that fails, or a Save As cancelled, keeps the window open.
    return Save();
}

void InfoWindow::closeEvent(QCloseEvent* event) {
    if (!agreedToClose_ && !CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) frame_.DocumentDestroyed(this);
}

bool InfoWindow::Write(const std::string& path) {
    if (!ui::ReportedSave(frame_.Dialogs(), this, path,
                          [&] { return WriteDatabase(path, document_.database); }))
        return false;
    document_.changed = false;
    document_.file = IdentityOf(path);
    return true;
}

bool InfoWindow::Save() {
    if (document_.path.empty()) return SaveAs();
    switch (ui::CheckBeforeSave(frame_.Dialogs(), this, document_.path, document_.file)) {
    case ui::SaveOver::Write:
        return Write(document_.path);
    case ui::SaveOver::SaveAs:
        return SaveAs();
    case ui::SaveOver::Keep:
        break;
    }
    return false;
}

bool InfoWindow::SaveAs() {
    ui::FileRequest request;
    request.owner = this;
    // The file's own name in the folder it lies in, however its path was given.
    if (!document_.path.empty()) {
        request.fileName = ui::PathText(std::filesystem::path(document_.path).filename().string());
        request.initialFolder = ui::AbsoluteFolderOf(document_.path);
    } else {
        request.fileName = ui::PathText(document_.title);
    }
    request.filter = frame_.fileFilter;
    request.filterIndex = frame_.filterIndex;
    request.defaultExtension = "dab";
    request.overwritePrompt = true;
    const auto saved =
        ui::SaveUnderNewName(frame_.Dialogs(), request, frame_.filterIndex,
                             [this](const std::string& path) { return Write(path); });
    if (!saved) return false;
    document_.path = saved->path;
    document_.title = saved->title;
    setWindowTitle(ui::PathText(document_.Caption()));
    return true;
}

void InfoWindow::SelectWindowFont() {
    FontRecord& record = document_.database.font;
    ui::FontRequest request;
    request.owner = this;
    request.font = record.font;
    request.initFromFont = record.HasFont();
    // The colour word goes to the dialog sign-extended.
    request.colour = static_cast<std::uint32_t>(
        static_cast<std::int32_t>(static_cast<std::int16_t>(record.colour)));
    const auto choice = frame_.Dialogs().ChooseFont(request);
    if (!choice) return;
    record.font = choice->font;
    record.colour = static_cast<std::uint16_t>(choice->colour & 0xFFFF);
    record.pointSize = static_cast<std::int16_t>(choice->sizeTenths / 10);
    record.chosen = 1;
    document_.changed = true;
    ApplyWindowFont();
}

void InfoWindow::SearchByText() {
    browser_.Items().Clear();
    // A cancelled box searches for its initial, empty reply.
    const auto reply = frame_.Dialogs().InputBox(this, "Search All Items By Text",
                                                 "Please enter text to search for:", "");
    // No item can hold a character Windows-1252 lacks, so such a reply finds nothing.
    const std::string text = reply && ui::Cp1252CanHold(*reply)
                                 ? ui::ToCp1252(*reply).substr(0, TextReplyLength)
                                 : std::string();
    std::vector<std::string> found;
    {
        const ui::BusyCursor busy;
        found = brindle::SearchByText(document_.database, text);
    }
    Apply(browser_.ShowFound(std::move(found)));
}

void InfoWindow::SearchByDate() {
    browser_.Items().Clear();
    const auto reply =
        frame_.Dialogs().InputBox(this, "Search All Items By Date",
                                  "Enter date to search for in mm/dd/yy format:", DateReplyPattern);
    // A cancelled box reads its initial reply; a character Windows-1252 lacks
    // is not part of any date.
    const std::string text = !reply ? std::string(DateReplyPattern)
                             : ui::Cp1252CanHold(*reply)
                                 ? ui::ToCp1252(*reply).substr(0, DateReplyLength)
                                 : std::string();
    Apply(browser_.ShowFound(brindle::SearchByDate(document_.database, text)));
}

} // namespace brindle::notavo
