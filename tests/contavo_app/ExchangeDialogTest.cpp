// Export and import through their dialogs, driven as a user would while the
// dialog runs modally.

#include <QRadioButton>
#include <QTimer>

#include <sys/stat.h>

#include "contavo/exchange/ui/ExchangeDialogs.h"
#include "kit/files/FileIo.h"
#include "kit/ui/DndListBox.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

using Exchange = ContavoTest;

// Runs `steps` on the dialog once it shows, then lets the command return.
template <typename Dialog> void WhileModal(std::function<void(Dialog*)> steps) {
    // The timer is set before the command is dispatched and fires in the dialog's own event loop,
    // while Dispatch is still waiting. The steps are copied into it because this function has
    // returned by then; what they capture by reference must live until Dispatch returns.
    QTimer::singleShot(0, [steps] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        steps(dialog);
        // A dialog left open by the steps would keep Dispatch from returning, so it is cancelled
        // here.
        if (dialog->isVisible()) dialog->CancelButton()->click();
    });
}

// The list is searched afresh for each name, because Add takes the entry out and the rows shift. A
// failed assertion ends only this function, and the caller's steps go on.
void Choose(ExchangeDialog* dialog, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const auto found = dialog->Available()->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name;
        dialog->Available()->setCurrentItem(found.front());
        dialog->AddButton()->click();
    }
}

std::vector<std::string> Texts(ui::DndListBox* list) {
    return list->Texts();
}

