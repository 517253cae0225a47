// Mail merge from an address book window: the records chosen, the letter
// file asked for and read, one letter per record printed.

#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/letters/LetterLines.h"
#include "contavo/letters/MergePrintout.h"
#include "kit/files/FileIo.h"
#include "kit/ui/FilePaths.h"
#include "resources/contavo/ContavoResources.h"

namespace brindle::contavo {

void BookWindow::MailMerge() {
    // Told before the letter is asked for: there would be nothing to merge it with.
    bool previewing = false;
    const std::unique_ptr<PrintedRecords> records = ChooseRecordsToPrint(nullptr, &previewing);
    if (!records) return;

    ui::FileRequest request;
    request.owner = &frame_;
    request.fileName = "*.txt";
    request.filter = StringResource(StrLetterFileFilter);
    request.mustExist = true;
    const auto letterFile = frame_.Dialogs().OpenFile(request);
    if (!letterFile) return;
    const std::string path = ui::PathBytes(letterFile->path);
    const FileContent letter = ReadWholeFile(path);
    if (!letter.ok) {
        frame_.Dialogs().Message(&frame_, "Could not open file \"" + ui::PathText(path) +
                                              "\".\n\n" + ui::PathText(letter.error));
        return;
    }
    const PrinterFont& font = frame_.ProgramSettings().letterFont;
    MergePrintout printout(letterFile->title.toStdString(), ReadLetterLines(letter.data),
                           records->List(), {font.font, font.pointSize});
    if (previewing)
        frame_.Printing().Preview(this, printout);
    else
        frame_.Printing().Print(this, printout);
}

} // namespace brindle::contavo
