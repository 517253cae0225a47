#pragma once
// The font dialog for a printing font (labels, merged letters), opened on the
// font chosen before; Cancel changes nothing.

#include "contavo/settings/SettingsFile.h"

class QWidget;

namespace brindle::ui {
class SystemDialogs;
}

namespace brindle::contavo {

// True when the user chose a font: the LOGFONT, the colour and the whole
// points (the dialog's tenths, truncated) are then stored in `font`.
bool ChoosePrinterFont(QWidget* owner, ui::SystemDialogs& dialogs, PrinterFont& font);

} // namespace brindle::contavo
