// The database window's file side and its dialogs: the closing check, Save,
// Save As, the window font and the two searches.

#include <filesystem>

#include "kit/ui/BusyCursor.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/NotavoFrame.h"
#include "notavo/database/DatabaseFile.h"
#include "notavo/manager/Searches.h"

namespace brindle::notavo {

bool InfoWindow::CanClose() {
    if (!document_.changed) return true;
    // A write that fails, or a Save As cancelled, keeps the window open.
    return file_.AskToSave(ui::PathText(document_.SaveQuestion()), "Database has Changed",
                           ui::Buttons::YesNoEscapeCancels);
}

ui::DocumentFile::Hooks InfoWindow::FileHooks() {
    ui::DocumentFile::Hooks hooks;
    hooks.write = [this](const std::string& path) {
        return WriteDatabase(path, document_.database);
    };
    // The file's own name, or the title of a database without a file.
    const auto name = [this] {
        return ui::PathText(document_.path.empty()
                                ? document_.title
                                : std::filesystem::path(document_.path).filename().string());
    };
    hooks.saveAs = {name, frame_.fileFilter, &frame_.filterIndex, "dab"};
    hooks.written = [this] { document_.changed = false; };
    hooks.title = &document_.title;
    hooks.renamed = [this] { setWindowTitle(ui::PathText(document_.Caption())); };
    return hooks;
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
