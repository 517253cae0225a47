// The main window's form letter commands: new and opened letters, and the
// printer font of mail merge.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "contavo/app/ContavoFrame.h"
#include "contavo/labels/ui/PrinterFontChoice.h"
#include "contavo/letters/ui/FormLetterWindow.h"
#include "kit/files/FileIo.h"
#include "kit/ui/DocumentArea.h"
#include "kit/ui/FilePaths.h"
#include "resources/contavo/ContavoResources.h"

namespace brindle::contavo {

void ContavoFrame::SetUpLetterCommands() {
    Commands().On(CmNewLetter, [this] { NewLetterWindow(); });
    Commands().On(CmOpenLetter, [this] {
        ui::FileRequest request;
        request.owner = this;
        request.fileName = "*.txt";
        request.filter = StringResource(StrLetterFileFilter);
        request.mustExist = true;
        const auto choice = Dialogs().OpenFile(request);
        // A cancelled dialog gives no choice and opens nothing. The returned window is not needed
        // here, and a failed read has already been reported by OpenLetterFile.
        if (choice) OpenLetterFile(ui::PathBytes(choice->path));
    });
    Commands().On(CmLetterFont, [this] { ChooseLetterFont(); });
}

FormLetterWindow* ContavoFrame::NewLetterWindow() {
    // The empty path marks the letter as having no file: its caption ends in "(Untitled)" and its
    // first Save asks for a name.
    auto* window = new FormLetterWindow(*this, Printing(), "Untitled Form Letter", "");
    ui::ShowNewDocument(MdiArea(), window, QPoint(5, 5));
    return window;
}

FormLetterWindow* ContavoFrame::OpenLetterFile(const std::string& path) {
    // Taken before the read: a change made while reading then shows as one.
    const FileIdentity identity = IdentityOf(path);
    FileContent file = ReadWholeFile(path);
    // Checked before a window is made, so a failed read leaves nothing half open and the caller
    // gets null.
    if (!file.ok) {
        Dialogs().Message(this, "Could not open file \"" + ui::PathText(path) + "\".\n\n" +
                                    ui::PathText(file.error));
        return nullptr;
    }
    // The identity goes along with the text, because Save later compares it with the file on disk
    // before overwriting. The data is moved out, so file must not be read after this.
    auto* window = new FormLetterWindow(*this, Printing(), "FileName", path,
                                        LetterFileText(std::move(file.data)), identity);
    ui::ShowNewDocument(MdiArea(), window, QPoint(5, 5));
    // The window deletes itself when closed, so a caller must not keep this pointer beyond that.
    return window;
}

FormLetterWindow* ContavoFrame::ActiveLetter() const {
    return ActiveOf<FormLetterWindow>();
}

std::vector<FormLetterWindow*> ContavoFrame::Letters() const {
    return WindowsOf<FormLetterWindow>();
}

void ContavoFrame::ChooseLetterFont() {
    // The font is part of the settings, so mail merge reads it from there and BeforeClosing writes
    // it with the rest.
    ChoosePrinterFont(this, Dialogs(), settings_.letterFont);
}

} // namespace brindle::contavo
