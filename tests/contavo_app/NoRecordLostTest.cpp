// Everyday use that once lost or changed records: each case drives the real
// window the way a user would and reads the book back.

#include <QInputMethodEvent>
#include <QMdiArea>

#include <sys/stat.h>

#include "contavo/addressbook/RecordText.h"
#include "kit/files/FileIo.h"
#include "kit/ui/Cp1252Fields.h"
#include "tests/contavo_app/ContavoFixture.h"

namespace brindle::contavo {
namespace {

using NoRecordLost = ContavoTest;

// Collects the names in list order, so a comparison checks the sorting and the duplicates as well
// as which records are there.
std::vector<std::string> LastNames(const RecordList& records) {
    std::vector<std::string> names;
    records.ForEach([&](const ContactRecord& r, std::int32_t) { names.push_back(r[LastName]); });
    return names;
}

// Delivers the text as an input method does, in a commit event with no key presses, so a filter
// placed on keys alone would miss it. sendEvent returns after the field has handled the event,
// which is why the event can live on the stack.
void CommitInput(QWidget* field, const QString& text) {
    field->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

TEST_F(NoRecordLost, PasteBeforeTheShownRecordThenSaveReplacesTheShownRecord) {
    frame_->SetUp(WriteBookFile("b.wab", {"Baker", "Clark"}));
    BookWindow* book = Active();
    ContactRecord adams = BlankRecord();
    adams[LastName] = "Adams";
    // Fills the clipboard list directly, so the paste brings in a name that was not in this book
    // before.
    frame_->specialList.InsertSorted(adams);

    Select(book, {1}); // Clark
    // Adams sorts in before the shown record and moves Clark from position 1 to 2. A save that
    // still used position 1 would write Clark over Baker and leave two Clarks.
    frame_->Dispatch(CmSpecialPaste);
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"Adams, ", "Baker, ", "Clark, "}));
    // Leaves an unsaved edit in the form, which makes the Add button ask before it goes on.
    Type(book->Field(FormPhone), "555");
    dialogs_.ExpectMessage("Save changes to current record?", "Record has changed",
                           ui::Answer::Yes);
    book->AddButton()->click();
    EXPECT_EQ(LastNames(book->Book().records),
              (std::vector<std::string>{"Adams", "Baker", "Clark"}));
    EXPECT_EQ(book->Book().records.At(2)->texts[Phone], "555");
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"Adams, ", "Baker, ", "Clark, "}));

    // The closing question's in-place change goes to the shown record too.
    Select(book, {2});
    // The clipboard still holds Adams, so a second Adams goes in and Clark moves from position 2
    // to 3; the phone number 777 must end up there.
    frame_->Dispatch(CmSpecialPaste);
    Type(book->Field(FormPhone), "777");
    // Two questions come in this order: first the edited record, then the file. The record has to
    // be in the book before the book is written, or the edit would be missing from the file.
    dialogs_.ExpectMessage("Do you want to save changes to the current record?",
                           "Address Book has Changed", ui::Answer::Yes);
    dialogs_.ExpectMessage(
        QString::fromStdString("Save changes to file \"" + Path("b.wab") + "?\""),
        "Address Book has Changed", ui::Answer::Yes);
    EXPECT_TRUE(book->close());
    // Reads the book back from disk, since the window has closed and the file is what the user is
    // left with.
    const BookContent saved = ReadBook(Path("b.wab"));
    EXPECT_EQ(LastNames(saved.records),
              (std::vector<std::string>{"Adams", "Adams", "Baker", "Clark"}));
    EXPECT_EQ(saved.records.At(3)->texts[Phone], "777");
}

