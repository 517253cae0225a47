#pragma once
// The form letter window: a plain-text editor on one letter file, with Save,
// Save As, Find, Replace, Next, Print Letter and Print Preview. Merge fields are only text
// here; the mail merge reads the saved file.

#include <string>

#include "contavo/letters/LetterFileText.h"
#include "contavo/letters/ui/LetterSearchDialog.h"
#include "kit/files/FileIdentity.h"
#include "kit/ui/DocumentFile.h"
#include "kit/ui/DocumentFrame.h"
#include "kit/ui/DocumentWindow.h"
#include "kit/ui/PrintService.h"

namespace brindle::ui {
class MultiLineField;
}

namespace brindle::contavo {

// "%0.40s - %0.37s": the title cut to 40 characters, the name to 37.
QString LetterCaption(const QString& title, const QString& name);

class FormLetterWindow : public ui::DocumentWindow {
public:
    // `title` is "Untitled Form Letter" for a new letter, "FileName" for an
    // opened one; `path` is empty for a new letter, and `file` is what the
    // file was when the text was read from it.
    // Its letters print through `printing`.
    FormLetterWindow(ui::DocumentFrame& frame, ui::PrintService& printing, std::string title,
                     std::string path, LetterFileText text = {}, FileIdentity file = {});

    ui::MultiLineField* Editor() const { return editor_; }
    const std::string& Path() const { return path_; }
    bool IsChanged() const;
    // The editor's text, Windows-1252, every line end a LF.
    std::string EditorText() const;

    bool Save();
    bool SaveAs();
    void Find();
    void Replace();
    void FindNext();
    void PrintLetter();
    // The whole letter as Print Letter would print it.
    void PreviewLetter();

    void Activated() override;
    void Deactivated() override;
    // The closing question; false keeps the window open.
    bool CanClose() override;

private:
    void UpdateCaption();
    // How the letter's file is written and named.
    ui::DocumentFile::Hooks FileHooks();
    // Looks for the last search's text after the selection and selects it.
    bool FindOnce();
    void Search();
    void NotFound();

    ui::DocumentFrame& frame_;
    ui::PrintService& printing_;
    std::string title_;
    std::string path_;
    // The file as it was when the letter was read from it or last saved.
    FileIdentity known_;
    LetterFileText text_; // the file as last read or written
    ui::DocumentFile file_;
    ui::MultiLineField* editor_ = nullptr;
    LetterSearch search_;
};

} // namespace brindle::contavo
