/*
 * Fills the dialog's request from the stored font and copies the answer back field by field, but
 * only once there is a choice.
 */
#include "PrinterFontChoice.h"

#include "kit/ui/SystemDialogs.h"

namespace brindle::contavo {

bool ChoosePrinterFont(QWidget* owner, ui::SystemDialogs& dialogs, PrinterFont& font) {
    ui::FontRequest request;
    request.owner = owner;
    request.font = font.font;
    request.initFromFont = true;
    request.colour = font.colour;
    const auto choice = dialogs.ChooseFont(request);
    if (!choice) return false;
    font.font = choice->font;
    font.colour = choice->colour;
    // Integer division drops the tenths: 105 becomes 10 points.
    font.pointSize = static_cast<std::int16_t>(choice->sizeTenths / 10);
    return true;
}

} // namespace brindle::contavo
