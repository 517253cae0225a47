#include "DocumentFile.h"

#include <filesystem>

#include "kit/ui/FilePaths.h"

namespace brindle::ui {

std::string BoundPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

DocumentFile::DocumentFile(SystemDialogs& dialogs, QWidget* owner, std::string& path,
                           FileIdentity& known, Hooks hooks)
    : dialogs_(dialogs), owner_(owner), path_(path), known_(known), hooks_(std::move(hooks)) {}

bool DocumentFile::Write(const std::string& path) {
    if (!ReportedSave(dialogs_, owner_, path, [&] { return hooks_.write(path); })) return false;
    known_ = IdentityOf(path);
    if (hooks_.written) hooks_.written();
    return true;
}

bool DocumentFile::Save() {
    if (path_.empty()) return SaveAs();
    switch (CheckBeforeSave(dialogs_, owner_, path_, known_)) {
    case SaveOver::Write:
        return Write(path_);
    case SaveOver::SaveAs:
        return SaveAs();
    case SaveOver::Keep:
        break;
    }
    return false;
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
    int& filterIndex = dialog.keptFilterIndex != nullptr ? *dialog.keptFilterIndex : notKept;
    request.filterIndex = filterIndex;
    request.defaultExtension = dialog.defaultExtension;
    request.overwritePrompt = true;
    const auto saved = SaveUnderNewName(dialogs_, request, filterIndex,
                                        [this](const std::string& path) { return Write(path); });
    if (!saved) return false;
    path_ = saved->path;
    if (hooks_.title != nullptr) *hooks_.title = saved->title;
    if (hooks_.renamed) hooks_.renamed();
    return true;
}

bool DocumentFile::AskToSave(const QString& question, const QString& caption, Buttons buttons) {
    switch (dialogs_.MessageBox(owner_, question, caption, buttons, Icon::Question)) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

} // namespace brindle::ui
