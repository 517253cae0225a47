// The form letter window's Find, Replace and Next, Print Letter and Print Preview.

#include <QTextDocument>

#include "contavo/letters/LetterPrintout.h"
#include "contavo/letters/ui/FormLetterWindow.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/SystemDialogs.h"

namespace brindle::contavo {

// The selection left here is what Search replaces and where the next call goes on. The search does
// not wrap round: after the last match it returns false and the cursor stays where it was.
bool FormLetterWindow::FindOnce() {
    // The search starts after the selection, or at the caret.
    const QTextCursor found = editor_->document()->find(
        search_.text, editor_->textCursor(),
        search_.caseSensitive ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags());
    if (found.isNull()) return false;
    editor_->setTextCursor(found);
    editor_->ensureCursorVisible();
    return true;
}

void FormLetterWindow::NotFound() {
    frame_.Dialogs().MessageBox(this, "\"" + search_.text.left(60) + "\" not found.", "Find error",
                                ui::Buttons::Ok, ui::Icon::Exclamation);
}

// Runs the search held in search_, which Find, Replace and FindNext share. A plain search makes
// one step; a replace repeats from match to match down to the end of the text if all occurrences
// are wanted.
void FormLetterWindow::Search() {
    if (!search_.replace) {
        if (!FindOnce()) NotFound();
        return;
    }
    bool found = false;
    do {
        if (!FindOnce()) {
            // The message is for a search without a single match; running out of matches after the
            // first one just ends the loop.
            if (!found) NotFound();
            return;
        }
        found = true;
        if (search_.promptOnReplace) {
            const ui::Answer answer =
                frame_.Dialogs().MessageBox(this, "Replace this occurrence?", "Search/Replace",
                                            ui::Buttons::YesNoCancel, ui::Icon::Question);
            // In a do-while loop, continue goes to the condition: No moves on to the next match
            // when all occurrences are wanted, and otherwise ends with that match still selected.
            if (answer == ui::Answer::No) continue;
            // Cancel stops here and keeps the replacements made so far.
            if (answer != ui::Answer::Yes) return;
        }
        // The caret ends after the new text, so that a replacement holding
        // the searched text is not searched again.
        QTextCursor cursor = editor_->textCursor();
        // insertText replaces the cursor's selection, which is the match FindOnce has just
        // selected.
        cursor.insertText(search_.replacement);
        editor_->setTextCursor(cursor);
    } while (search_.allOccurrences);
}

void FormLetterWindow::Find() {
    LetterSearchDialog dialog(this, false, search_);
    // Cancel leaves search_ alone, so FindNext still repeats the search before.
    if (dialog.exec() != QDialog::Accepted) return;
    search_ = dialog.Result();
    Search();
}

void FormLetterWindow::Replace() {
    LetterSearchDialog dialog(this, true, search_);
    if (dialog.exec() != QDialog::Accepted) return;
    search_ = dialog.Result();
    Search();
}

void FormLetterWindow::FindNext() {
    // Nothing looked for yet: ask what.
    if (search_.text.isEmpty()) {
        Find();
        return;
    }
    // search_ keeps its replace flag, so after a Replace this replaces again with the same
    // options.
    Search();
}

void FormLetterWindow::PrintLetter() {
    QString selection = editor_->textCursor().selectedText();
    // Qt gives a selection's paragraph breaks as U+2029, while the printout splits lines at CR and
    // LF.
    selection.replace(QChar::ParagraphSeparator, '\n');
    LetterPrintout printout(path_, EditorText(), ui::ToCp1252(selection));
    printing_.Print(this, printout);
}

void FormLetterWindow::PreviewLetter() {
    LetterPrintout printout(path_, EditorText(), std::string());
    printing_.Preview(this, printout);
}

} // namespace brindle::contavo
