// Mail merge from a book window: the records chosen, the letter file asked
// for, one letter per record in the letter font.

#include <QPushButton>

#include "contavo/labels/ui/PrintLabelsDialog.h"
#include "kit/files/FileIo.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/contavo_app/LetterTestSteps.h"

namespace brindle::contavo {
namespace {

class MailMerge : public ContavoTest {
protected:
    void SetUp() override {
        ContavoTest::SetUp();
        EXPECT_EQ(WriteFileAtomically(Path("letter.txt"), "Dear <<First Name>> <<Last Name>>,\r\n"
                                                          "<<Address2>>\r\n"
                                                          "\r\n"
                                                          "Thanks."),
                  "");
    }
    // A book of Ann Lee (no Address2) and Bo Kim (Apt 2), in its window.
    BookWindow* OpenBook() {
        RecordList records;
        for (const auto& [first, last, address2] :
             {std::tuple{"Ann", "Lee", ""}, std::tuple{"Bo", "Kim", "Apt 2"}}) {
            ContactRecord r = BlankRecord();
            r[FirstName] = first;
            r[LastName] = last;
            r[Address2] = address2;
            records.InsertSorted(r);
        }
        EXPECT_EQ(WriteBook(Path("people.wab"), records, FontRecord::NoFont()), "");
        return frame_->OpenBookFile(Path("people.wab"), "people.wab");
    }
    // Runs the merge, answering "Print Labels with..." with `choice`
    // (Escape for none).
    void Merge(std::optional<RecordChoice> choice) {
        WhileModal<PrintLabelsDialog>([choice](PrintLabelsDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Print Labels");
            if (choice) dialog->Button(*choice)->click();
        });
        frame_->Dispatch(CmMailMerge);
    }
    std::vector<std::string> PageTexts(int page) const {
        std::vector<std::string> texts;
        for (const DrawnText& t : printing_.LastJobPage(page))
            texts.push_back(t.text);
        return texts;
    }
    // The font dialog answers with the size it shows in points and, in the
    // LOGFONT, the height it measured on a 96-dot-per-inch screen.
    void ChooseLetterFont(int points) {
        LOGFONT font;
        font.lfHeight = static_cast<std::int16_t>(-points * 96 / 72);
        font.SetFaceName("Courier");
        dialogs_.ExpectFont(ui::FontChoice{font, 0, points * 10});
        frame_->Dispatch(CmLetterFont);
    }
};

using Texts = std::vector<std::string>;

TEST_F(MailMerge, AllRecordsGetALetterEachInTheLetterFont) {
    ASSERT_NE(OpenBook(), nullptr);
    EXPECT_TRUE(frame_->Menus().IsEnabled(CmMailMerge));
    ChooseLetterFont(12);
    dialogs_.ExpectOpen(ChosenFile(Path("letter.txt")));
    Merge(RecordChoice::All);
    const ui::FileRequest& asked = dialogs_.prompts.back().file;
    EXPECT_EQ(asked.fileName, "*.txt");
    EXPECT_EQ(asked.filter, "Text Files[*.TXT]|*.txt|All Files[*.*]|*.*|");
    EXPECT_TRUE(asked.mustExist);

    ASSERT_EQ(printing_.jobs.size(), 1u);
    EXPECT_EQ(printing_.jobs[0].title, "letter.txt");
    EXPECT_FALSE(printing_.jobs[0].wantedDialog);
    EXPECT_EQ(printing_.jobs[0].pages, 2);
    // Kim before Lee, in the book's order; Lee's empty Address2 is left out.
    EXPECT_EQ(PageTexts(1), (Texts{"Dear Bo Kim,", "Apt 2", "Thanks."}));
    EXPECT_EQ(PageTexts(2), (Texts{"Dear Ann Lee,", "Thanks."}));
    const std::vector<DrawnText> lee = printing_.LastJobPage(2);
    EXPECT_EQ(lee[1].y, 2 * 50);
    EXPECT_EQ(lee[1].font.lfHeight, -50); // an em of 12 points at 300 dots per inch

    // Printing again gives letters of the same size; the font stays as chosen.
    dialogs_.ExpectOpen(ChosenFile(Path("letter.txt")));
    Merge(RecordChoice::All);
    ASSERT_EQ(printing_.jobs.size(), 2u);
    EXPECT_EQ(PageTexts(2), (Texts{"Dear Ann Lee,", "Thanks."}));
    for (const DrawnText& t : printing_.canvas.texts)
        EXPECT_EQ(t.font.lfHeight, -50);
    EXPECT_EQ(frame_->ProgramSettings().letterFont.font.lfHeight, -16);
    EXPECT_EQ(frame_->ProgramSettings().letterFont.pointSize, 12);
}

TEST_F(MailMerge, CurrentRecordTakesTheFormAsTypedAndSelectedTheChosenNames) {
    BookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    Type(book->Field(FormFirstName), "Cy");
    Type(book->Field(FormLastName), "Day");
    dialogs_.ExpectOpen(ChosenFile(Path("letter.txt")));
    Merge(RecordChoice::Current);
    ASSERT_EQ(printing_.jobs.size(), 1u);
    EXPECT_EQ(PageTexts(1), (Texts{"Dear Cy Day,", "Thanks."}));

    Select(book, {1});
    dialogs_.ExpectOpen(ChosenFile(Path("letter.txt")));
    Merge(RecordChoice::Selected);
    ASSERT_EQ(printing_.jobs.size(), 2u);
    EXPECT_EQ(printing_.jobs[1].pages, 1);
    EXPECT_EQ(PageTexts(1), (Texts{"Dear Ann Lee,", "Thanks."}));
}

TEST_F(MailMerge, NothingIsPrintedWithoutRecordsAChoiceOrALetter) {
    frame_->Dispatch(CmNewBook);
    // An empty book: told before the records or the letter are asked for.
    dialogs_.ExpectMessage("Nothing to print", "Message");
    frame_->Dispatch(CmMailMerge);
    frame_->Dispatch(CmCloseAll);

    BookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    dialogs_.ExpectMessage("Nothing to print", "Message");
    Merge(RecordChoice::Selected); // nothing selected
    Merge(std::nullopt);           // Escape
    dialogs_.ExpectOpen(std::nullopt);
    Merge(RecordChoice::All);
    const QString missing = QString::fromStdString(Path("gone.txt"));
    dialogs_.ExpectOpen(ChosenFile(Path("gone.txt")));
    dialogs_.ExpectMessageStartingWith("Could not open file \"" + missing + "\".", "Message");
    Merge(RecordChoice::All);
    EXPECT_TRUE(printing_.jobs.empty());
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(MailMerge, PrintPreviewShowsTheLettersAndPrintsNothing) {
    ASSERT_NE(OpenBook(), nullptr);
    dialogs_.ExpectOpen(ChosenFile(Path("letter.txt")));
    WhileModal<PrintLabelsDialog>(
        [](PrintLabelsDialog* dialog) { dialog->PreviewAction(RecordChoice::All)->trigger(); });
    frame_->Dispatch(CmMailMerge);
    EXPECT_TRUE(printing_.jobs.empty());
    ASSERT_EQ(printing_.previews.size(), 1u);
    EXPECT_EQ(printing_.previews[0].title, "letter.txt");
    EXPECT_EQ(printing_.previews[0].pages, 2);
    std::vector<std::string> second;
    for (const DrawnText& t : printing_.LastPreviewPage(2))
        second.push_back(t.text);
    EXPECT_EQ(second, (Texts{"Dear Ann Lee,", "Thanks."}));
    EXPECT_TRUE(dialogs_.Done());
}

} // namespace
} // namespace brindle::contavo
