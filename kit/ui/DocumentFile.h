#pragma once
// Save, Save As and the question before a changed document's window
// closes, as every document window does them: the file is replaced whole
// or not at all, a failure is told and the document stays changed, and a
// file another program wrote since the document read it is not written
// over without asking.

#include <QString>

#include <functional>
#include <string>

#include "kit/files/FileIdentity.h"
#include "kit/ui/BusyCursor.h"
#include "kit/ui/SystemDialogs.h"

class QWidget;

namespace brindle::ui {

// Reads a document's file under the busy cursor, noting in `identity` what
// the file was: taken before the read, so that a change made while reading
// shows as one when the document is saved.
template <typename Read>
auto ReadDocumentFile(const std::string& path, FileIdentity& identity, Read read) {
    const BusyCursor busy;
    identity = IdentityOf(path);
    return read(path);
}

// The path a document opened from `path` is bound to: absolute, since a
// relative path would change its meaning should the current folder change.
std::string BoundPath(const std::string& path);

class DocumentFile {
public:
    // What Save As asks with: the name box's first text, the filter, where
    // the filter choice is kept (none: the first, not kept), the extension
    // a name without one gets, and whether the dialog opens in the folder
    // of the document's file. It always asks before replacing a file.
    struct SaveAsDialog {
        std::function<QString()> name;
        QString filter;
        int* keptFilterIndex = nullptr;
        QString defaultExtension;
        bool inFileFolder = true;
    };
    struct Hooks {
        // Writes the document to a path: an empty text, or the reason it failed.
        std::function<std::string(const std::string& path)> write;
        SaveAsDialog saveAs;
        // The document is in its file now: it is no longer changed.
        std::function<void()> written;
        // Save As wrote it under a new name: the path is set already, and
        // the title too where one is given; the window shows them.
        std::string* title = nullptr;
        std::function<void()> renamed;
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
