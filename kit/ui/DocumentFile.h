#pragma once
// Save, Save As and the question before a changed document's window
// closes, as every document window does them: the file is replaced whole
// or not at all, a failure is told and the document stays changed, and a
// file another program wrote since the document read it is not written
// over without asking.

#include <QString>

#include <functional>
#include <string>

#include "kit/format/FileIdentity.h"
#include "kit/ui/ReportedSave.h"
#include "kit/ui/SystemDialogs.h"

class QWidget;

namespace brindle::ui {

class DocumentFile {
public:
    struct Hooks {
        // Writes the document to a path: an empty text, or the reason it failed.
        std::function<std::string(const std::string& path)> write;
        // What Save As asks with (the owner is filled in).
        std::function<FileRequest()> saveAsRequest;
        // Where the dialog's filter choice is kept; none: not kept.
        int* keptFilterIndex = nullptr;
        // The document is in its file now: it is no longer changed.
        std::function<void()> written;
        // Save As wrote it under a new name (the path is set already): the
        // document takes the title and shows it.
        std::function<void(const SavedName& saved)> renamed;
    };

    // `path` (empty: no file yet) and `known` (the file as it was read or
    // last written) belong to the document; both must outlive this.
    DocumentFile(SystemDialogs& dialogs, QWidget* owner, std::string& path, FileIdentity& known,
                 Hooks hooks);

    // To the document's file, or as Save As without one. Returns whether it
    // was written.
    bool Save();
    bool SaveAs();
    // The question before a changed document's window closes: Yes saves (a
    // failed save keeps the window), No lets it close unsaved, Cancel and
    // Escape keep it open. Returns whether the window may close.
    bool AskToSave(const QString& question, const QString& caption, Buttons buttons);

private:
    bool Write(const std::string& path);

    SystemDialogs& dialogs_;
    QWidget* owner_;
    std::string& path_;
    FileIdentity& known_;
    Hooks hooks_;
};

} // namespace brindle::ui
