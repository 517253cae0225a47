#pragma once
// Runs "Label Setup" modally. The forms, the label font and the units are
// changed in `settings` as the user works; OK sets `current` to a copy of
// the selected form (or to the not-chosen form) and remembers its name in
// the settings. Escape or the close box chooses nothing.

#include "contavo/settings/SettingsFile.h"

class QWidget;

namespace brindle::ui {
class SystemDialogs;
}

namespace brindle::contavo {

void RunLabelSetup(QWidget* owner, ui::SystemDialogs& dialogs, Settings& settings,
                   LabelForm& current);

} // namespace brindle::contavo
