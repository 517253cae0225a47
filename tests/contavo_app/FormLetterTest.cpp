// The form letter window: captions, counting, the commands it enables, the
// file kept byte for byte, the save questions, find and replace, printing.

#include <QCheckBox>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>

#include <sys/stat.h>

#include "contavo/letters/ui/FormLetterWindow.h"
#include "kit/files/FileIo.h"
#include "kit/ui/Cp1252Fields.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/contavo_app/LetterTestSteps.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

// Adds the steps that letter tests share. The helpers that raise a prompt or a dialog script it
// before they dispatch the command, because Dispatch does not return until the dialog is answered.
class FormLetter : public ContavoTest {
protected:
    FormLetterWindow* Letter() const { return frame_->ActiveLetter(); }
    // Opens a letter file through "Open form letter...".
    FormLetterWindow* Open(const std::string& path) {
        // The result is whichever letter is active after the command, so a caller that needs the
        // file's own window checks it for null first.
        dialogs_.ExpectOpen(ChosenFile(path));
        frame_->Dispatch(CmOpenLetter);
        return Letter();
    }
    std::string WriteLetter(const std::string& name, const std::string& bytes) {
        EXPECT_EQ(WriteFileAtomically(Path(name), bytes), "");
        return Path(name);
    }
    // Return is pressed between the lines and not after the last, so an empty last entry is what
    // gives the text a final line end.
    static void TypeLines(FormLetterWindow* letter, const QStringList& lines) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(letter->Editor(), Qt::Key_Return);
            TypeText(letter->Editor(), lines[i]);
        }
    }
    // The caret is put at the start because the search and replace commands work from the caret
    // onwards.
    static void SetText(FormLetterWindow* letter, const QString& text) {
        letter->Editor()->setPlainText(text);
        letter->Editor()->moveCursor(QTextCursor::Start);
    }
    // Qt returns a line break inside a selection as U+2029 and not as a newline, so this suits
    // selections within one line.
    static QString Selected(FormLetterWindow* letter) {
        return letter->Editor()->textCursor().selectedText();
    }
    // Runs a search or replace command and fills its dialog.
    void Search(int command, const QString& text, bool caseSensitive = false,
                const QString& replacement = {}, bool all = false, bool prompt = false) {
        // The arguments are captured by value since the steps run later, inside Dispatch. Any
        // message the search will raise has to be scripted before this function is called.
        WhileModal<LetterSearchDialog>([=](LetterSearchDialog* dialog) {
            dialog->SearchField()->setText(text);
            dialog->CaseSensitive()->setChecked(caseSensitive);
            // The Find dialog has no replace field, so this test lets one helper serve both
            // commands; for Find the last three arguments have no effect.
            if (dialog->ReplaceField() != nullptr) {
                dialog->ReplaceField()->setText(replacement);
                dialog->AllOccurrences()->setChecked(all);
                dialog->PromptOnReplace()->setChecked(prompt);
            }
            dialog->OkButton()->click();
        });
        frame_->Dispatch(command);
    }
};

// The commands that a letter in front enables: all of them are gray with no document open and
// enabled once a letter is active.
constexpr int kLetterCommands[] = {CmSaveLetter,   CmSaveLetterAs, CmEditFind,      CmEditReplace,
                                   CmEditFindNext, CmPrintLetter,  CmPreviewLetter, CmEditCut,
                                   CmEditCopy,     CmEditPaste};