TEST_F(NoRecordLost, ARecordAddedByTheClosingCheckIsListed) {
    frame_->SetUp(WriteBookFile("b.wab", {"Baker", "Clark"}));
    BookWindow* book = Active();
    frame_->Dispatch(CmShowA + 1); // B: the run is Baker alone
    Type(book->Field(FormLastName), "Bell");
    dialogs_.ExpectMessage("Do you want to add the current record?", "Address Book has Changed",
                           ui::Answer::Yes);
    // Yes to the first question has already added Bell when Cancel stops the close, so the window
    // stays open with a record that its list has not shown yet.
    dialogs_.ExpectMessage(
        QString::fromStdString("Save changes to file \"" + Path("b.wab") + "?\""),
        "Address Book has Changed", ui::Answer::Cancel);
    EXPECT_FALSE(book->close());
    // Bell belongs to the run of B and must appear without a new filter command: two names listed
    // out of the three records Baker, Bell and Clark.
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"Baker, ", "Bell, "}));
    EXPECT_EQ(book->Counter()->text(), "2 of 3 records");

    // The list still stands for the book: the clicked name is the record shown
    // and the one deleted.
    Select(book, {1});
    EXPECT_EQ(book->Field(FormLastName)->text(), "Bell");
    // Deleting goes by the selected row. If the list had been left at Baker alone, rows and
    // records would no longer agree and another record could be the one removed.
    book->DeleteButton()->click();
    EXPECT_EQ(LastNames(book->Book().records), (std::vector<std::string>{"Baker", "Clark"}));
}

TEST_F(NoRecordLost, EscapeInAClosingQuestionCancelsTheClose) {
    frame_->SetUp("");
    BookWindow* book = Active();
    Add(book, "Lee");
    // Kim is typed but not added, so the form holds a record that the book does not have yet.
    Type(book->Field(FormLastName), "Kim");
    dialogs_.ExpectMessage("Do you want to add the current record?", "Address Book has Changed",
                           ui::Answer::Cancel);
    EXPECT_FALSE(book->close());
    // The question offers Yes and No, and Escape counts as Cancel. Taking Escape for No would drop
    // the typed record and let the close go on.
    EXPECT_EQ(dialogs_.prompts.back().buttons, ui::Buttons::YesNoEscapeCancels);
    EXPECT_EQ(book->Field(FormLastName)->text(), "Kim");
    // The one record is Lee; Kim is still in the form and was neither added nor lost.
    EXPECT_EQ(book->Book().records.Size(), 1);

    // With the form emptied there is no pending record to ask about, so the next close goes
    // straight to the question about the file.
    book->Clear();
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Address Book has Changed",
                           ui::Answer::Cancel);
    EXPECT_FALSE(book->close());
    EXPECT_TRUE(book->Book().changed);
    EXPECT_EQ(frame_->Books().size(), 1u);
}

TEST_F(NoRecordLost, EveryWayIntoAFieldRefusesWhatTheFileCannotHold) {
    frame_->SetUp("");
    BookWindow* book = Active();
    // Of these three characters the euro sign and the no-break space exist in code page 1252, as
    // bytes 0x80 and 0xA0. The smiley does not, and in a QString it takes two code units, which
    // must both be dropped.
    const QString euro = QString::fromUtf8("\u20ac");
    const QString smiley = QString::fromUtf8("\U0001F600");
    const QString nbsp = QString::fromUtf8("\u00a0");

    CommitInput(book->NotesField(), "caf" + QString::fromUtf8("\u00e9") + nbsp + euro);
    CommitInput(book->NotesField(), smiley + "!");                    // an input method's emoji
    book->NotesField()->insertPlainText(QString::fromUtf8("\u4e2d")); // the program's own insertion
    CommitInput(book->Field(FormCity), "K" + smiley + "oln");
    // setText bypasses typing and input methods, so the filter has to act on this path too.
    book->Field(FormFax)->setText("1" + smiley + "2");

    const ContactRecord form = book->ReadForm();
    // The refused characters vanish one by one without taking their neighbours along: the "!"
    // committed together with the smiley is still there, and no "?" stands in for what was
    // dropped.
    EXPECT_EQ(form[Notes], "caf\xE9\xA0\x80!"); // the no-break space stays one
    EXPECT_EQ(form[City], "Koln");
    EXPECT_EQ(form[Fax], "12");
}

