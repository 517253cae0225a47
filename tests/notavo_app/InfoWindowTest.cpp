/*
 * Drives one database window as a user would, through typed fields, clicked lists and pressed
 * buttons, and checks the lists, the document's changed mark and the files written. The usual path
 * is a sample database opened by the frame, a selection, a command, then a look at the rows or at
 * the file read back. Expected prompts are queued in dialogs_ before the step that raises them,
 * since the answer must be ready when the prompt appears.
 */
#include <QMdiArea>
#include <QMouseEvent>

#include "kit/ui/FontConversion.h"
#include "notavo/app/ItemView.h"
#include "tests/notavo_app/NotavoFixture.h"
#include "tests/support/Screenshot.h"

namespace brindle::notavo {
namespace {

using Window = NotavoTest;
using Strings = std::vector<std::string>;

// Follows one database from an empty untitled window through saving, closing and reopening. The
// reopened window must show the same categories, key words and items, and must not count as
// changed.
TEST_F(Window, EverythingMadeIsFoundAgainAfterSavingAndReopening) {
    frame_->SetUp("");
    InfoWindow* w = Active();
    // The leading blanks are dropped when the category is stored; otherwise the click on exactly
    // "Home" below would find no row.
    AddCategory(w, "  Home");
    AddCategory(w, "Work");
    Click(w->CategoryList(), "Home");
    EXPECT_EQ(w->Field(InfoField::Category)->text(), "Home");
    AddKeyWord(w, "car");
    AddKeyWord(w, "bills");
    EXPECT_EQ(Rows(w->KeyWordList()), (Strings{"bills", "car"}));
    Click(w->CategoryList(), "Work");
    // The same word is allowed in two categories. This puts a second "car" into the database,
    // under Work.
    AddKeyWord(w, "car");
    AddItem(w, "Insurance", "Renew in May", "Carpet, Bills");
    AddItem(w, "Lamp", "New bulb", "desk");
    EXPECT_TRUE(w->Document().changed);

    // " -Show All-" lists the key word both categories hold twice.
    Click(w->CategoryList(), " -Show All-");
    EXPECT_EQ(Rows(w->KeyWordList()), (Strings{"bills", "car", "car"}));
    EXPECT_EQ(Rows(w->ItemList()), (Strings{"Insurance", "Lamp"}));
    // A key word is looked for inside the item's key words without regard to case, so "car" finds
    // "Carpet, Bills". Lamp, with "desk", drops out.
    Click(w->KeyWordList(), "car");
    EXPECT_EQ(Rows(w->ItemList()), (Strings{"Insurance"})); // "Carpet, Bills"
    Click(w->ItemList(), "Insurance");
    EXPECT_EQ(w->Field(InfoField::ItemName)->text(), "Insurance");
    EXPECT_EQ(w->ItemTextField()->Text(), "Renew in May");
    EXPECT_EQ(w->ItemKeyWordsField()->Text(), "Carpet, Bills");
    testing::SaveScreenshot(frame_.get(), "notavo-frame");
    testing::SaveScreenshot(w, "notavo-window");

    const QString path = QString::fromStdString(Path("HOME.DAB"));
    // An untitled document has no path yet, so plain Save asks for one. The choice carries the
    // path, the title and the filter index.
    dialogs_.ExpectSave(ui::FileChoice{path, "HOME.DAB", 1});
    frame_->Dispatch(CmSave);
    // No question is scripted here, because the save has cleared the changed mark.
    frame_->Dispatch(CmCloseAll);
    ASSERT_TRUE(frame_->Windows().empty());

    frame_->OpenDatabase(Path("HOME.DAB"), "HOME.DAB");
    // The window behind the old pointer has been closed, so the new one must be fetched before
    // anything else is touched.
    w = Active();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rows(w->CategoryList()), (Strings{" -Show All-", "Home", "Work"}));
    Click(w->CategoryList(), "Home");
    EXPECT_EQ(Rows(w->KeyWordList()), (Strings{"bills", "car"}));
    Click(w->KeyWordList(), "bills");
    Click(w->ItemList(), "Insurance");
    EXPECT_EQ(w->ItemTextField()->Text(), "Renew in May");
    EXPECT_FALSE(w->Document().changed);
}

// Each refusal must show its message and leave the document unchanged. An item without a name is
// the odd case: the typed text and key words are lost from the fields although nothing was stored.
TEST_F(Window, RefusalsAreMessagesAndItemAddEmptiesTheFieldsAnyway) {
    frame_->SetUp(WriteSample("home.dab"));
    InfoWindow* w = Active();
    dialogs_.ExpectMessage(
        "Please select a category other than Show All before attempting to add a key word.",
        "Message");
    // No category has been clicked yet, which counts the same as having Show All selected.
    AddKeyWord(w, "pen");
    dialogs_.ExpectMessage("Category already added", "Message");
    AddCategory(w, "Home");
    dialogs_.ExpectMessage("Please type in an item name before adding it to the database",
                           "Message");
    AddItem(w, "", "typed text", "typed words");
    EXPECT_EQ(w->ItemTextField()->Text(), "");
    EXPECT_EQ(w->ItemKeyWordsField()->Text(), "");
    // After the refused add the focus is in the item's text field, not in the empty name field.
    EXPECT_TRUE(w->ItemTextField()->hasFocus());
    EXPECT_FALSE(w->Document().changed);
    EXPECT_TRUE(dialogs_.Done());

    // After Category Add there is no current category until one is chosen,
    // even the one still selected.
    Click(w->CategoryList(), "Home");
    AddCategory(w, "Garden");
    dialogs_.ExpectMessage(
        "Please select a category other than Show All before attempting to add a key word.",
        "Message");
    AddKeyWord(w, "pen");
    // Clicking the category again makes it current, and the same key word is now accepted. It
    // lands in Home, whose list is then the one shown.
    Click(w->CategoryList(), "Home");
    AddKeyWord(w, "pen");
    EXPECT_EQ(Rows(w->KeyWordList()), (Strings{"bills", "car", "pen"}));
}

// Home holds two key words, so its deletion has to be confirmed; the new category holds none and
// goes at once. The Show All row is refused with a message instead of a question.
TEST_F(Window, CategoryDeleteAsksOnlyWhenItHoldsKeyWords) {
    frame_->SetUp(WriteSample("home.dab"));
    InfoWindow* w = Active();
    Click(w->CategoryList(), "Home");
    // Answering No must leave both the list and the changed mark as they were.
    dialogs_.ExpectMessage("Are you sure you want to delete this category and all its keywords?",
                           "Delete Category Confirmation", ui::Answer::No);
    Press(w, InfoWindow::CategoryDelete);
    EXPECT_EQ(dialogs_.prompts.back().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs_.prompts.back().icon, ui::Icon::Question);
    EXPECT_EQ(Rows(w->CategoryList()), (Strings{" -Show All-", "Home", "Work"}));
    EXPECT_FALSE(w->Document().changed);

    AddCategory(w, "Empty");
    Click(w->CategoryList(), "Empty");
    Press(w, InfoWindow::CategoryDelete); // no key words: no question
    EXPECT_EQ(Rows(w->CategoryList()), (Strings{" -Show All-", "Home", "Work"}));
    EXPECT_TRUE(dialogs_.Done());

    Click(w->CategoryList(), " -Show All-");
    dialogs_.ExpectMessage("The Show All item can not be deleted.", "Message");
    Press(w, InfoWindow::CategoryDelete);
}

// Ctrl+click on the selected entry takes the highlight away; the commands
// that need a selection must then act as with nothing selected, never on
// the entry that was selected before.
TEST_F(Window, ASelectionTakenAwayIsTakenAwayForTheCommandsToo) {
    // One row for each command that works on a selected entry. The list is given as a pointer to a
    // member function because every case opens a window of its own, and the list has to be taken
    // from that window.
    struct Case {
        const char* column;
        QListView* (InfoWindow::*list)() const;
        QString entry;
        InfoWindow::Button button;
        const char* message; // nullptr: nothing happens
        Strings items;       // what the item list shows by then
    };
    // Choosing a category leaves the item list alone; choosing a key word narrows it. The key word
    // cases therefore end with Insurance only, and the narrowed list stays after the highlight is
    // gone.
    const Strings all{"Insurance", "Lamp"};
    const Strings car{"Insurance"}; // key words "Carpet, Bills"
    const Case cases[] = {
        {"category delete", &InfoWindow::CategoryList, "Work", InfoWindow::CategoryDelete, nullptr,
         all},
        {"category change", &InfoWindow::CategoryList, "Work", InfoWindow::CategoryChange, nullptr,
         all},
        {"key word delete", &InfoWindow::KeyWordList, "car", InfoWindow::KeyWordDelete,
         "Please choose a key word to delete.", car},
        {"key word change", &InfoWindow::KeyWordList, "car", InfoWindow::KeyWordChange, nullptr,
         car},
        {"item delete", &InfoWindow::ItemList, "Insurance", InfoWindow::ItemDelete, nullptr, all},
        {"item change", &InfoWindow::ItemList, "Insurance", InfoWindow::ItemChange,
         "Please choose an item to change, or add a separate item.", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case gets a fresh file named after its column, so nothing done in one case can show
        // up in the next.
        frame_->OpenDatabase(WriteSample(std::string(c.column) + ".dab"), c.column);
        InfoWindow* w = Active();
        ASSERT_NE(w, nullptr);
        // Work's only key word is car; Show All lists every item.
        Click(w->CategoryList(), " -Show All-");
        Click(w->CategoryList(), "Work");
        QListView* list = (w->*c.list)();
        Click(list, c.entry);
        // New names are typed into the fields so that a command still acting on the old entry
        // would have something to store, and the row checks below would show it.
        Type(w->Field(InfoField::Category), "Renamed");
        Type(w->Field(InfoField::KeyWord), "renamed");
        Type(w->Field(InfoField::ItemName), "Renamed");
        Click(list, c.entry, Qt::ControlModifier);
        // Makes sure that the Ctrl+click did take the highlight away; without this the rest of the
        // case would prove nothing.
        EXPECT_FALSE(list->selectionModel()->hasSelection());

        if (c.message != nullptr) dialogs_.ExpectMessage(c.message, "Message");
        Press(w, c.button);
        // Asked after the press, so that an expected message which was not shown counts as a
        // failure.
        EXPECT_TRUE(dialogs_.Done());
        EXPECT_FALSE(w->Document().changed);
        EXPECT_EQ(Rows(w->CategoryList()), (Strings{" -Show All-", "Home", "Work"}));
        EXPECT_EQ(Rows(w->KeyWordList()), (Strings{"car"}));
        EXPECT_EQ(Rows(w->ItemList()), c.items);
        EXPECT_FALSE(list->selectionModel()->hasSelection());
        w->AgreeToClose();
        w->close();
    }
}

// Pressing Change without typing anything must store today's date and leave the text as it was,
// byte for byte.
TEST_F(Window, ItemChangeRestampsTheItemAndUntouchedFieldsKeepTheirBytes) {
    // A text with a lone line feed would come back with CR LF if it went
    // through the field.
    InfoDatabase db;
    db.AddItem("Note", "one\ntwo", "misc", {1994, 5, 2});
    ASSERT_EQ(WriteDatabase(Path("note.dab"), db), "");
    frame_->SetUp(Path("note.dab"));
    InfoWindow* w = Active();
    Click(w->CategoryList(), " -Show All-");
    Click(w->ItemList(), "Note");
    Press(w, InfoWindow::ItemChange);
    frame_->Dispatch(CmSave);
    // The result is read back from the file and not from the window, because the stored bytes are
    // what counts here.
    const DatabaseFile file = ReadDatabase(Path("note.dab"));
    ASSERT_EQ(file.status, DatabaseFile::Status::Ok);
    const InfoItem* note = file.database.FindItem("Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "one\ntwo");
    // The item was written with 2 May 1994, so the date can match only if Change has set it anew.
    EXPECT_EQ(note->entered, Today());
}

// A right click in the item's text field opens a separate view on the same text. Closing the view
// copies its text back into the field, but the database keeps the old text until Change is
// pressed.
TEST_F(Window, TheItemViewHandsItsTextBackToTheField) {
    frame_->SetUp(WriteSample("home.dab"));
    InfoWindow* w = Active();
    Click(w->CategoryList(), " -Show All-");
    Click(w->ItemList(), "Lamp");
    // Mouse events of a scrolling text widget arrive at its viewport, so the click is sent there.
    QTest::mouseClick(w->ItemTextField()->viewport(), Qt::RightButton);
    ItemViewWindow* view = frame_->ItemView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Item View");
    EXPECT_EQ(view->Field()->Text(), "New bulb");
    Type(view->Field(), "Two new bulbs");
    testing::SaveScreenshot(view, "notavo-item-view");
    view->close();
    EXPECT_EQ(w->ItemTextField()->Text(), "Two new bulbs");
    EXPECT_FALSE(w->Document().changed); // only Change stores it
    Press(w, InfoWindow::ItemChange);
    EXPECT_TRUE(w->Document().changed);
    // A window deleted with deleteLater lives on until its deferred delete event is handled.
    // Sending those events now lets the next line check that the frame no longer returns the
    // closed view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame_->ItemView(), nullptr);

    // When the source's window closes first, the text goes nowhere.
    frame_->Dispatch(CmNew);
    InfoWindow* other = Active();
    QTest::mouseClick(other->ItemTextField()->viewport(), Qt::RightButton);
    Type(frame_->ItemView()->Field(), "lost");
    // The view outlives the field it was opened from. Its source must then read as null, so that
    // closing the view does not write into a field that is gone.
    other->close();
    ASSERT_NE(frame_->ItemView(), nullptr);
    EXPECT_EQ(frame_->ItemView()->Source(), nullptr);
    frame_->ItemView()->close();
}

// Follows a font from the dialog into the document, through the file, and onto the widgets of a
// newly opened window.
TEST_F(Window, TheChosenFontIsSavedAndShownAtOnceOnOpening) {
    frame_->SetUp(WriteSample("home.dab"));
    ui::FontChoice choice;
    // A negative height gives the character height in pixels, which is why the widgets below
    // report a pixel size of 20. Weight 700 is bold.
    choice.font.lfHeight = -20;
    choice.font.lfWeight = 700;
    choice.font.SetFaceName("Helv");
    choice.colour = 0x00FF80;
    // This is 15.5 points. The document keeps whole points and cuts the fraction off, giving 15.
    choice.sizeTenths = 155;
    dialogs_.ExpectFont(choice);
    frame_->Dispatch(CmWindowFont);
    EXPECT_TRUE(Active()->Document().changed);
    EXPECT_EQ(Active()->Document().database.font.pointSize, 15);
    EXPECT_EQ(Active()->Document().database.font.colour, 0xFF80);
    frame_->Dispatch(CmSave);
    frame_->Dispatch(CmCloseAll);

    frame_->OpenDatabase(Path("home.dab"), "home.dab");
    InfoWindow* w = Active();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CategoryList()->font().pixelSize(), 20);
    EXPECT_TRUE(w->ItemTextField()->font().bold());
    EXPECT_EQ(w->Field(InfoField::ItemName)->font().pixelSize(), 20);
}

// Runs both searches through the scripted input box and checks captions, prompts and results. The
// date search is started once with its F10 key, to cover the accelerator as well as the command.
TEST_F(Window, SearchesAskWithTheirCaptionsAndFillTheItemList) {
    frame_->SetUp(WriteSample("home.dab"));
    InfoWindow* w = Active();
    dialogs_.ExpectInput("Search All Items By Text", QString("may"));
    frame_->Dispatch(CmSearchText);
    EXPECT_EQ(dialogs_.prompts.back().text, "Please enter text to search for:");
    EXPECT_EQ(Rows(w->ItemList()), (Strings{"Insurance"}));

    // Lamp is dated 3 May 1994 and Insurance 2 May, so the day alone tells them apart.
    dialogs_.ExpectInput("Search All Items By Date", QString("5/3/94"));
    QTest::keyClick(frame_.get(), Qt::Key_F10);
    EXPECT_EQ(dialogs_.prompts.back().text, "Enter date to search for in mm/dd/yy format:");
    EXPECT_EQ(dialogs_.inputStarts.back(), "mm/dd/yy");
    EXPECT_EQ(Rows(w->ItemList()), (Strings{"Lamp"}));

    // Cancel searches for the initial reply, which finds nothing.
    dialogs_.ExpectInput("Search All Items By Date", std::nullopt);
    dialogs_.ExpectMessage("No Items Found", "Message");
    frame_->Dispatch(CmSearchDate);
    EXPECT_TRUE(Rows(w->ItemList()).empty());
    dialogs_.ExpectInput("Search All Items By Text", std::nullopt);
    dialogs_.ExpectMessage("No Items Found", "Message");
    frame_->Dispatch(CmSearchText);
    // A character no item can hold is not dropped from the reply: nothing has it.
    dialogs_.ExpectInput("Search All Items By Text", QString("May") + QChar(0x4E2D));
    dialogs_.ExpectMessage("No Items Found", "Message");
    frame_->Dispatch(CmSearchText);
    // Searching refills the item list but must not mark the document as changed.
    EXPECT_FALSE(w->Document().changed);
}

} // namespace
} // namespace brindle::notavo
