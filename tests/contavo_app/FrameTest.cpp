/*
 * Drives the program's main window the way a user does and checks what shows: book titles, menu
 * and toolbar state, layout, saved settings and help. Most tests call SetUp on the fixture's frame
 * first, with a path or with nothing, then send commands through Dispatch and read the result back
 * from the frame. Answers to dialogs are queued in dialogs_ before the action that raises them,
 * since the dialog opens while that action is still running. Tests that look at settings go
 * through contavo.set, which closing the frame writes.
 */
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QPainter>

#include "contavo/settings/SettingsFile.h"
#include "kit/ui/HelpWindow.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

using Frame = ContavoTest;

// Keeps the order of Books(), which is the order of opening: the newest book is last, so tests use
// back() to find it.
std::vector<std::string> Titles(const ContavoFrame& frame) {
    std::vector<std::string> titles;
    for (BookWindow* book : frame.Books())
        titles.push_back(book->windowTitle().toStdString());
    return titles;
}

TEST_F(Frame, StartsUntitledAndGivesNewBooksTheSmallestFreeNumber) {
    frame_->SetUp("");
    EXPECT_EQ(frame_->windowTitle(), "Brindle-Contavo");
    EXPECT_EQ(Titles(*frame_), (std::vector<std::string>{"Untitled #1"}));
    frame_->Dispatch(CmNewBook);
    frame_->Dispatch(CmNewBook);
    frame_->Books()[1]->close(); // untitled 1 and 3 remain
    frame_->Dispatch(CmNewBook);
    // Closing the second book frees number 2, and the next new book takes it instead of 4. It is
    // still listed last, because the list goes by opening and not by number.
    EXPECT_EQ(Titles(*frame_),
              (std::vector<std::string>{"Untitled #1", "Untitled #3", "Untitled #2"}));
    EXPECT_EQ(frame_->OpenDocumentCount(), 3);
}

TEST_F(Frame, CommandLineOpensOnlyThatBookAndItCarriesNumberOne) {
    const std::string path = WriteBookFile("people.wab", {"Zorn", "Adams"});
    frame_->SetUp(path);
    ASSERT_EQ(Titles(*frame_), (std::vector<std::string>{path}));
    EXPECT_EQ(ListedNames(Active()), (std::vector<std::string>{"Zorn, ", "Adams, "})); // file order
    EXPECT_EQ(Active()->Counter()->text(), "2 of 2 records");
    frame_->Dispatch(CmNewBook);
    // The file's book has a path for a title but still holds number 1, so the first new book is
    // number 2.
    EXPECT_EQ(Titles(*frame_).back(), "Untitled #2");
}

TEST_F(Frame, MenusFollowTheActiveBookAndTheOpenDocuments) {
    ui::CommandMenus& menus = frame_->Menus();
    EXPECT_EQ(menus.Action(24334)->text(), "Save address book &as...");
    // In Qt menu text the ampersand marks the access key, and what follows the tab is shown as the
    // shortcut.
    EXPECT_EQ(menus.Action(24320)->text(), "&Cut\tShift+Del");
    EXPECT_EQ(menus.Action(200)->text(), "Save form letter&as...");
    // Read before SetUp has opened a book: commands that need one are off, while label setup works
    // without.
    EXPECT_FALSE(menus.IsEnabled(CmSaveBook));
    EXPECT_FALSE(menus.IsEnabled(CmTile));
    EXPECT_TRUE(menus.IsEnabled(CmLabelSetup));
    EXPECT_FALSE(menus.IsEnabled(CmExport));

    frame_->SetUp("");
    EXPECT_TRUE(menus.IsEnabled(CmSaveBook));
    EXPECT_TRUE(menus.IsEnabled(CmExport));
    EXPECT_TRUE(menus.IsEnabled(CmTile));
    EXPECT_TRUE(menus.IsChecked(CmShowAll));
    // An open book alone does not enable this one.
    EXPECT_FALSE(menus.IsEnabled(CmSpecialPaste));

    frame_->Dispatch(CmCloseAll);
    EXPECT_TRUE(frame_->Books().empty());
    EXPECT_FALSE(menus.IsEnabled(CmTile));
    EXPECT_FALSE(menus.IsEnabled(CmCloseAll));
    EXPECT_FALSE(menus.IsEnabled(CmSaveBook));
    // The menus must recover as well: a new book after Close All turns the window commands on
    // again.
    frame_->Dispatch(CmNewBook);
    EXPECT_TRUE(menus.IsEnabled(CmCascade));
}

