/*
 * Saves a document under its current path or a newly chosen one. Save and SaveAs both end in
 * Write, which calls the write hook and records the file's identity for Save's next check against
 * changes by other programs. AskToSave puts a question in front of Save. False from these methods
 * means that the user cancelled or the write failed.
 */
#include "DocumentFile.h"

#include <filesystem>

#include "kit/ui/BusyCursor.h"
#include "kit/ui/FilePaths.h"

namespace brindle::ui {

std::string BoundPath(const std::string& path) {
    std::error_code error;
    // This overload reports a failure in error instead of throwing a filesystem error, and the
    // path then comes back unchanged.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

DocumentFile::DocumentFile(SystemDialogs& dialogs, QWidget* owner, std::string& path,
                           FileIdentity& known, Hooks hooks)
    : dialogs_(dialogs), owner_(owner), path_(path), known_(known), hooks_(std::move(hooks)) {}

bool DocumentFile::Write(const std::string& path) {
    std::string error;
    {
        // The inner scope ends the busy cursor before an error box can open.
        const BusyCursor busy;
        error = hooks_.write(path);
    }
    if (!error.empty()) {
        dialogs_.MessageBox(owner_,
                            "Could not save file \"" + PathText(path) + "\".\n\n" + PathText(error),
                            "Message", Buttons::Ok, Icon::Stop);
        return false;
    }
    known_ = IdentityOf(path);
    // During SaveAs this hook runs while path_ still holds the old name.
    if (hooks_.written) hooks_.written();
    return true;
}

bool DocumentFile::Save() {
    if (path_.empty()) return SaveAs();
    if (!ChangedElsewhere(known_, path_)) return Write(path_);
    switch (dialogs_.MessageBox(owner_,
                                "The file \"" + PathText(path_) +
                                    "\" was changed by another program after it was opened "
                                    "here. Save over it?",
                                "Message", Buttons::YesNoCancel, Icon::Exclamation)) {
    case Answer::Yes:
        return Write(path_);
    case Answer::No:
        return SaveAs();
    default:
        return false;
    }
}

bool DocumentFile::SaveAs() {
    const SaveAsDialog& dialog = hooks_.saveAs;
    FileRequest request;
    request.owner = owner_;
    request.fileName = dialog.name();
    // The folder the file lies in, however its path was given.
    if (dialog.inFileFolder && !path_.empty()) request.initialFolder = AbsoluteFolderOf(path_);
    request.filter = dialog.filter;
    int notKept = 1;
    // Without a kept index the dialog starts at filter 1, and the user's choice goes into a local
    // that is dropped.
    int& filterIndex = dialog.keptFilterIndex != nullptr ? *dialog.keptFilterIndex : notKept;
    request.filterIndex = filterIndex;
    request.defaultExtension = dialog.defaultExtension;
    request.overwritePrompt = true;
    const auto choice = dialogs_.SaveFile(request);
    if (!choice) return false;
    // Kept even when the write below fails, so the next dialog opens with this filter.
    filterIndex = choice->filterIndex;
    // The document takes its new name only once the file is written there.
    const std::string path = PathBytes(choice->path);
    if (!Write(path)) return false;
    path_ = path;
    if (hooks_.title != nullptr) *hooks_.title = PathBytes(choice->title);
    if (hooks_.renamed) hooks_.renamed();
    return true;
}

bool DocumentFile::AskToSave(const QString& question, const QString& caption, Buttons buttons) {
    switch (dialogs_.MessageBox(owner_, question, caption, buttons, Icon::Question)) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        // True means the caller may go on: declining to save counts as settled, while a cancelled
        // question or a failed save does not.
        return true;
    default:
        return false;
    }
}

} // namespace brindle::ui