// In the third case 45 letters are cut to 40 and 50 to 37; with the three characters of the
// separator the caption is 80 long. An empty title drops the separator as well.
TEST(LetterCaptionRule, TitleCutTo40AndNameTo37) {
    const struct {
        QString title, name, caption;
    } cases[] = {
        {"Untitled Form Letter", "(Untitled)", "Untitled Form Letter - (Untitled)"},
        {"FileName", "C:\\LETTERS\\THANKS.TXT", "FileName - C:\\LETTERS\\THANKS.TXT"},
        {QString(45, 't'), QString(50, 'n'), QString(40, 't') + " - " + QString(37, 'n')},
        {"", "/a/b.txt", "/a/b.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LetterCaption(c.title, c.name), c.caption);
}

TEST_F(FormLetter, NewLettersCountAsDocumentsAndEnableTheirCommands) {
    ui::CommandMenus& menus = frame_->Menus();
    for (const int command : kLetterCommands)
        EXPECT_FALSE(menus.IsEnabled(command)) << command;
    // SetUp of the frame is not called here, so no book is open and Tile has nothing to arrange.
    EXPECT_FALSE(menus.IsEnabled(CmTile));

    frame_->Dispatch(CmNewLetter);
    frame_->Dispatch(CmNewLetter);
    const std::vector<FormLetterWindow*> letters = frame_->Letters();
    ASSERT_EQ(letters.size(), 2u);
    // New letters are not numbered, so both carry the same caption.
    for (FormLetterWindow* letter : letters)
        EXPECT_EQ(letter->windowTitle(), "Untitled Form Letter - (Untitled)");
    EXPECT_EQ(frame_->OpenDocumentCount(), 2);
    EXPECT_TRUE(menus.IsEnabled(CmTile));
    for (const int command : kLetterCommands)
        EXPECT_TRUE(menus.IsEnabled(command)) << command;

    // A book made active grays the letter's commands; the letter again enables them.
    frame_->Dispatch(CmNewBook);
    // Two letters and one book: both kinds go into the same count.
    EXPECT_EQ(frame_->OpenDocumentCount(), 3);
    for (const int command : {CmSaveLetter, CmPrintLetter, CmEditFind, CmEditReplace})
        EXPECT_FALSE(menus.IsEnabled(command)) << command;
    EXPECT_TRUE(menus.IsEnabled(CmSaveBook));
    // Coming back to a letter must work in both directions: its own commands are enabled and the
    // book's Save goes gray.
    frame_->MdiArea()->setActiveSubWindow(letters[0]);
    EXPECT_EQ(Letter(), letters[0]);
    EXPECT_FALSE(menus.IsEnabled(CmSaveBook));
    for (const int command : kLetterCommands)
        EXPECT_TRUE(menus.IsEnabled(command)) << command;

    // Close All closes letters and books alike; the Window menu grays.
    frame_->Dispatch(CmCloseAll);
    EXPECT_TRUE(frame_->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(frame_->OpenDocumentCount(), 0);
    for (const int command : {CmTile, CmCascade, CmArrangeIcons, CmCloseAll, CmSaveLetter})
        EXPECT_FALSE(menus.IsEnabled(command)) << command;
}

TEST_F(FormLetter, AnOpenedLetterIsSavedBackByteForByte) {
    // Mixed line ends, a Ctrl-Z, a euro sign and a byte Windows-1252 leaves undefined.
    const std::string bytes = "Dear <<First Name>>,\r\nline two\nline three\r\x80 \x81\x1A\r\n";
    const std::string path = WriteLetter("a-folder-name-long-enough-to-be-cut.txt", bytes);
    FormLetterWindow* letter = Open(path);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(dialogs_.prompts.back().file.fileName, "*.txt");
    // The long file name makes sure that the path exceeds 37 characters, so the cut in the caption
    // really happens.
    EXPECT_EQ(letter->windowTitle(), "FileName - " + QString::fromStdString(path).left(37));
    EXPECT_FALSE(letter->IsChanged());
    // The editor's text shows every line end as CR LF, so the original ends have to be remembered
    // apart from it.
    EXPECT_EQ(letter->Editor()->Text(),
              "Dear <<First Name>>,\r\nline two\r\nline three\r\n\x80 \x81\x1A\r\n");

    // Unchanged, Save writes nothing: the file may not even be writable.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    frame_->Dispatch(CmSaveLetter);
    // The file is made writable again for the real save further down.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);

    // Changing the second line keeps every other line end as it was.
    QTextCursor cursor = letter->Editor()->textCursor();
    // From the start of the text, one line down and then to its end puts the caret after \"line
    // two\".
    cursor.movePosition(QTextCursor::Down);
    cursor.movePosition(QTextCursor::EndOfLine);
    letter->Editor()->setTextCursor(cursor);
    TypeText(letter->Editor(), "!");
    EXPECT_TRUE(letter->IsChanged());
    frame_->Dispatch(CmSaveLetter);
    EXPECT_FALSE(letter->IsChanged());
    // Only the exclamation mark is new: the LF after it, the bare CR after line three and the
    // bytes 80, 81 and 1A are all unchanged.
    EXPECT_EQ(ReadWholeFile(path).data,
              "Dear <<First Name>>,\r\nline two!\r\nline three\r\x80 \x81\x1A\r\n");
}

// Two programs on one letter: the second saves first; the first is asked
// before it writes over that, and Cancel keeps the file and the changes.
TEST_F(FormLetter, ASaveAsksBeforeWritingOverWhatAnotherProgramSaved) {
    const std::string path = WriteLetter("shared.txt", "Dear <<First Name>>,\r\n");
    FormLetterWindow* mine = frame_->OpenLetterFile(path);
    // The second frame stands for the other program. It asks through the same dialogs_, so both
    // programs' prompts arrive in one script.
    const std::unique_ptr<ContavoFrame> other = MakeFrame();
    FormLetterWindow* theirs = other->OpenLetterFile(path);
    ASSERT_TRUE(mine != nullptr && theirs != nullptr);
    TypeText(theirs->Editor(), "B");
    // No question is scripted for this save: the file is still as this frame read it.
    other->Dispatch(CmSaveLetter);
    EXPECT_TRUE(dialogs_.Done());
    EXPECT_EQ(ReadWholeFile(path).data, "BDear <<First Name>>,\r\n");

    // The second frame was shown last, so the first is brought forward again before its letter is
    // typed into and saved.
    frame_->activateWindow();
    frame_->MdiArea()->setActiveSubWindow(mine);
    TypeText(mine->Editor(), "A");
    const QString question = "The file \"" + QString::fromStdString(path) +
                             "\" was changed by another program after it was opened here. Save "
                             "over it?";
    dialogs_.ExpectMessage(question, "Message", ui::Answer::Cancel);
    frame_->Dispatch(CmSaveLetter);
    EXPECT_EQ(ReadWholeFile(path).data, "BDear <<First Name>>,\r\n");
    EXPECT_TRUE(mine->IsChanged());
    // The same question comes a second time, because Cancel must not make the other program's
    // version count as already seen.
    dialogs_.ExpectMessage(question, "Message", ui::Answer::Yes);
    frame_->Dispatch(CmSaveLetter);
    EXPECT_TRUE(dialogs_.Done());
    // Yes writes this letter whole and merges nothing, so the B typed in the other program is
    // gone.
    EXPECT_EQ(ReadWholeFile(path).data, "ADear <<First Name>>,\r\n");
    EXPECT_FALSE(mine->IsChanged());
}

TEST_F(FormLetter, ANewLetterIsSavedAsCp1252WithCrLf) {
    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    // The accented letter and the euro sign exist in Windows-1252; the last character does not and
    // is dropped as it is typed. The empty third line gives the closing line end.
    TypeLines(letter, {"Dear <<First Name>>,", "Caf\u00e9 \u20ac5\u4e2d", ""});
    EXPECT_EQ(letter->Editor()->toPlainText(), "Dear <<First Name>>,\nCaf\u00e9 \u20ac5\n");

    const std::string path = Path("A.TXT");
    dialogs_.ExpectSave(ChosenFile(path));
    frame_->Dispatch(CmSaveLetter); // no file yet: Save asks for one
    // A name typed without an extension gets the one Print Mail Merge lists.
    EXPECT_EQ(dialogs_.prompts.back().file.defaultExtension, "txt");
    // E9 is the accented e and 80 the euro sign. The literal is split before the 5 because a hex
    // escape takes in every hex digit that follows, so the 5 would become part of it.
    EXPECT_EQ(ReadWholeFile(path).data, "Dear <<First Name>>,\r\nCaf\xE9 \x80"
                                        "5\r\n");
    // Only the name half of the caption follows the file; a letter begun here keeps its untitled
    // half after saving.
    EXPECT_EQ(letter->windowTitle(),
              "Untitled Form Letter - " + QString::fromStdString(path).left(37));
    EXPECT_EQ(letter->Path(), path);
    EXPECT_FALSE(letter->IsChanged());

    // Save As starts with the file's name and writes even an unchanged text.
    const std::string copy = Path("B.TXT");
    dialogs_.ExpectSave(ChosenFile(copy));
    frame_->Dispatch(CmSaveLetterAs);
    EXPECT_EQ(dialogs_.prompts.back().file.fileName, QString::fromStdString(path));
    EXPECT_EQ(dialogs_.prompts.back().file.defaultExtension, "txt");
    // The text was unchanged since the last save, so an equal copy shows that Save As does not
    // skip the write as Save does.
    EXPECT_EQ(ReadWholeFile(copy).data, ReadWholeFile(path).data);
    // The letter now belongs to the copy, and later saves go there.
    EXPECT_EQ(letter->Path(), copy);
}

TEST_F(FormLetter, ClosingAChangedLetterAsksAndCancelKeepsIt) {
    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    TypeText(letter->Editor(), "Hello");

    dialogs_.ExpectMessage("Untitled file has changed. Save?", "File Changed", ui::Answer::Cancel);
    letter->close();
    EXPECT_EQ(dialogs_.prompts.back().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs_.prompts.back().icon, ui::Icon::Question);
    // Yes, then cancelling Save As, keeps it open too.
    dialogs_.ExpectMessage("Untitled file has changed. Save?", "File Changed", ui::Answer::Yes);
    dialogs_.ExpectSave(std::nullopt);
    letter->close();
    ASSERT_EQ(frame_->Letters().size(), 1u);
    EXPECT_TRUE(letter->IsChanged());

    // A save that fails is told with the system's reason; the letter stays changed.
    const std::string bad = Path("no-such-folder/x.txt");
    dialogs_.ExpectMessage("Untitled file has changed. Save?", "File Changed", ui::Answer::Yes);
    dialogs_.ExpectSave(ChosenFile(bad));
    dialogs_.ExpectMessageStartingWith(
        "Could not save file \"" + QString::fromStdString(bad) + "\".\n\n", "Message");
    letter->close();
    ASSERT_EQ(frame_->Letters().size(), 1u);
    EXPECT_TRUE(letter->IsChanged());
    // The path that failed is not taken over, so the letter still counts as untitled.
    EXPECT_EQ(letter->windowTitle(), "Untitled Form Letter - (Untitled)");

    // The frame's closing check asks the letter too; Cancel keeps the program.
    QCloseEvent close;
    dialogs_.ExpectMessage("Untitled file has changed. Save?", "File Changed", ui::Answer::Cancel);
    QApplication::sendEvent(frame_.get(), &close);
    EXPECT_FALSE(close.isAccepted());

    // No throws the text away, so no file prompt follows and the window goes.
    dialogs_.ExpectMessage("Untitled file has changed. Save?", "File Changed", ui::Answer::No);
    letter->close();
    EXPECT_TRUE(frame_->Letters().empty());
    EXPECT_EQ(frame_->OpenDocumentCount(), 0);
}

TEST_F(FormLetter, ClosingAChangedFileNamesItAndYesSavesIt) {
    const std::string path = WriteLetter("t.txt", "one\n");
    FormLetterWindow* letter = Open(path);
    // The text ends in a line end, so the caret lands on the empty second line and \"two\" goes
    // there.
    letter->Editor()->moveCursor(QTextCursor::End);
    TypeText(letter->Editor(), "two");
    dialogs_.ExpectMessage("File \"" + QString::fromStdString(path) + "\" has changed.  Save?",
                           "File Changed", ui::Answer::Yes);
    // The letter has a path already, so Yes saves straight to it without a file prompt.
    letter->close();
    EXPECT_TRUE(frame_->Letters().empty());
    // The lone LF is kept, and no line end is added after the last line.
    EXPECT_EQ(ReadWholeFile(path).data, "one\ntwo");
}

TEST_F(FormLetter, AFileThatCannotBeReadOpensNoWindow) {
    dialogs_.ExpectOpen(ChosenFile(Path("missing.txt")));
    dialogs_.ExpectMessageStartingWith(
        "Could not open file \"" + QString::fromStdString(Path("missing.txt")) + "\".", "Message");
    frame_->Dispatch(CmOpenLetter);
    // Cancelling the file prompt is not an error, so no message is scripted for it.
    dialogs_.ExpectOpen(std::nullopt);
    frame_->Dispatch(CmOpenLetter);
    EXPECT_TRUE(frame_->Letters().empty());
    EXPECT_EQ(frame_->OpenDocumentCount(), 0);
}

TEST_F(FormLetter, CutCopyAndPasteActOnTheEditor) {
    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    SetText(letter, "Dear <<First Name>>,");
    // The commands act on the field with the focus, in the active window.
    frame_->activateWindow();
    // Focus takes effect only in the active window, and activation arrives later as an event, so
    // the test waits for it before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    letter->Editor()->setFocus();
    QTextCursor cursor = letter->Editor()->textCursor();
    // \"Dear \" is 5 characters and the merge field 14, so positions 5 to 19 hold exactly <<First
    // Name>>.
    cursor.setPosition(5);
    cursor.setPosition(19, QTextCursor::KeepAnchor);
    letter->Editor()->setTextCursor(cursor);
    frame_->Dispatch(CmEditCut);
    EXPECT_EQ(letter->Editor()->toPlainText(), "Dear ,");
    frame_->Dispatch(CmEditPaste);
    // The caret stands after the text just pasted, so the second copy follows the first instead of
    // replacing it.
    frame_->Dispatch(CmEditPaste);
    EXPECT_EQ(letter->Editor()->toPlainText(), "Dear <<First Name>><<First Name>>,");
    letter->Editor()->selectAll();
    frame_->Dispatch(CmEditCopy);
    // Moving the caret drops the selection; with everything still selected, the paste would
    // replace the text by itself and the result would look unchanged.
    letter->Editor()->moveCursor(QTextCursor::End);
    frame_->Dispatch(CmEditPaste);
    EXPECT_EQ(letter->Editor()->toPlainText(),
              "Dear <<First Name>><<First Name>>,Dear <<First Name>><<First Name>>,");
}

TEST_F(FormLetter, FindAndNextFollowTheCaseOption) {
    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    // The three matches begin at 0, 8 and 16, and only the middle one has a capital.
    SetText(letter, "one two One two one");

    Search(CmEditFind, "one");
    // A match that begins right at the caret counts, so the first search finds the word at 0.
    EXPECT_EQ(letter->Editor()->textCursor().selectionStart(), 0);
    frame_->Dispatch(CmEditFindNext);
    EXPECT_EQ(Selected(letter), "One");
    EXPECT_EQ(letter->Editor()->textCursor().selectionStart(), 8);

    letter->Editor()->moveCursor(QTextCursor::Start);
    Search(CmEditFind, "one", true);
    frame_->Dispatch(CmEditFindNext);
    // With case respected the One at 8 is passed over, and Find Next goes from 0 to 16.
    EXPECT_EQ(letter->Editor()->textCursor().selectionStart(), 16);
    // The last match is at 16 and the search does not go round to the top, so the next step
    // reports that nothing was found.
    dialogs_.ExpectMessage("\"one\" not found.", "Find error");
    frame_->Dispatch(CmEditFindNext);
    EXPECT_EQ(dialogs_.prompts.back().icon, ui::Icon::Exclamation);

    const QString longText(70, 'x');
    // The search runs with all 70 characters, but the message quotes only the first 60.
    dialogs_.ExpectMessage("\"" + longText.left(60) + "\" not found.", "Find error");
    Search(CmEditFind, longText);
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(FormLetter, ReplaceOnceAllOrAskingForEach) {
    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    SetText(letter, "a cat, a Cat, a cat, a cat");
    // Without the option for all occurrences, one replacement is made and the command stops.
    Search(CmEditReplace, "cat", true, "dog");
    EXPECT_EQ(letter->Editor()->toPlainText(), "a dog, a Cat, a cat, a cat");

    // All occurrences from the caret on; a replacement holding the text is not searched again.
    Search(CmEditReplace, "cat", false, "cats", true);
    EXPECT_EQ(letter->Editor()->toPlainText(), "a dog, a cats, a cats, a cats");

    // Asking: Yes replaces, No skips, Cancel stops.
    SetText(letter, "x x x x");
    // One answer for each x in turn: the first becomes y, the second stays, the third becomes y,
    // and Cancel leaves the fourth. Cancel does not undo the replacements already made.
    dialogs_.ExpectMessage("Replace this occurrence?", "Search/Replace", ui::Answer::Yes);
    dialogs_.ExpectMessage("Replace this occurrence?", "Search/Replace", ui::Answer::No);
    dialogs_.ExpectMessage("Replace this occurrence?", "Search/Replace", ui::Answer::Yes);
    dialogs_.ExpectMessage("Replace this occurrence?", "Search/Replace", ui::Answer::Cancel);
    Search(CmEditReplace, "x", false, "y", true, true);
    EXPECT_EQ(letter->Editor()->toPlainText(), "y x y x");
    EXPECT_EQ(dialogs_.prompts.back().buttons, ui::Buttons::YesNoCancel);

    dialogs_.ExpectMessage("\"z\" not found.", "Find error");
    // A replace that finds no match gives the same message as Find.
    Search(CmEditReplace, "z", false, "y", true);
    EXPECT_TRUE(letter->IsChanged());
}

TEST_F(FormLetter, PrintLetterPrintsTheTextAsItStandsInTheDefaultFont) {
    LOGFONT chosen;
    chosen.lfHeight = -24;
    chosen.SetFaceName("Courier");
    dialogs_.ExpectFont(ui::FontChoice{chosen, 0x0000FF, 180});
    frame_->Dispatch(CmLetterFont);
    EXPECT_EQ(frame_->ProgramSettings().letterFont.font, chosen);
    // The font dialog reports the size in tenths of a point, so 180 is kept as 18.
    EXPECT_EQ(frame_->ProgramSettings().letterFont.pointSize, 18);
    EXPECT_EQ(frame_->ProgramSettings().letterFont.colour, 0x0000FFu);

    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    // The empty line and the 300 letters are there to test line spacing and the cut of a long
    // line.
    SetText(letter, "Dear <<First Name>>,\n\n" + QString(300, 'w'));
    frame_->Dispatch(CmPrintLetter);
    ASSERT_EQ(printing_.jobs.size(), 1u);
    EXPECT_TRUE(printing_.jobs[0].wantedDialog);
    EXPECT_EQ(printing_.jobs[0].title, "");
    const std::vector<DrawnText> texts = printing_.LastJobPage(1);
    // The empty line draws nothing, so three lines give two texts.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Dear <<First Name>>,");
    // The font chosen above must not show here: Print Letter uses the default LOGFONT, whatever
    // the settings hold.
    EXPECT_EQ(texts[0].font, LOGFONT{});
    // One line prints at most 255 characters; the other 45 are cut and do not run on to a new
    // line.
    EXPECT_EQ(texts[1].text, std::string(255, 'w'));
    // Although it draws nothing, the empty line takes up its height, so the third line starts two
    // line heights down.
    EXPECT_EQ(texts[1].y, 2 * texts[0].height);

    // The selection alone, when the print dialog chooses it.
    QTextCursor cursor = letter->Editor()->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(19, QTextCursor::KeepAnchor);
    letter->Editor()->setTextCursor(cursor);
    // The recording print service hands this range back as the print dialog's answer.
    printing_.range.kind = PrintRange::Kind::Selection;
    frame_->Dispatch(CmPrintLetter);
    ASSERT_EQ(printing_.jobs.size(), 2u);
    const std::vector<DrawnText> selected = printing_.LastJobPage(1);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].text, "<<First Name>>");

    // The font chosen is kept in the settings file.
    frame_->close();
    // Closing the frame writes the file, but the object still exists, so its settings can be
    // compared with what was written.
    EXPECT_EQ(ReadSettings(Path("contavo.set")).letterFont, frame_->ProgramSettings().letterFont);
}

TEST_F(FormLetter, PrintPreviewShowsTheWholeLetterAsPrintLetterWould) {
    // Form Letters > Print Preview, just below Print Letter.
    QAction* item = frame_->Menus().Action(CmPreviewLetter);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Print Preview");
    QList<QAction*> siblings;
    // An action does not name its menu here, so each menu of the frame is searched for the one
    // that lists it.
    for (QMenu* menu : frame_->findChildren<QMenu*>())
        if (menu->actions().contains(item)) siblings = menu->actions();
    const qsizetype at = siblings.indexOf(item);
    // This also catches an item that was not found, whose index would be -1, and it keeps at - 1
    // in range below.
    ASSERT_GT(at, 0);
    EXPECT_EQ(siblings[at - 1], frame_->Menus().Action(CmPrintLetter));

    frame_->Dispatch(CmNewLetter);
    FormLetterWindow* letter = Letter();
    SetText(letter, "Dear <<First Name>>,\n\nThanks.");
    // The menu item itself is triggered, so its link to the command is tested along with the
    // preview.
    item->trigger();
    // A preview must not send anything to the printer.
    EXPECT_TRUE(printing_.jobs.empty());
    ASSERT_EQ(printing_.previews.size(), 1u);
    EXPECT_EQ(printing_.previews[0].pages, 1);
    const std::vector<DrawnText> shown = printing_.LastPreviewPage(1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Dear <<First Name>>,");
    EXPECT_EQ(shown[1].text, "Thanks.");

    frame_->Dispatch(CmPrintLetter);
    ASSERT_EQ(printing_.jobs.size(), 1u);
    const std::vector<DrawnText> printed = printing_.LastJobPage(1);
    ASSERT_EQ(printed.size(), 2u);
    // Text and position are compared one by one, so the preview cannot place a line differently
    // from the print. The sizes asserted above keep both indexes in range.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(std::tie(printed[i].text, printed[i].x, printed[i].y),
                  std::tie(shown[i].text, shown[i].x, shown[i].y));
}

TEST_F(FormLetter, Screenshot) {
    const std::string path = WriteLetter("thanks.txt", "Dear <<First Name>> <<Last Name>>,\r\n"
                                                       "<<Address1>>\r\n<<Address2>>\r\n"
                                                       "<<City>>, <<State>> <<ZipCode>>\r\n\r\n"
                                                       "Thank you for your order of "
                                                       "<<Date>>.\r\n\r\nYours,\r\nAl\r\n");
    frame_->SetUp("");
    FormLetterWindow* letter = Open(path);
    ASSERT_NE(letter, nullptr);
    // Pending layout and paint events are handled first, so the picture shows the window in its
    // finished state.
    QApplication::processEvents();
    const QString shot = testing::SaveScreenshot(frame_.get(), "contavo-form-letter");
    // Loading the saved picture again proves that a readable image was written.
    EXPECT_FALSE(QImage(shot).isNull());

    // The fields are filled for the picture only. OK is not pressed, so nothing is replaced and
    // the letter must still count as unchanged.
    WhileModal<LetterSearchDialog>([](LetterSearchDialog* dialog) {
        dialog->SearchField()->setText("<<Date>>");
        dialog->ReplaceField()->setText("<<Num>>");
        EXPECT_FALSE(QImage(testing::SaveScreenshot(dialog, "contavo-letter-replace")).isNull());
    });
    frame_->Dispatch(CmEditReplace);
    EXPECT_FALSE(letter->IsChanged());
}

} // namespace
} // namespace brindle::contavo