TEST_F(Frame, PlacementIsCheckedKeptAndRestored) {
    frame_->SetUp("");
    ui::CommandMenus& menus = frame_->Menus();
    EXPECT_TRUE(menus.IsChecked(CmHorizontal));
    frame_->Menus().Action(CmRightVertical)->trigger();
    frame_->Menus().Action(CmRightVertical)->trigger(); // already chosen: nothing changes
    // A plain checkable QAction toggles on every trigger, so this fails if the second trigger
    // takes the mark off the placement in use.
    EXPECT_TRUE(menus.IsChecked(CmRightVertical));
    EXPECT_FALSE(menus.IsChecked(CmHorizontal));
    EXPECT_EQ(frame_->Orientation(), ToolbarRight);
    // Close before reading the file: the placement checked next is the one written on closing.
    frame_->close();
    EXPECT_EQ(ReadSettings(Path("contavo.set")).placement, 153);

    // A second frame on the same settings file stands for the next start of the program.
    auto again = MakeFrame();
    again->SetUp("");
    EXPECT_EQ(again->Orientation(), ToolbarRight);
    EXPECT_TRUE(again->Menus().IsChecked(CmRightVertical));
    EXPECT_FALSE(again->Menus().IsChecked(CmHorizontal));
}

TEST_F(Frame, ToolbarFollowsThePlacementAndTheCommands) {
    frame_->resize(640, 480);
    frame_->SetUp(WriteBookFile("b.wab", {"Adams", "Baker"}));
    // Lets pending layout and paint events run, so that the geometry read below is final.
    QApplication::processEvents();
    const int h = frame_->MdiArea()->parentWidget()->height();
    EXPECT_EQ(frame_->MdiArea()->geometry().top(), 31);
    // QRect::bottom() is the last row inside the rectangle, so the area and the status line touch
    // without a gap: with h at 400 the area ends at row 379 and the status line starts at row 380.
    EXPECT_EQ(frame_->MdiArea()->geometry().bottom(), h - 21);
    EXPECT_EQ(frame_->StatusLine().geometry().top(), h - 20);
    frame_->statusText = "In New Record Mode.";
    frame_->StatusLine().UpdateStatus();
    // A grab repaints, and a plain repaint of the status line is blank until
    // its next update: put the update's drawing into the picture.
    QImage picture = frame_->grab().toImage();
    QPainter painter(&picture);
    // mapTo turns the point (1, 1) of the status line into frame coordinates, which the grabbed
    // picture uses.
    painter.drawImage(frame_->StatusLine().mapTo(frame_.get(), QPoint(1, 1)),
                      frame_->StatusLine().LastDrawing());
    // The painter must let go of the image before it is saved.
    painter.end();
    picture.save(QString(BRINDLE_SCREENSHOTS) + "/contavo-toolbar-top.png");

    frame_->Dispatch(CmLeftVertical);
    EXPECT_EQ(frame_->MdiArea()->geometry().left(), 31);
    EXPECT_EQ(frame_->Toolbar().width(), 32);
    testing::SaveScreenshot(frame_.get(), "contavo-toolbar-left");

    // With no book open, Save, Cut, Copy, Paste, Cascade and Tile are grayed.
    frame_->Dispatch(CmCloseAll);
    for (const int command : {int{CmSaveBook}, int{CmEditCut}, int{CmTile}}) {
        // Starts as true so that a command with no button on the toolbar fails the test too,
        // instead of passing as grayed.
        bool enabled = true;
        for (const auto& item : frame_->Toolbar().Items())
            if (auto* button = dynamic_cast<ui::ToolButton*>(item.get());
                button && button->Command() == command)
                enabled = button->Enabled();
        EXPECT_FALSE(enabled) << command;
    }
    frame_->Dispatch(CmRightVertical);
    const int w = frame_->MdiArea()->parentWidget()->width();
    // right() is the last column inside, so w - 32 leaves columns w - 31 to w - 1 free. That is 31
    // columns, as many as 0 to 30 on the left in the earlier placement.
    EXPECT_EQ(frame_->MdiArea()->geometry().right(), w - 32);
    frame_->StatusLine().UpdateStatus();
    testing::SaveScreenshot(frame_.get(), "contavo-toolbar-right-grayed");

    // A posted command (a toolbar click) is routed like the menu's.
    dialogs_.ExpectAbout();
    // Posting only queues the command. It runs in processEvents below, so the expected About box
    // has to be set up before that.
    ui::PostCommand(frame_.get(), CmAbout);
    QApplication::processEvents();
}

