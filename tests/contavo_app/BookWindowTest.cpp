/*
 * Drives the address book window as a user would, by typing in the form, selecting names, clicking
 * the button and sending commands, and then compares the list, the form and the saved file. A test
 * registers each message or choice it expects, with the answer to give, before the action that
 * opens the dialog, so the two must stay in that order.
 */
#include "contavo/addressbook/RecordText.h"
#include "kit/files/FileIo.h"
#include "kit/ui/Cp1252Fields.h"
#include "tests/contavo_app/ContavoFixture.h"

namespace brindle::contavo {
namespace {

using Book = ContavoTest;

TEST_F(Book, AddFilesRecordsInNameOrder) {
    frame_->SetUp("");
    BookWindow* book = Active();
    EXPECT_EQ(book->Counter()->text(), "0 of 0 records");
    EXPECT_EQ(book->AddButton()->text(), "Add");
    EXPECT_EQ(frame_->statusText, "In New Record Mode.");
    Add(book, "Brown", "Bo");
    Add(book, "Adams", "Al");
    book->AddButton()->click(); // an empty form: empty name, first
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"", "Adams, Al", "Brown, Bo"}));
    EXPECT_EQ(book->Counter()->text(), "3 of 3 records");
    EXPECT_TRUE(book->Book().changed);
    EXPECT_EQ(book->Field(FormLastName)->text(), "");
    EXPECT_EQ(book->Book().records.At(0)->num.ToDouble(), 0.0); // Num 0, not -1
}

TEST_F(Book, ShowingChangingAndSavingARecord) {
    frame_->SetUp("");
    BookWindow* book = Active();
    Add(book, "Adams", "Al");
    // Adding Adams has cleared the form, so these two values go into the next record, Brown.
    Type(book->Field(FormNum), "12.5");
    Type(book->Field(FormDate), "3/4/1994");
    Add(book, "Brown", "Bo");
    Add(book, "Clark", "Cy");

    Select(book, {1});
    EXPECT_EQ(book->Mode(), RecordMode::ChangeRecord);
    EXPECT_EQ(book->AddButton()->text(), "Save");
    EXPECT_EQ(frame_->statusText, "In Change Record Mode.");
    EXPECT_EQ(book->Field(FormNum)->text(), "     12.50");
    EXPECT_EQ(book->Field(FormDate)->text(), "3/4/1994");
    EXPECT_EQ(book->Field(FormFirstName)->text(), "Bo");

    // Save without an edit: back to New Record Mode, the text stays.
    book->AddButton()->click();
    EXPECT_EQ(book->Mode(), RecordMode::NewRecord);
    EXPECT_EQ(book->Field(FormLastName)->text(), "Brown");

    // A changed last name moves the name to its new place.
    Select(book, {1});
    Type(book->Field(FormLastName), "Zeta");
    dialogs_.ExpectMessage("Save changes to current record?", "Record has changed",
                           ui::Answer::Yes);
    book->AddButton()->click();
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"Adams, Al", "Clark, Cy", "Zeta, Bo"}));
    // The number was shown as padded text and read back from the form, and must survive an edit of
    // another field.
    EXPECT_EQ(book->Book().records.At(2)->num.ToDouble(), 12.5);
    // Yes clears the form, unlike the unedited save above and the No below, which leave the text
    // in place.
    EXPECT_EQ(book->Field(FormLastName)->text(), "");

    // No keeps the edited text in the form, in New Record Mode.
    Select(book, {0});
    Type(book->Field(FormLastName), "Aaron");
    dialogs_.ExpectMessage("Save changes to current record?", "Record has changed", ui::Answer::No);
    book->AddButton()->click();
    EXPECT_EQ(book->Mode(), RecordMode::NewRecord);
    EXPECT_EQ(book->Field(FormLastName)->text(), "Aaron");
    EXPECT_EQ(ListedNames(book).front(), "Adams, Al");
}

TEST_F(Book, ClickingAnotherNameAsksToSaveTheShownRecord) {
    frame_->SetUp("");
    BookWindow* book = Active();
    for (const char* name : {"Adams", "Brown", "Clark"})
        Add(book, name);
    Select(book, {0});
    Type(book->Field(FormLastName), "Young");
    dialogs_.ExpectMessage("Save changes to current record?", "Record has changed",
                           ui::Answer::Yes);
    // Row 2 is Clark's place before the save. Moving Adams from row 0 to the end shifts Clark to
    // row 1, so the selection has to follow the record and not the row number.
    Select(book, {2}); // Clark; Adams, now Young, moves to the end
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"Brown, ", "Clark, ", "Young, "}));
    EXPECT_EQ(book->Field(FormLastName)->text(), "Clark");
    EXPECT_TRUE(book->NameList()->selectionModel()->isRowSelected(1));
    EXPECT_EQ(book->Mode(), RecordMode::ChangeRecord);
}

