#pragma once
// The help engine's stand-in: a window showing the help pages shipped with
// the program. WinHelp(HELP_CONTENTS) opens a help file at its contents,
// HELP_QUIT closes every help window of its owner.

#include <QString>

class QWidget;

namespace brindle::ui {

inline constexpr int HELP_QUIT = 2;
inline constexpr int HELP_CONTENTS = 3;

// helpFile is the old name ("BRINDLE.HLP", "WINHELP.HLP"); it picks the page
// set shipped under that name.
void WinHelp(QWidget* owner, const QString& helpFile, int command);

// The window showing `helpFile` for `owner`, or nullptr.
QWidget* OpenHelpWindow(QWidget* owner, const QString& helpFile);

} // namespace brindle::ui
