/*
 * Edits one form letter in a window of the main frame and saves it back to its file. The editor's
 * modified flag alone tells whether there is something to save. Save and SaveAs both end in Write,
 * which after a successful write brings the kept text, that flag and the file's identity up to
 * date together. Closing asks CanClose first, which may save, and only a close that went through
 * is reported to the frame. The letter commands are enabled while the window is active.
 */
#include "FormLetterWindow.h"

#include <QCloseEvent>

#include <limits>

#include "contavo/app/ContavoFrame.h"
#include "kit/format/FileIo.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/FontConversion.h"
#include "kit/ui/ReportedSave.h"
#include "resources/contavo/ContavoResources.h"

namespace brindle::contavo {

namespace {

// The commands that act on the active letter.
constexpr int kLetterCommands[] = {CmSaveLetter,  CmSaveLetterAs, CmEditCut,
                                   CmEditCopy,    CmEditPaste,    CmEditFind,
                                   CmEditReplace, CmEditFindNext, CmPrintLetter};

} // namespace

// With a title the caption holds at most 80 characters: 40 of the title, 3 for the separator and
// 37 of the name. Without one the name is returned uncut.
QString LetterCaption(const QString& title, const QString& name) {
    if (title.isEmpty()) return name;
    return title.left(40) + " - " + name.left(37);
}

FormLetterWindow::FormLetterWindow(ContavoFrame& frame, std::string title, std::string path,
                                   LetterFileText text, FileIdentity file)
    : frame_(frame), title_(std::move(title)), path_(std::move(path)), file_(file),
      text_(std::move(text)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A letter is a document, not a form field: no length limit, Tab is a
    // character, and lines run on as the file has them.
    editor_ = new ui::MultiLineField(this, std::numeric_limits<int>::max());
    editor_->setTabChangesFocus(false);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setFont(ui::FontFromLogFont(HelvLogFont(12)));
    editor_->SetText(text_.EditorText());
    // Cleared after the text is filled in, so a letter just opened does not count as changed.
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
    // Paired with DocumentClosed in closeEvent.
    frame_.DocumentOpened();
}

void FormLetterWindow::UpdateCaption() {
    setWindowTitle(LetterCaption(QString::fromStdString(title_),
                                 path_.empty() ? QString("(Untitled)") : ui::PathText(path_)));
}

bool FormLetterWindow::IsChanged() const {
    return editor_->document()->isModified();
}

// Turns each CR LF pair into a single LF by skipping a CR that stands directly before an LF. Any
// other CR is kept: "a\r\nb\rc" becomes "a\nb\rc".
std::string FormLetterWindow::EditorText() const {
    std::string text = editor_->Text();
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
}

// Changes nothing in the window when the write fails, so the letter still counts as changed. It
// leaves path_ alone; SaveAs sets that once the save under the new name has succeeded.
bool FormLetterWindow::Write(const std::string& path) {
    const std::string bytes = text_.FileBytes(EditorText());
    if (!ui::ReportedSave(frame_.Dialogs(), this, path,
                          [&] { return WriteFileAtomically(path, bytes); }))
        return false;
    // Rebuilt from the bytes just written, so the next save starts from what the file now holds.
    text_ = LetterFileText(bytes);
    editor_->document()->setModified(false);
    // Without the new identity, the next Save would compare the file with its state before this
    // write.
    file_ = IdentityOf(path);
    return true;
}

// True means the letter needs no more saving, which includes an unchanged one whose file is not
// touched. A letter without a path goes to SaveAs even when unchanged. Keep writes nothing and
// returns false, so a close that asked for the save is called off.
bool FormLetterWindow::Save() {
    if (path_.empty()) return SaveAs();
    if (!IsChanged()) return true;
    switch (ui::CheckBeforeSave(frame_.Dialogs(), this, path_, file_)) {
    case ui::SaveOver::Write:
        return Write(path_);
    case ui::SaveOver::SaveAs:
        return SaveAs();
    case ui::SaveOver::Keep:
        break;
    }
    return false;
}

bool FormLetterWindow::SaveAs() {
    ui::FileRequest request;
    request.owner = this;
    request.fileName = ui::PathText(path_);
    request.filter = StringResource(StrLetterFileFilter);
    request.overwritePrompt = true;
    int filterIndex = 1;
    const auto saved =
        ui::SaveUnderNewName(frame_.Dialogs(), request, filterIndex,
                             [this](const std::string& path) { return Write(path); });
    if (!saved) return false;
    // Reached only after a successful save; a cancelled or failed one keeps the former path and
    // caption.
    path_ = saved->path;
    UpdateCaption();
    return true;
}

bool FormLetterWindow::CanClose() {
    if (!IsChanged()) return true;
    const QString question = path_.empty()
                                 ? QString("Untitled file has changed. Save?")
                                 : "File \"" + ui::PathText(path_) + "\" has changed.  Save?";
    switch (frame_.Dialogs().MessageBox(this, question, "File Changed", ui::Buttons::YesNoCancel,
                                        ui::Icon::Question)) {
    case ui::Answer::Yes:
        // A save that fails or is cancelled returns false and so keeps the window open with its
        // text.
        return Save();
    case ui::Answer::No:
        return true;
    default:
        return false;
    }
}

void FormLetterWindow::closeEvent(QCloseEvent* event) {
    if (!CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // The base class may still refuse the close, so the frame is told only once the event stands
    // accepted.
    if (event->isAccepted()) frame_.DocumentClosed(this);
}

// Uses the same table as Deactivated, so whatever is enabled here is disabled again there.
void FormLetterWindow::Activated() {
    for (const int command : kLetterCommands)
        frame_.SetCommandEnabled(command, true);
}

void FormLetterWindow::Deactivated() {
    for (const int command : kLetterCommands)
        frame_.SetCommandEnabled(command, false);
}

} // namespace brindle::contavo
