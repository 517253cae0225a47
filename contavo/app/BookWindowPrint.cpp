// Label printing from an address book window.

#include "BookWindow.h"

#include <filesystem>

#include "contavo/app/ContavoFrame.h"
#include "contavo/labels/LabelFormProblem.h"
#include "contavo/labels/LabelPrintout.h"
#include "contavo/labels/LabelSetupList.h"
#include "contavo/labels/ui/LabelSetup.h"
#include "kit/text/Cp1252.h"

namespace brindle::contavo {

// Each step can end the job before anything is printed: no records, no label form, or a form with
// a problem. The records object lives until the method returns, so the list handed to the printout
// stays valid through Preview or Print.
void BookWindow::PrintLabels() {
    int startAt = 1;
    bool previewing = false;
    const std::unique_ptr<PrintedRecords> records = ChooseRecordsToPrint(&startAt, &previewing);
    if (!records) return;
    ui::SystemDialogs& dialogs = frame_.Dialogs();
    RunLabelSetup(this, dialogs, frame_.ProgramSettings(), frame_.CurrentLabelForm());
    // Copied only after the label setup has run, so a form chosen there is the one checked and
    // printed.
    const LabelForm form = frame_.CurrentLabelForm();
    if (!IsLabelFormChosen(form)) {
        dialogs.Message(this, "No label form was chosen");
        return;
    }
    // An empty result means the form can be printed; otherwise it is the reason, in code page
    // 1252, converted for the message.
    if (const std::string problem = LabelFormProblem(form); !problem.empty()) {
        dialogs.Message(this, "This label form cannot be printed: " +
                                  QString::fromStdString(Utf8FromCp1252(problem)));
        return;
    }
    // The job is named after the book's file, whatever path it was opened by.
    const std::string title =
        book_.path.empty() ? std::string() : std::filesystem::path(book_.path).filename().string();
    const PrinterFont& font = frame_.ProgramSettings().labelFont;
    LabelPrintout printout(title, records->List(), form, {font.font, font.pointSize}, startAt);
    if (previewing)
        frame_.Printing().Preview(this, printout);
    else
        frame_.Printing().Print(this, printout);
}

} // namespace brindle::contavo