TEST_F(NoRecordLost, BooksThatCannotBeReadWholeNeverOpenBoundToTheirFile) {
    // Missing: an empty book under that name, which Save creates.
    const std::string missing = Path("new.wab");
    BookWindow* fresh = frame_->OpenBookFile(missing, "new.wab");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Book().path, missing);
    // The new book is bound to its name but not marked as changed, as nothing has been entered in
    // it.
    EXPECT_FALSE(fresh->Book().changed);

    // Unreadable: a message naming the file and the reason, and no window.
    std::filesystem::create_directory(Path("folder.wab"));
    // A folder exists but cannot be read as a file, which sets it apart from the missing name
    // above. Just the start of the message is compared, because the reason follows it.
    dialogs_.ExpectMessageStartingWith(
        "Could not open file \"" + QString::fromStdString(Path("folder.wab")) + "\".", "Message");
    EXPECT_EQ(frame_->OpenBookFile(Path("folder.wab"), "folder.wab"), nullptr);

    // Foreign: a short text file opens nothing and stays as it was.
    const std::string text = "This is a text file, not a book";
    // WriteFileAtomically returns an error text, so an empty string means that the write
    // succeeded.
    ASSERT_EQ(WriteFileAtomically(Path("notes.wab"), text), "");
    dialogs_.ExpectMessage(
        "The file \"" + QString::fromStdString(Path("notes.wab")) +
            "\" is damaged: the file is 31 bytes long, shorter than the 56-byte font header.\n\n"
            "No record could be read, and the file was not changed.",
        "Message");
    EXPECT_EQ(frame_->OpenBookFile(Path("notes.wab"), "notes.wab"), nullptr);

    // Cut short: the complete records open as a new, untitled book, so Save
    // asks for a name and the original stays.
    const std::string path = WriteBookFile("cut.wab", {"Adams", "Baker", "Clark"});
    const std::string whole = ReadWholeFile(path).data;
    // Dropping the last 3 bytes cuts into Clark, the third entry, and leaves Adams and Baker
    // whole. That is why the message names entry 3 and counts 2 records.
    ASSERT_EQ(WriteFileAtomically(path, whole.substr(0, whole.size() - 3)), "");
    dialogs_.ExpectMessageStartingWith(
        "The file \"" + QString::fromStdString(path) + "\" is damaged: record entry 3", "Message");
    BookWindow* part = frame_->OpenBookFile(path, path);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(dialogs_.prompts.back().text.endsWith(
        "2 records could be read and open as a new book, and the "
        "file was not changed."));
    EXPECT_EQ(part->windowTitle(), "cut.wab");
    // The empty path is what keeps Save away from the damaged file; with the path filled in, Save
    // would replace three entries, one of them cut, with two.
    EXPECT_EQ(part->Book().path, "");
    EXPECT_TRUE(part->Book().changed);
    // No file choice stands for a save dialog that the user cancels, so nothing may be written.
    dialogs_.ExpectSave(std::nullopt);
    frame_->Dispatch(CmSaveBook);
    EXPECT_EQ(dialogs_.prompts.back().text, "cut.wab");
    EXPECT_EQ(ReadWholeFile(path).data, whole.substr(0, whole.size() - 3));
}

