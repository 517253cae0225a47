#include "FormLetterWindow.h"

#include <limits>

#include "contavo/commands/ContavoCommands.h"
#include "kit/files/FileIo.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/FontConversion.h"
#include "resources/contavo/ContavoResources.h"

namespace brindle::contavo {

namespace {

// The commands that act on the active letter.
constexpr int kLetterCommands[] = {CmSaveLetter,  CmSaveLetterAs, CmEditCut,     CmEditCopy,
                                   CmEditPaste,   CmEditFind,     CmEditReplace, CmEditFindNext,
                                   CmPrintLetter, CmPreviewLetter};

} // namespace

QString LetterCaption(const QString& title, const QString& name) {
    if (title.isEmpty()) return name;
    return title.left(40) + " - " + name.left(37);
}

FormLetterWindow::FormLetterWindow(ui::DocumentFrame& frame, ui::PrintService& printing,
                                   std::string title, std::string path, LetterFileText text,
                                   FileIdentity file)
    : DocumentWindow(frame), frame_(frame), printing_(printing), title_(std::move(title)),
      path_(std::move(path)), known_(file), text_(std::move(text)),
      file_(frame.Dialogs(), this, path_, known_, FileHooks()) {
    // A letter is a document, not a form field: no length limit, Tab is a
    // character, and lines run on as the file has them.
    editor_ = new ui::MultiLineField(this, std::numeric_limits<int>::max());
    editor_->setTabChangesFocus(false);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setFont(ui::FontFromLogFont(HelvLogFont(12)));
    editor_->SetText(text_.EditorText());
    editor_->document()->setModified(false);
    setWidget(editor_);
    resize(450, 300);
    UpdateCaption();

    Commands().On(CmSaveLetter, [this] { Save(); });
    Commands().On(CmSaveLetterAs, [this] { SaveAs(); });
    Commands().On(CmEditFind, [this] { Find(); });
    Commands().On(CmEditReplace, [this] { Replace(); });
    Commands().On(CmEditFindNext, [this] { FindNext(); });
    Commands().On(CmPrintLetter, [this] { PrintLetter(); });
    Commands().On(CmPreviewLetter, [this] { PreviewLetter(); });
    frame_.DocumentOpened();
}

void FormLetterWindow::UpdateCaption() {
    setWindowTitle(LetterCaption(QString::fromStdString(title_),
                                 path_.empty() ? QString("(Untitled)") : ui::PathText(path_)));
}

bool FormLetterWindow::IsChanged() const {
    return editor_->document()->isModified();
}

std::string FormLetterWindow::EditorText() const {
    std::string text = editor_->Text();
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
}

ui::DocumentFile::Hooks FormLetterWindow::FileHooks() {
    ui::DocumentFile::Hooks hooks;
    hooks.write = [this](const std::string& path) {
        const std::string bytes = text_.FileBytes(EditorText());
        std::string error = WriteFileAtomically(path, bytes);
        if (error.empty()) text_ = LetterFileText(bytes);
        return error;
    };
    // The dialog's filter choice is not kept, and it opens where it likes. A
    // name typed without an extension gets ".txt", so that the "*.txt" list
    // of Print Mail Merge shows the letter.
    hooks.saveAs = {[this] { return ui::PathText(path_); }, StringResource(StrLetterFileFilter),
                    nullptr, "txt", false};
    hooks.written = [this] { editor_->document()->setModified(false); };
    hooks.renamed = [this] { UpdateCaption(); };
    return hooks;
}

bool FormLetterWindow::Save() {
    // An unchanged letter is not written: its file may not even be writable.
    if (!path_.empty() && !IsChanged()) return true;
    return file_.Save();
}

bool FormLetterWindow::SaveAs() {
    return file_.SaveAs();
}

bool FormLetterWindow::CanClose() {
    if (!IsChanged()) return true;
    const QString question = path_.empty()
                                 ? QString("Untitled file has changed. Save?")
                                 : "File \"" + ui::PathText(path_) + "\" has changed.  Save?";
    return file_.AskToSave(question, "File Changed", ui::Buttons::YesNoCancel);
}

void FormLetterWindow::Activated() {
    for (const int command : kLetterCommands)
        frame_.SetCommandEnabled(command, true);
}

void FormLetterWindow::Deactivated() {
    for (const int command : kLetterCommands)
        frame_.SetCommandEnabled(command, false);
}

} // namespace brindle::contavo
