#pragma once
// Saving a document as both programs do: the busy cursor while the file is
// written, and a failure told in a message box that names the file and the
// system's reason.

#include <functional>
#include <optional>
#include <string>

#include "kit/files/FileIdentity.h"
#include "kit/ui/SystemDialogs.h"

class QWidget;

namespace brindle::ui {

// `write` returns an empty text on success, otherwise the reason. Returns
// whether the file was written.
bool ReportedSave(SystemDialogs& dialogs, QWidget* owner, const std::string& path,
                  const std::function<std::string()>& write);

// Save As: asks for a name with the system's save dialog (keeping the filter
// the user chose in `filterIndex`), then saves under it with `write`, which
// tells the user of a failure itself. Gives the chosen path and title, as the
// system's bytes, once the file is written there; a document takes its new
// name only then.
struct SavedName {
    std::string path;
    std::string title;
};
std::optional<SavedName> SaveUnderNewName(SystemDialogs& dialogs, const FileRequest& request,
                                          int& filterIndex,
                                          const std::function<bool(const std::string&)>& write);

// Before Save writes over a document's file: when another program wrote the
// file after the document read or saved it (`known`), asks whether to save
// over it. Yes writes, No saves under another name, Cancel (or Escape)
// leaves the file and the document as they are.
enum class SaveOver { Write, SaveAs, Keep };
SaveOver CheckBeforeSave(SystemDialogs& dialogs, QWidget* owner, const std::string& path,
                         const FileIdentity& known);

} // namespace brindle::ui
