// Window arrangement, keys and files as a user meets them day to day.

#include <QMdiArea>
#include <QScrollBar>

#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FontConversion.h"
#include "tests/contavo_app/ContavoFixture.h"

namespace brindle::contavo {
namespace {

using EverydayUse = ContavoTest;

TEST_F(EverydayUse, WindowsNeverOpenOnTopOfEachOtherAndCascadeKeepsTheirSize) {
    frame_->resize(900, 700);
    frame_->SetUp("");
    BookWindow* second = frame_->NewBookWindow();
    BookWindow* third = frame_->NewBookWindow();
    const std::vector<BookWindow*> books = frame_->Books();
    // All three pairs are compared, because a third window could clear the second and still land
    // on the first.
    EXPECT_NE(books[0]->pos(), second->pos());
    EXPECT_NE(second->pos(), third->pos());
    EXPECT_NE(books[0]->pos(), third->pos());

    frame_->Dispatch(CmCascade);
    for (BookWindow* book : frame_->Books()) {
        EXPECT_GE(book->width(), 558);
        EXPECT_GE(book->height(), 325);
    }

    // Minimised windows line up along the bottom of the documents' area.
    second->showMinimized();
    third->showMinimized();
    frame_->Dispatch(CmArrangeIcons);
    const int bottom = frame_->MdiArea()->viewport()->height();
    // QRect::bottom() is top + height - 1, so one is added to reach the edge of the viewport.
    EXPECT_EQ(second->geometry().bottom() + 1, bottom);
    EXPECT_EQ(third->geometry().bottom() + 1, bottom);
    EXPECT_EQ(second->x(), 0);
    // The minimised windows stand side by side without a gap: the third begins where the second's
    // width ends.
    EXPECT_EQ(third->x(), second->width());
}

TEST_F(EverydayUse, EnterPressesTheFocusedButtonOrAdd) {
    frame_->SetUp("");
    BookWindow* book = Active();
    Type(book->Field(FormLastName), "Lee");
    book->ClearButton()->setFocus();
    // Clear has the focus, so Return empties the form instead of adding Lee; the record count
    // stays 0.
    QTest::keyClick(book->ClearButton(), Qt::Key_Return);
    EXPECT_EQ(book->Field(FormLastName)->text(), "");
    EXPECT_EQ(book->Book().records.Size(), 0);

    Type(book->Field(FormLastName), "Lee");
    book->CheckBox(1)->setFocus();
    // A check box does not take Return for itself, so the key falls through to Add.
    QTest::keyClick(book->CheckBox(1), Qt::Key_Return);
    EXPECT_EQ(book->Book().records.Size(), 1);

    Type(book->Field(FormLastName), "Kim");
    // Key_Enter is the keypad's key and Key_Return the main one; both have to add the record.
    QTest::keyClick(book->Field(FormLastName), Qt::Key_Enter);
    EXPECT_EQ(book->Book().records.Size(), 2);

    // In Notes, Enter breaks the line.
    book->NotesField()->setFocus();
    QTest::keyClicks(book->NotesField(), "one");
    QTest::keyClick(book->NotesField(), Qt::Key_Return);
    QTest::keyClicks(book->NotesField(), "two");
    EXPECT_EQ(book->NotesField()->Text(), "one\r\ntwo");
    EXPECT_EQ(book->Book().records.Size(), 2);
}

TEST_F(EverydayUse, AChangedFilterShowsTheTopOfTheList) {
    RecordList records;
    // Gives A1000 to A1099 and B1100 to B1199, so either letter alone still fills a long list.
    for (int k = 0; k < 200; ++k) {
        ContactRecord r = BlankRecord();
        r[LastName] = (k < 100 ? "A" : "B") + std::to_string(1000 + k);
        records.Append(r);
    }
    ASSERT_EQ(WriteBook(Path("long.wab"), records, FontRecord::NoFont()), "");
    frame_->SetUp(Path("long.wab"));
    QScrollBar* scroll = Active()->NameList()->verticalScrollBar();
    // The list is scrolled to its end before each filter; otherwise a value of 0 could simply be
    // the position it already had.
    scroll->setValue(scroll->maximum());
    frame_->Dispatch(CmShowA);
    EXPECT_EQ(scroll->value(), 0);
    scroll->setValue(scroll->maximum());
    frame_->Dispatch(CmShowA + 1);
    EXPECT_EQ(scroll->value(), 0);
}

TEST_F(EverydayUse, AHugeFontFromAFileIsShownAtASaneSizeAndKept) {
    FontRecord font;
    // A negative lfHeight is a character height in pixels, so the file asks for 20000. The screen
    // font stops at MaxScreenFontPixels, while the saved file must still hold -20000, which shows
    // that the cap is not written back.
    font.font.lfHeight = -20000;
    font.font.SetFaceName("Helv");
    font.chosen = 1;
    ASSERT_EQ(WriteBook(Path("big.wab"), RecordList(), font), "");
    frame_->SetUp(Path("big.wab"));
    EXPECT_EQ(Active()->Field(FormCity)->font().pixelSize(), ui::MaxScreenFontPixels);
    // The added record gives the save below a changed book to write.
    Add(Active(), "Lee");
    frame_->Dispatch(CmSaveBook);
    EXPECT_EQ(ReadBook(Path("big.wab")).font.font.lfHeight, -20000);
}

TEST_F(EverydayUse, SaveAsStartsInTheBooksFolderAndDroppedNamesKeepTheirBytes) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The book is opened by a relative name while the test folder is current, and the old folder
    // is restored before Save As. The folder offered can then only come from the path as it stood
    // at opening.
    std::filesystem::current_path(folder_.Dir());
    WriteBookFile("rel.wab", {"Adams"});
    frame_->SetUp("rel.wab");
    std::filesystem::current_path(before);
    dialogs_.ExpectSave(std::nullopt);
    frame_->Dispatch(CmSaveBookAs);
    EXPECT_EQ(dialogs_.prompts.back().file.initialFolder,
              QString::fromStdString(folder_.Dir().string()));
    EXPECT_EQ(Active()->windowTitle(), "rel.wab");

    // A name that is not UTF-8 opens the file itself, not an empty book.
    const std::string latin1 = Path("caf\xE9.wab");
    std::filesystem::copy_file(Path("rel.wab"), latin1);
    // The URL's %E9 stands for the single byte E9. Read as UTF-8 it would be invalid and get
    // replaced, and no file has the resulting name; the one record found proves that the copy
    // itself was opened.
    frame_->OpenDroppedFiles({QUrl::fromEncoded(("file://" + Path("caf%E9.wab")).c_str())});
    EXPECT_EQ(Active()->Book().path, latin1);
    EXPECT_EQ(Active()->Book().records.Size(), 1);
}

} // namespace
} // namespace brindle::contavo