TEST_F(NoRecordLost, ARecordOnlyLookedAtKeepsItsDateNumberAndBoxes) {
    RecordList records;
    ContactRecord zorn = BlankRecord();
    zorn[LastName] = "Zorn";
    zorn.num = Real48(Real48::Bytes{0x82, 0xF7, 0x28, 0x5C, 0x8F, 0x22}); // shows as 2.54
    zorn.year = 1995, zorn.month = 12, zorn.day = 31;
    zorn.checkBox1 = 2; // another program's "on"
    records.Append(zorn);
    // Written with WriteBook directly, because the test needs exact bytes for the number, the date
    // and the check box, not just a name.
    ASSERT_EQ(WriteBook(Path("z.wab"), records, FontRecord::NoFont()), "");
    frame_->SetUp(Path("z.wab"));
    BookWindow* book = Active();

    Select(book, {0});
    EXPECT_EQ(book->Field(FormDate)->text(), "12/31/1995");
    // Changes the phone alone, so the whole record is saved although its number, date and boxes
    // were not touched.
    Type(book->Field(FormPhone), "555");
    dialogs_.ExpectMessage("Save changes to current record?", "Record has changed",
                           ui::Answer::Yes);
    book->AddButton()->click();
    const ContactRecord saved = *book->Book().records.At(0);
    // Compares bytes, not values: a number rebuilt from the shown text "2.54" could look the same
    // and still differ in its last bits.
    EXPECT_EQ(saved.num.GetBytes(), zorn.num.GetBytes());
    EXPECT_EQ((Date{saved.year, saved.month, saved.day}), (Date{1995, 12, 31}));
    // The box must keep its 2. Writing back the plain checked state would turn it into 1.
    EXPECT_EQ(saved.checkBox1, 2);

    // A date typed with its year in full is read whole; a box the user
    // changes takes the usual byte.
    Type(book->Field(FormLastName), "Young");
    // February has no 30th, yet the date is kept as typed; the field does not correct it against
    // the calendar.
    Type(book->Field(FormDate), "2/30/2023");
    book->AddButton()->click(); // Young goes before Zorn
    Select(book, {0});
    EXPECT_EQ(book->Field(FormDate)->text(), "2/30/2023");
    EXPECT_EQ(book->Book().records.At(0)->year, 2023);
    // Young was sorted in first, so Zorn is now in row 1.
    Select(book, {1});
    book->CheckBox(1)->setChecked(false);
    dialogs_.ExpectMessage("Save changes to current record?", "Record has changed",
                           ui::Answer::Yes);
    // Moving to another row while the form has unsaved changes raises the question, and Yes must
    // save to Zorn in row 1, not to the row just clicked.
    Select(book, {0});
    EXPECT_EQ(book->Book().records.At(1)->texts[LastName], "Zorn");
    EXPECT_EQ(book->Book().records.At(1)->checkBox1, 0);
}

