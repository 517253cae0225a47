/*
 * Handles the steps around writing a document's file: the check for a change made elsewhere, the
 * choice of a new name, and the write with its failure message. The functions keep no state of
 * their own, and the writing itself is left to the caller's callback.
 */
#include "ReportedSave.h"

#include "kit/ui/BusyCursor.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/SystemDialogs.h"

namespace brindle::ui {

bool ReportedSave(SystemDialogs& dialogs, QWidget* owner, const std::string& path,
                  const std::function<std::string()>& write) {
    std::string error;
    {
        // The inner scope ends the busy cursor before the message box below opens.
        const BusyCursor busy;
        error = write();
    }
    if (error.empty()) return true;
    dialogs.MessageBox(owner,
                       "Could not save file \"" + PathText(path) + "\".\n\n" + PathText(error),
                       "Message", Buttons::Ok, Icon::Stop);
    return false;
}

std::optional<SavedName> SaveUnderNewName(SystemDialogs& dialogs, const FileRequest& request,
                                          int& filterIndex,
                                          const std::function<bool(const std::string&)>& write) {
    const auto choice = dialogs.SaveFile(request);
    if (!choice) return std::nullopt;
    // Stored before the write, so the chosen filter is kept even when the write then fails.
    filterIndex = choice->filterIndex;
    SavedName saved{PathBytes(choice->path), PathBytes(choice->title)};
    if (!write(saved.path)) return std::nullopt;
    return saved;
}

SaveOver CheckBeforeSave(SystemDialogs& dialogs, QWidget* owner, const std::string& path,
                         const FileIdentity& known) {
    if (!ChangedElsewhere(known, path)) return SaveOver::Write;
    switch (dialogs.MessageBox(owner,
                               "The file \"" + PathText(path) +
                                   "\" was changed by another program after it was opened "
                                   "here. Save over it?",
                               "Message", Buttons::YesNoCancel, Icon::Exclamation)) {
    case Answer::Yes:
        return SaveOver::Write;
    case Answer::No:
        return SaveOver::SaveAs;
    // Cancel lands here with any other answer, so nothing but a clear Yes leads to overwriting.
    default:
        return SaveOver::Keep;
    }
}

} // namespace brindle::ui