TEST_F(Frame, CancellingSaveAsWhileClosingKeepsTheProgramOpen) {
    frame_->SetUp("");
    Add(Active(), "Lee", "Ann");
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Address Book has Changed",
                           ui::Answer::Yes);
    dialogs_.ExpectSave(std::nullopt);
    // close() returns false when the window refuses the close event. Yes leads to the save dialog,
    // and cancelling that must stop the whole close, not just the save.
    EXPECT_FALSE(frame_->close());
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(frame_->Books().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(Path("contavo.set")))
        << "settings are written all the same";

    // Answering No lets everything close.
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Address Book has Changed",
                           ui::Answer::No);
    // The cancelled save left the book changed, which is why the same question comes a second
    // time.
    EXPECT_TRUE(frame_->close());
}

TEST_F(Frame, OpenAsksForAFileWithTheBookFilter) {
    frame_->SetUp("");
    const std::string path = WriteBookFile("x.wab", {"Lee"});
    dialogs_.ExpectOpen(ui::FileChoice{QString::fromStdString(path), "x.wab", 2});
    frame_->Dispatch(CmOpenBook);
    const ui::FileRequest& asked = dialogs_.prompts.back().file;
    EXPECT_EQ(asked.fileName, "*.wab");
    EXPECT_EQ(asked.filter, "Contavo Files(*.WAB)|*.wab|All Files(*.*)|*.*|");
    // A book from the Open dialog is titled with the short name in the answer, not with its full
    // path as on the command line.
    EXPECT_EQ(Titles(*frame_).back(), "x.wab");
    // The filter picked in the dialog, 2 here, is kept in the frame.
    EXPECT_EQ(frame_->filterIndex, 2);
    EXPECT_FALSE(Active()->Book().changed);

    dialogs_.ExpectOpen(std::nullopt); // Cancel opens nothing
    frame_->Dispatch(CmOpenBook);
    EXPECT_EQ(frame_->Books().size(), 2u);
}

TEST_F(Frame, DroppedFilesOpenInOrder) {
    frame_->SetUp("");
    const std::string a = WriteBookFile("a.wab", {"A"});
    const std::string b = WriteBookFile("b.wab", {"B"});
    frame_->OpenDroppedFiles({QUrl::fromLocalFile(QString::fromStdString(a)),
                              QUrl::fromLocalFile(QString::fromStdString(b))});
    // Dropped files are titled by full path, and the untitled book from SetUp stays open before
    // them.
    EXPECT_EQ(Titles(*frame_), (std::vector<std::string>{"Untitled #1", a, b}));
}

TEST_F(Frame, HelpAboutAndPrinterSetup) {
    frame_->SetUp("");
    frame_->Dispatch(CmHelpContents);
    QWidget* help = ui::OpenHelpWindow(frame_.get(), "BRINDLE.HLP");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Brindle-Contavo Help");
    frame_->Dispatch(CmUsingHelp);
    EXPECT_NE(ui::OpenHelpWindow(frame_.get(), "WINHELP.HLP"), nullptr);

    frame_->Dispatch(CmPrinterSetup);
    EXPECT_EQ(printing_.setups, 1);
    dialogs_.ExpectAbout();
    frame_->Dispatch(CmAbout);
    // Checks the kind first, so that the text of some other prompt is not judged as the About
    // text.
    ASSERT_EQ(dialogs_.prompts.back().kind, "about");
    EXPECT_TRUE(dialogs_.prompts.back().text.startsWith("Brindle-Contavo"));
}

} // namespace
} // namespace brindle::contavo