TEST_F(Book, ClosingWithEditsChangesTheRecordInPlaceAndSaves) {
    const std::string path = WriteBookFile("b.wab", {"Adams", "Brown", "Clark"});
    frame_->SetUp(path);
    BookWindow* book = Active();
    Select(book, {0});
    Type(book->Field(FormLastName), "Zorn");
    // Closing asks twice, first about the record in the form and then about the file, so the
    // accepted edit is part of what gets written.
    dialogs_.ExpectMessage("Do you want to save changes to the current record?",
                           "Address Book has Changed", ui::Answer::Yes);
    dialogs_.ExpectMessage(QString::fromStdString("Save changes to file \"" + path + "?\""),
                           "Address Book has Changed", ui::Answer::Yes);
    EXPECT_TRUE(book->close());
    const BookContent saved = ReadBook(path);
    // Closing stores the edit without sorting again; the button's Save would have moved Zorn to
    // the end.
    EXPECT_EQ(saved.records.At(0)->texts[LastName], "Zorn"); // kept its place
    EXPECT_EQ(saved.records.Size(), 3);
}

TEST_F(Book, SaveAsAndAFailedSave) {
    frame_->SetUp("");
    BookWindow* book = Active();
    Add(book, "Lee", "Ann");
    dialogs_.ExpectSave(ui::FileChoice{QString::fromStdString(Path("lee.wab")), "lee.wab", 2});
    frame_->Dispatch(CmSaveBook);
    ASSERT_EQ(dialogs_.prompts.back().kind, "save");
    EXPECT_EQ(dialogs_.prompts.back().file.defaultExtension, "wab");
    EXPECT_TRUE(dialogs_.prompts.back().file.overwritePrompt);
    EXPECT_EQ(book->windowTitle(), "lee.wab");
    EXPECT_FALSE(book->Book().changed);
    EXPECT_EQ(frame_->filterIndex, 2);
    EXPECT_EQ(ReadBook(Path("lee.wab")).records.Size(), 1);

    // Save on a book with a file writes without a dialog; a failure is told
    // and the book stays changed.
    Add(book, "Kim");
    // A folder under the file's name makes the write fail whoever runs the test, which read-only
    // permissions would not do for root.
    std::filesystem::remove(Path("lee.wab"));
    std::filesystem::create_directory(Path("lee.wab"));
    dialogs_.ExpectMessageStartingWith("Could not save file \"" +
                                           QString::fromStdString(Path("lee.wab")) + "\".",
                                       "Message"); // and no file dialog
    frame_->Dispatch(CmSaveBook);
    EXPECT_TRUE(book->Book().changed);
}

TEST_F(Book, WindowFontIsSavedWithTheBookAndShownAgain) {
    frame_->SetUp("");
    BookWindow* book = Active();
    ui::FontChoice choice;
    // A negative height asks for a character height in device units, so -20 appears below as a
    // pixel size of 20.
    choice.font.lfHeight = -20;
    choice.font.lfWeight = 700;
    choice.font.SetFaceName("DejaVu Serif");
    choice.colour = 0x12345678;
    choice.sizeTenths = 155;
    dialogs_.ExpectFont(choice);
    frame_->Dispatch(CmWindowFont);
    EXPECT_TRUE(book->Book().changed);
    // Only the low 16 bits of the colour are kept, and 155 tenths of a point are cut to 15, not
    // rounded to 16.
    EXPECT_EQ(book->Book().windowFont.colour, 0x5678);
    EXPECT_EQ(book->Book().windowFont.pointSize, 15);
    EXPECT_EQ(book->Field(FormCity)->font().pixelSize(), 20);
    dialogs_.ExpectSave(ui::FileChoice{QString::fromStdString(Path("f.wab")), "f.wab", 1});
    frame_->Dispatch(CmSaveBookAs);
    book->close();

    // The first window was closed after saving, so the font shown now has to come from the file;
    // weight 700 comes back as bold.
    frame_->OpenBookFile(Path("f.wab"), "f.wab");
    EXPECT_EQ(Active()->Field(FormCity)->font().pixelSize(), 20);
    EXPECT_TRUE(Active()->Field(FormCity)->font().bold());
}

TEST_F(Book, FieldsRefuseCharactersTheFileCannotHold) {
    frame_->SetUp("");
    QLineEdit* city = Active()->Field(FormCity);
    TypeText(city, QString::fromUtf8("K\u00f6ln \u4e2d \u20ac"));
    // Only the Chinese character is dropped; the spaces on both sides of it stay, which leaves two
    // in a row.
    EXPECT_EQ(city->text(), QString::fromUtf8("K\u00f6ln  \u20ac"));
    TypeText(Active()->NotesField(), QString::fromUtf8("a\u4e2db"));
    EXPECT_EQ(Active()->NotesField()->Text(), "ab");
    // ReadForm gives one Windows-1252 byte per character: F6 for the o with umlaut and 80 for the
    // euro sign.
    EXPECT_EQ(Active()->ReadForm()[City], "K\xF6ln  \x80");
}

} // namespace
} // namespace brindle::contavo
