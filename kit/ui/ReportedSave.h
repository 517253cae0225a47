#pragma once
// Saving a document as both programs do: the busy cursor while the file is
// written, and a failure told in a message box that names the file and the
// system's reason.

#include <functional>
#include <string>

class QWidget;

namespace brindle::ui {

class SystemDialogs;

// `write` returns an empty text on success, otherwise the reason. Returns
// whether the file was written.
bool ReportedSave(SystemDialogs& dialogs, QWidget* owner, const std::string& path,
                  const std::function<std::string()>& write);

} // namespace brindle::ui
