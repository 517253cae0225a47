#include "DocumentFile.h"

namespace brindle::ui {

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
    FileRequest request = hooks_.saveAsRequest();
    request.owner = owner_;
    int notKept = request.filterIndex;
    int& filterIndex = hooks_.keptFilterIndex != nullptr ? *hooks_.keptFilterIndex : notKept;
    const auto saved = SaveUnderNewName(dialogs_, request, filterIndex,
                                        [this](const std::string& path) { return Write(path); });
    if (!saved) return false;
    path_ = saved->path;
    if (hooks_.renamed) hooks_.renamed(*saved);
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