// Two programs on one book: each changes it, the second saves, then the
// first. The first is asked before it writes over the second's records.
TEST_F(NoRecordLost, ASaveAsksBeforeWritingOverWhatAnotherProgramSaved) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        ui::Answer answer;
        Names inFile; // the shared file afterwards
        bool savedAs; // the first program's book went to mine.wab
        bool stillChanged;
    };
    const Case cases[] = {
        {"yes overwrites", ui::Answer::Yes, {"Ash", "Cedar"}, false, false},
        {"no saves as", ui::Answer::No, {"Ash", "Dogwood"}, true, false},
        {"cancel keeps both", ui::Answer::Cancel, {"Ash", "Dogwood"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with a new frame, and the shared file is written again with Ash alone,
        // so no book or file state carries over from the case before.
        frame_ = MakeFrame();
        const std::string shared = WriteBookFile("shared.wab", {"Ash"});
        BookWindow* mine = frame_->OpenBookFile(shared, "shared.wab");
        // A second frame in the same process plays the other program. Both windows read the file
        // before either one saves, so each starts from Ash alone.
        const std::unique_ptr<ContavoFrame> other = MakeFrame();
        BookWindow* theirs = other->OpenBookFile(shared, "shared.wab");
        ASSERT_TRUE(mine != nullptr && theirs != nullptr);
        Add(mine, "Cedar");
        Add(theirs, "Dogwood");
        other->Dispatch(CmSaveBook); // unchanged since it was read: no question
        EXPECT_TRUE(dialogs_.Done());

        // The other frame was used last, so this frame and its book are made active again before
        // the save is sent.
        frame_->activateWindow();
        frame_->MdiArea()->setActiveSubWindow(mine);
        dialogs_.ExpectMessage("The file \"" + QString::fromStdString(shared) +
                                   "\" was changed by another program after it was opened "
                                   "here. Save over it?",
                               "Message", c.answer);
        // No leads on to the save dialog, which gives the first book a file of its own; the other
        // two answers open no dialog.
        if (c.answer == ui::Answer::No)
            dialogs_.ExpectSave(
                ui::FileChoice{QString::fromStdString(Path("mine.wab")), "mine.wab", 1});
        // The prompts pile up over all the cases, so the count before the save is the index of the
        // question that the save asks. Taking the last prompt would be wrong for No, where the
        // save dialog comes after the question.
        const std::size_t asked = dialogs_.prompts.size();
        frame_->Dispatch(CmSaveBook);
        EXPECT_TRUE(dialogs_.Done());
        ASSERT_GT(dialogs_.prompts.size(), asked);
        EXPECT_EQ(dialogs_.prompts[asked].buttons, ui::Buttons::YesNoCancel);
        // Saving over the file replaces it and does not merge: after Yes, Dogwood is gone and
        // Cedar is in.
        EXPECT_EQ(LastNames(ReadBook(shared).records), c.inFile);
        EXPECT_EQ(mine->Book().path, c.savedAs ? Path("mine.wab") : shared);
        EXPECT_EQ(mine->Book().changed, c.stillChanged);
        if (c.savedAs) {
            EXPECT_EQ(LastNames(ReadBook(Path("mine.wab")).records), (Names{"Ash", "Cedar"}));
        }

        // Once saved, the file is known again: a second save asks nothing.
        if (!c.stillChanged) {
            // After Yes this save goes to the shared file, after No to mine.wab. In both cases the
            // window must have taken note of the file as it last wrote it, or its own save would
            // look like another program's.
            Add(mine, "Elm");
            frame_->Dispatch(CmSaveBook);
            EXPECT_TRUE(dialogs_.Done());
        }
    }

    // A file that disappeared is written without asking.
    frame_ = MakeFrame();
    const std::string gone = WriteBookFile("gone.wab", {"Ash"});
    BookWindow* book = frame_->OpenBookFile(gone, "gone.wab");
    Add(book, "Fir");
    std::filesystem::remove(gone);
    // With the file gone there are no records of another program to write over, and the book in
    // memory is written out in full.
    frame_->Dispatch(CmSaveBook);
    EXPECT_TRUE(dialogs_.Done());
    EXPECT_EQ(LastNames(ReadBook(gone).records), (Names{"Ash", "Fir"}));
}

TEST_F(NoRecordLost, ASaveAsThatFailsKeepsTheBooksNameAndASaveGoesThroughLinks) {
    const std::string real = WriteBookFile("real.wab", {"Adams"});
    std::filesystem::create_symlink(real, Path("link.wab"));
    frame_->SetUp(Path("link.wab"));
    BookWindow* book = Active();
    Add(book, "Baker");
    frame_->Dispatch(CmSaveBook);
    // Renaming a new file onto link.wab would replace the link with a plain file and leave
    // real.wab with Adams alone. The save has to follow the link and write to its target.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.wab")));
    EXPECT_EQ(ReadBook(real).records.Size(), 2);

    // Save As onto a read-only file is refused; the book keeps its name.
    const std::string locked = WriteBookFile("locked.wab", {"Zorn"});
    // Renaming over a file needs write permission on its folder, not on the file, so the read-only
    // mode does not stop a rename by itself.
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    Add(book, "Clark");
    dialogs_.ExpectSave(ui::FileChoice{QString::fromStdString(locked), "locked.wab", 1});
    dialogs_.ExpectMessageStartingWith(
        "Could not save file \"" + QString::fromStdString(locked) + "\".", "Message");
    frame_->Dispatch(CmSaveBookAs);
    // The path and the title may change once the new file has been written, not before. Otherwise
    // the next plain Save would aim at locked.wab.
    EXPECT_EQ(book->Book().path, Path("link.wab"));
    EXPECT_EQ(book->windowTitle(), QString::fromStdString(Path("link.wab")));
    // Clark is in no file yet, so the book must still count as changed.
    EXPECT_TRUE(book->Book().changed);
    EXPECT_EQ(ReadBook(locked).records.Size(), 1);
}

} // namespace
} // namespace brindle::contavo
