/*
 * Drives real book windows through menu commands, buttons and field edits, then checks the listed
 * names, the counter, the menus and the record list behind them. Commands go through the frame to
 * the active window, so a test that has several books open depends on which one is active. A
 * message is queued in dialogs_ before the step that raises it, because it is raised while that
 * step runs. Rows given to Select count within the names now listed, not within the book.
 */
#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QScrollBar>

#include "tests/contavo_app/ContavoFixture.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

using NameList = ContavoTest;

TEST_F(NameList, LetterFilterShowsTheRunOfALetter) {
    frame_->SetUp(WriteBookFile("b.wab", {"Adams", "Baker", "Brown", "Clark"}));
    BookWindow* book = Active();
    frame_->Dispatch(CmShowA + 1); // the names under B
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"Baker, ", "Brown, "}));
    EXPECT_EQ(book->Counter()->text(), "2 of 4 records");
    EXPECT_TRUE(frame_->Menus().IsChecked(CmShowA + 1));
    EXPECT_FALSE(frame_->Menus().IsChecked(CmShowAll));

    // Row 1 of the filtered list is Brown, while record 1 of the book is Baker, so the row has to
    // be mapped through the filter.
    Select(book, {1});
    EXPECT_EQ(book->Field(FormLastName)->text(), "Brown");

    frame_->Dispatch(CmShowA + 16); // Q: no name starts with it
    EXPECT_TRUE(ListedNames(book).empty());
    EXPECT_EQ(book->Counter()->text(), "0 of 4 records");
    frame_->Dispatch(CmShowAll);
    EXPECT_EQ(ListedNames(book).size(), 4u);
    frame_->Dispatch(CmShowNumbers);
    EXPECT_EQ(book->Counter()->text(), "0 of 4 records");
}

TEST_F(NameList, FindOpensTheMatchesInTheirOwnCase) {
    frame_->SetUp(WriteBookFile("b.wab", {"Smith", "Asmus", "SMALL", "Jones"}));
    // The match ignores case and may lie inside the name: "sm" finds Asmus and SMALL as well as
    // Smith, but not Jones.
    Type(Active()->Field(FormLastName), "sm");
    Active()->FindButton()->click();
    BookWindow* results = Active();
    EXPECT_EQ(results->windowTitle(), "Untitled #2");
    EXPECT_EQ(ListedNames(results), (std::vector<std::string>{"Asmus, ", "SMALL, ", "Smith, "}));
    EXPECT_TRUE(results->Book().changed);

    // The results window is the active one by now, so the first book is reached through Books()
    // instead.
    frame_->Books().front()->Field(FormLastName)->setText("nobody");
    dialogs_.ExpectMessage("Could not find any records", "Message");
    frame_->Books().front()->Find();
}

TEST_F(NameList, DeleteRemovesEverySelectedName) {
    frame_->SetUp(WriteBookFile("b.wab", {"A", "B", "C", "D", "E"}));
    BookWindow* book = Active();
    // The rows are B, C and E, with a gap. Removing by these positions from the front would take B
    // and then D, since each removal moves the later records up.
    Select(book, {1, 2, 4});
    EXPECT_TRUE(frame_->Menus().IsEnabled(CmSpecialCut));
    book->DeleteButton()->click();
    EXPECT_EQ(ListedNames(book), (std::vector<std::string>{"A, ", "D, "}));
    EXPECT_EQ(book->Counter()->text(), "2 of 2 records");
    EXPECT_EQ(book->Mode(), RecordMode::NewRecord);
    EXPECT_TRUE(book->Book().changed);
    EXPECT_FALSE(frame_->Menus().IsEnabled(CmSpecialCut));
}

TEST_F(NameList, CutAndPasteMoveRecordsBetweenBooks) {
    frame_->SetUp(WriteBookFile("b.wab", {"Adams", "Baker", "Clark"}));
    BookWindow* first = Active();
    dialogs_.ExpectMessage("Nothing in clipboard", "Message");
    frame_->Dispatch(CmSpecialPaste);

    Select(first, {0, 2});
    frame_->Dispatch(CmSpecialCut);
    EXPECT_EQ(ListedNames(first), (std::vector<std::string>{"Baker, "}));
    EXPECT_EQ(first->Counter()->text(), "1 of 1 records");
    EXPECT_TRUE(frame_->Menus().IsEnabled(CmSpecialPaste));

    BookWindow* second = frame_->NewBookWindow();
    // A paste leaves the clipboard filled, so the second one adds Adams and Clark again, and equal
    // names end up side by side.
    frame_->Dispatch(CmSpecialPaste);
    frame_->Dispatch(CmSpecialPaste);
    EXPECT_EQ(ListedNames(second),
              (std::vector<std::string>{"Adams, ", "Adams, ", "Clark, ", "Clark, "}));
    EXPECT_EQ(second->Counter()->text(), "4 of 4 records");

    // Copy leaves the book as it was.
    Select(second, {0});
    frame_->Dispatch(CmSpecialCopy);
    EXPECT_EQ(second->Book().records.Size(), 4);
}

TEST_F(NameList, AFullListSaysSoOncePerFill) {
    const std::string path = WriteBookFile("b.wab", {"A1", "A2", "A3", "B1", "B2"});
    BookContent content = ReadBook(path);
    // The book is put together by hand so that the window can be built with room for 3 names in
    // its list.
    AddressBook book;
    book.records = std::move(content.records);
    book.path = path;
    const QString message =
        "Added to list, but not enough room to show it in the list box. List should "
        "be viewed by individual letter.";
    dialogs_.ExpectMessage(message, "Message");
    auto* window = new BookWindow(*frame_, std::move(book), 3);
    frame_->MdiArea()->addSubWindow(window);
    window->show();
    frame_->MdiArea()->setActiveSubWindow(window);
    EXPECT_EQ(window->Counter()->text(), "3 of 5 records");
    frame_->Dispatch(CmShowA + 1); // two B names fit
    EXPECT_EQ(window->Counter()->text(), "2 of 5 records");
    // Filling with all five names overflows the room for 3 again, so the message is due a second
    // time; the fill with the two B names raised none.
    dialogs_.ExpectMessage(message, "Message");
    frame_->Dispatch(CmShowAll);
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(NameList, PictureOfABookInChangeMode) {
    frame_->SetUp(WriteBookFile("b.wab", {"Adams", "Baker", "Brown", "Clark", "Dunn", "Evans",
                                          "Fox", "Gray", "Hill", "Irwin", "Jones", "King"}));
    BookWindow* book = Active();
    Select(book, {3});
    book->Field(FormFirstName)->setText("Cy");
    frame_->resize(700, 460);
    // At its first size the form fits without scrolling; only the check
    // boxes reach past the right edge.
    auto* scroller = qobject_cast<QAbstractScrollArea*>(book->widget());
    ASSERT_NE(scroller, nullptr);
    // Lets the resize and the layout that follows it take effect before the scroll bars are asked
    // whether they show.
    QApplication::processEvents();
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << scroller->viewport()->height();
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << scroller->viewport()->width();
    const QString file = testing::SaveScreenshot(frame_.get(), "contavo-book");
    // An image that fails to load has width 0, so this also proves that the file was written and
    // can be read.
    EXPECT_TRUE(QImage(file).width() > 0);
}

} // namespace
} // namespace brindle::contavo