TEST_F(Exchange, ExportWritesTheChosenColumnsOfEveryRecord) {
    RecordList records;
    ContactRecord ann = BlankRecord();
    ann[FirstName] = "Ann";
    ann[LastName] = "Lee";
    ann.num = *Real48::FromDouble(12.5);
    ann.year = 94, ann.month = 3, ann.day = 4;
    ann.checkBox1 = 1;
    records.Append(ann);
    ASSERT_EQ(WriteBook(Path("PEOPLE.WAB"), records, FontRecord::NoFont()), "");
    frame_->OpenBookFile(Path("PEOPLE.WAB"), "PEOPLE.WAB");

    WhileModal<ExportDialog>([&](ExportDialog* dialog) {
        EXPECT_EQ(Texts(dialog->Available()).size(), 28u);
        EXPECT_TRUE(dialog->CommaButton()->isChecked());
        dialog->AddButton()->click(); // nothing selected: nothing moves
        EXPECT_TRUE(Texts(dialog->Chosen()).empty());
        Choose(dialog, {"First Name", "Last Name", "Num", "Date", "CheckBox1", "City"});
        // Row 5 is City, the sixth name chosen; it is the entry that Delete sends back below.
        dialog->Chosen()->setCurrentRow(5);
        testing::SaveScreenshot(dialog, "contavo-export");
        dialog->DeleteButton()->click(); // City goes back to the end
        EXPECT_EQ(Texts(dialog->Available()).back(), "City");

        // The answers are queued before the click, since the file prompt and the message both come
        // up while the click is being handled.
        dialogs_.ExpectSave(
            ui::FileChoice{QString::fromStdString(Path("PEOPLE.TXT")), "PEOPLE.TXT", 1});
        dialogs_.ExpectMessage("Export was successful", "Message");
        dialog->ActionButton()->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    frame_->Dispatch(CmExport);
    // Prompts are recorded in the order they came up, so the first is the file request and the
    // message follows it.
    const ui::FileRequest& request = dialogs_.prompts[0].file;
    EXPECT_EQ(request.fileName, "PEOPLE.TXT");
    EXPECT_EQ(request.initialFolder, QString::fromStdString(folder_.Dir().string()));
    EXPECT_EQ(request.filter, "Text Files[*.TXT]|*.txt|All Files[*.*]|*.*|");
    EXPECT_TRUE(request.overwritePrompt);
    // The number is set to the right in 30 places: 25 spaces and the five characters of 12.50. The
    // date comes out as month/day/year, the box as TRUE, and a comma follows the last column too.
    // City was taken back, so it leaves no empty column.
    EXPECT_EQ(ReadWholeFile(Path("PEOPLE.TXT")).data,
              "Ann,Lee," + std::string(25, ' ') + "12.50,3/4/94,TRUE,\r\n");

    // A file that cannot be written is told; the dialog stays open.
    ASSERT_EQ(::chmod(Path("PEOPLE.TXT").c_str(), 0444), 0);
    WhileModal<ExportDialog>([&](ExportDialog* dialog) {
        dialog->TabButton()->click();
        dialogs_.ExpectSave(
            ui::FileChoice{QString::fromStdString(Path("PEOPLE.TXT")), "PEOPLE.TXT", 1});
        dialogs_.ExpectMessageStartingWith("Could not export to \"" +
                                               QString::fromStdString(Path("PEOPLE.TXT")) + "\".",
                                           "Message");
        dialog->ActionButton()->click();
        EXPECT_TRUE(dialog->isVisible());
    });
    frame_->Dispatch(CmExport);
    // The choice is kept although the export failed and the dialog was ended by Cancel.
    EXPECT_EQ(frame_->DelimiterChoice(), 1); // the tab choice lasts
}

// After a move the entry's old list has nothing selected: a second click on
// Add or Delete moves nothing, and a Ctrl+click that took the highlight
// away leaves nothing to move either.
TEST_F(Exchange, AMoveLeavesNothingSelectedSoASecondClickMovesNothing) {
    frame_->SetUp("");
    WhileModal<ExportDialog>([&](ExportDialog* dialog) {
        ui::DndListBox* available = dialog->Available();
        ui::DndListBox* chosen = dialog->Chosen();
        available->setCurrentRow(0); // First Name
        dialog->AddButton()->click();
        EXPECT_EQ(available->Selected(), -1);
        EXPECT_TRUE(available->selectedItems().isEmpty());
        dialog->AddButton()->click();
        // First Name has moved away, so row 0 is now Last Name.
        available->setCurrentRow(0); // the double click's first press
        // The signal is sent by hand to stand for the second press, and it moves the entry just as
        // Add does.
        emit available->itemDoubleClicked(available->item(0));
        EXPECT_EQ(available->Selected(), -1);
        EXPECT_EQ(Texts(chosen), (std::vector<std::string>{"First Name", "Last Name"}));

        chosen->setCurrentRow(0);
        dialog->DeleteButton()->click();
        EXPECT_EQ(chosen->Selected(), -1);
        // Last Name is still in the list, so a Delete that fell back on a neighbouring row would
        // wrongly take it.
        dialog->DeleteButton()->click();
        EXPECT_EQ(Texts(chosen), (std::vector<std::string>{"Last Name"}));

        const QRect row = available->visualItemRect(available->item(1));
        QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, row.center());
        // Ctrl+click on a selected row takes the highlight off, yet Qt can keep that row as the
        // current item. Add therefore has to go by the selection and not by the current row.
        QTest::mouseClick(available->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
        EXPECT_EQ(available->Selected(), -1);
        dialog->AddButton()->click();
        EXPECT_EQ(Texts(chosen), (std::vector<std::string>{"Last Name"}));
    });
    frame_->Dispatch(CmExport);
}

TEST_F(Exchange, ImportMakesANewBookAndRemembersItsColumns) {
    ASSERT_EQ(WriteFileAtomically(Path("PEOPLE.TXT"), std::string("Ann,Lee,x\r\nBo,Brown\r\n")),
              "");
    frame_->SetUp("");
    WhileModal<ImportDialog>([&](ImportDialog* dialog) {
        EXPECT_TRUE(Texts(dialog->Chosen()).empty());
        // Ignore Field can be chosen more than once, as the list holds several entries of that
        // name; Choose takes the first one left each time.
        Choose(dialog, {"First Name", "Last Name", "Ignore Field", "Ignore Field"});
        dialogs_.ExpectOpen(
            ui::FileChoice{QString::fromStdString(Path("PEOPLE.TXT")), "PEOPLE.TXT", 1});
        // Four columns chosen, lines of three and two: the message says so.
        dialogs_.ExpectMessage(
            "Import was successful\n2 lines had fewer columns than the fields chosen.", "Message");
        dialog->ActionButton()->click();
    });
    frame_->Dispatch(CmImport);
    BookWindow* imported = Active();
    EXPECT_EQ(imported->windowTitle(), "PEOPLE.WAB");
    EXPECT_EQ(ListedNames(imported), (std::vector<std::string>{"Brown, Bo", "Lee, Ann"}));
    EXPECT_TRUE(imported->Book().changed);
    // The title is made from the text file's name, but the book has no path until it is saved.
    EXPECT_EQ(imported->Book().path, "");

    // The next import starts from the remembered columns, sorted, one Ignore Field.
    WhileModal<ImportDialog>([&](ImportDialog* dialog) {
        EXPECT_EQ(Texts(dialog->Chosen()),
                  (std::vector<std::string>{"First Name", "Ignore Field", "Last Name"}));
        const std::vector<std::string> available = Texts(dialog->Available());
        // Of the 26 entries left, 10 are Ignore Field and 16 are other fields; the remembered
        // names are not offered a second time.
        EXPECT_EQ(std::count(available.begin(), available.end(), "Ignore Field"), 10);
        EXPECT_EQ(std::count(available.begin(), available.end(), "First Name"), 0);
        EXPECT_EQ(available.size(), 26u);

        // A file that cannot be read is told; the dialog stays open.
        std::filesystem::create_directory(Path("folder.txt"));
        dialogs_.ExpectOpen(
            ui::FileChoice{QString::fromStdString(Path("folder.txt")), "folder.txt", 1});
        dialogs_.ExpectMessageStartingWith("Could not open file \"" +
                                               QString::fromStdString(Path("folder.txt")) + "\".",
                                           "Message");
        dialog->ActionButton()->click();
        EXPECT_TRUE(dialog->isVisible());
    });
    frame_->Dispatch(CmImport);
    // The count is still the first book and the imported one: a failed import leaves no empty book
    // behind.
    EXPECT_EQ(frame_->Books().size(), 2u);

    // The columns and the delimiter are kept in the settings file at closing.
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Address Book has Changed",
                           ui::Answer::No);
    EXPECT_TRUE(frame_->close());
    const Settings kept = ReadSettings(Path("contavo.set"));
    ASSERT_TRUE(kept.rememberedImportFields.has_value());
    EXPECT_EQ(kept.rememberedImportFields->entries,
              (std::vector<std::string>{"First Name", "Ignore Field", "Last Name"}));
    // This test never touches the delimiter, so it stays at 0; the Tab button in the export test
    // makes it 1.
    EXPECT_EQ(kept.delimiter, 0);
}

} // namespace
} // namespace brindle::contavo
