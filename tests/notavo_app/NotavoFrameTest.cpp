/*
 * Checks the main window: menus and toolbar, window titles and order, opening, saving, closing and
 * the settings kept between runs. Commands mostly go in through Dispatch, and the results are read
 * from titles, menu states and files on disk. Questions and file choices are queued in dialogs_ in
 * the order in which they will be asked, so the tests also fix that order. Several tests damage,
 * lock or overwrite files to see that a refused step leaves file and window as they were.
 */
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "tests/notavo_app/NotavoFixture.h"

namespace brindle::notavo {
namespace {

using Frame = NotavoTest;
using Strings = std::vector<std::string>;

// Gives the titles in the order of Windows(), which the tests rely on when they pick a window by
// index.
Strings Titles(const NotavoFrame& frame) {
    Strings titles;
    for (InfoWindow* window : frame.Windows())
        titles.push_back(window->windowTitle().toStdString());
    return titles;
}

// Looks at the menus before the frame's SetUp has opened anything. Save and the searches start out
// gray, while Cascade, Tile, Arrange Icons and Close All start enabled although no window is open
// yet.
TEST_F(Frame, MenuHoldsEveryItemInOrderWithItsStartingState) {
    EXPECT_EQ(frame_->windowTitle(), "Brindle-Notavo");
    // Each popup: its items, "-" for a separator, "(gray)" when grayed at start.
    const std::vector<std::pair<std::string, Strings>> expected = {
        {"&File", {"&New", "&Open...", "&Save (gray)", "Save &as... (gray)", "-", "E&xit"}},
        {"&Search",
         {"Search &All Items By Text...\tF9 (gray)",
          "Search All Items By &Date Entered...\tF10 (gray)"}},
        {"&Options",
         {"Select Window &Font...", "-", "&Horizontal Toolbar", "&Right Vertical Toolbar",
          "&Left Vertical Toolbar"}},
        {"&Window", {"&Cascade\tShift+F5", "&Tile\tShift+F4", "Arrange &Icons", "C&lose All"}},
        {"&Help", {"&Contents", "&Using help", "-", "&About Brindle..."}},
    };
    const QList<QAction*> popups = frame_->menuBar()->actions();
    // An ASSERT, because the loop below uses the count as an index into both lists.
    ASSERT_EQ(popups.size(), 5);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(popups[p]->text().toStdString(), expected[static_cast<std::size_t>(p)].first);
        Strings items;
        // The text after the tab is the accelerator shown in the menu, so a changed key shows up
        // here too.
        for (QAction* action : popups[p]->menu()->actions())
            items.push_back(action->isSeparator() ? "-"
                                                  : action->text().toStdString() +
                                                        (action->isEnabled() ? "" : " (gray)"));
        EXPECT_EQ(items, expected[static_cast<std::size_t>(p)].second);
    }
}

// A new window is numbered by how many are open, not by a running counter. With #1 closed and #2
// left, the next one is again 1 + 1 = 2, so two windows share a title.
TEST_F(Frame, UntitledNumbersCountTheOpenWindows) {
    frame_->SetUp("");
    EXPECT_EQ(Titles(*frame_), (Strings{"Untitled #1"}));
    frame_->Dispatch(CmNew);
    frame_->Windows()[0]->close(); // Untitled #2 remains
    frame_->Dispatch(CmNew);
    EXPECT_EQ(Titles(*frame_), (Strings{"Untitled #2", "Untitled #2"}));
    EXPECT_EQ(frame_->OpenDocumentCount(), 2);
}

// Tile fits the windows into the client area as it is, however small: the
// frame keeps its size and each form scrolls instead.
TEST_F(Frame, TileFitsTheWindowsIntoTheFrameAsItIs) {
    frame_->SetUp("");
    // Together with the window from SetUp this makes four, too many to fit at full size into the
    // small frame set next.
    for (int k = 0; k < 3; ++k)
        frame_->Dispatch(CmNew);
    frame_->resize(640, 420);
    // Lets the resize take effect first, so that the size noted below is the settled one.
    QApplication::processEvents();
    const QSize before = frame_->size();
    frame_->Dispatch(CmTile);
    QApplication::processEvents();
    EXPECT_EQ(frame_->size(), before);
    // Window positions are counted from the corner of the viewport, so its rectangle can be
    // compared with them directly.
    const QRect area = frame_->MdiArea()->viewport()->rect();
    for (QMdiSubWindow* window : frame_->MdiArea()->subWindowList())
        EXPECT_TRUE(area.contains(window->geometry()))
            << window->geometry().x() << "," << window->geometry().y() << " "
            << window->geometry().width() << "x" << window->geometry().height();
}

// Checks the same eight commands twice: enabled with a window open, disabled after Close All.
TEST_F(Frame, CommandsFollowTheActiveWindowAndTheOpenWindows) {
    ui::CommandMenus& menus = frame_->Menus();
    frame_->SetUp("");
    for (const int command : {int{CmSave}, int{CmSaveAs}, int{CmSearchText}, int{CmSearchDate},
                              int{CmCascade}, int{CmTile}, int{CmArrangeIcons}, int{CmCloseAll}})
        EXPECT_TRUE(menus.IsEnabled(command)) << command;
    frame_->Dispatch(CmCloseAll);
    EXPECT_TRUE(frame_->Windows().empty());
    for (const int command : {int{CmSave}, int{CmSaveAs}, int{CmSearchText}, int{CmSearchDate},
                              int{CmCascade}, int{CmTile}, int{CmArrangeIcons}, int{CmCloseAll}})
        EXPECT_FALSE(menus.IsEnabled(command)) << command;
    // The toolbar's Cascade and Tile are grayed with them.
    for (const auto& item : frame_->Toolbar().Items())
        if (auto* button = dynamic_cast<ui::ToolButton*>(item.get());
            button != nullptr && (button->Command() == CmCascade || button->Command() == CmTile)) {
            EXPECT_FALSE(button->Enabled());
        }
    // F1 opens the About box, not the help.
    dialogs_.ExpectAbout();
    QTest::keyClick(frame_.get(), Qt::Key_F1);
    EXPECT_TRUE(dialogs_.Done());
}

// The list of windows is rebuilt when the menu is about to show. The test sends that signal
// itself, since the menu is not really opened.
TEST_F(Frame, TheWindowMenuListsTheOpenWindowsAndTheActiveOneIsChecked) {
    frame_->SetUp("");
    frame_->Dispatch(CmNew);
    // Popup 3 is the Window menu, counted from File as 0.
    QMenu* menu = frame_->menuBar()->actions()[3]->menu();
    for (int shown = 0; shown < 2; ++shown) { // listed anew each time, never twice
        emit menu->aboutToShow();
        Strings entries;
        for (QAction* action : menu->actions())
            if (action->property("windowEntry").toBool() && !action->isSeparator())
                entries.push_back(action->text().toStdString() + (action->isChecked() ? " *" : ""));
        EXPECT_EQ(entries, (Strings{"&1 Untitled #1", "&2 Untitled #2 *"}));
    }
    // Four fixed items take places 0 to 3 and the separator takes 4, so the first window is at 5.
    // Untitled #2 was active, so the title shows that the entry switched windows.
    menu->actions().at(5)->trigger(); // the first window's entry
    EXPECT_EQ(Active()->windowTitle(), "Untitled #1");
}

TEST_F(Frame, ToolbarCutCopyAndPasteWorkInTheFocusedField) {
    frame_->SetUp("");
    QLineEdit* name = Active()->Field(InfoField::ItemName);
    Type(name, "Lamp");
    // Cut takes only what is selected, so the whole text is selected first.
    name->selectAll();
    frame_->Dispatch(CmEditCut);
    EXPECT_EQ(name->text(), "");
    QLineEdit* category = Active()->Field(InfoField::Category);
    // Paste goes to the field with the focus; moving it shows that the target is looked up at the
    // time of the command.
    category->setFocus();
    frame_->Dispatch(CmEditPaste);
    EXPECT_EQ(category->text(), "Lamp");
    // With no window open they do nothing.
    frame_->Dispatch(CmCloseAll);
    // Nothing is left to compare here. The check is that the command gets through without a field
    // to work on.
    frame_->Dispatch(CmEditPaste);
}

// The title is the whole path given, unlike a database opened through the dialog or by dropping,
// which shows its file name.
TEST_F(Frame, ACommandLineDatabaseOpensUnderTheTextAsTyped) {
    const std::string path = WriteSample("home.dab");
    frame_->SetUp(path);
    EXPECT_EQ(Titles(*frame_), (Strings{path}));
    EXPECT_EQ(Rows(Active()->CategoryList()), (Strings{" -Show All-", "Home", "Work"}));
}

// A missing file is reported, yet a window opens that already carries the path. Save then goes
// straight to that path: no file choice is scripted.
TEST_F(Frame, AMissingFileOpensEmptyAndSaveCreatesIt) {
    const std::string path = Path("new.dab");
    dialogs_.ExpectMessage("Could not open file", "Message");
    frame_->SetUp(path);
    ASSERT_EQ(Titles(*frame_), (Strings{path}));
    AddCategory(Active(), "Home");
    frame_->Dispatch(CmSave);
    const DatabaseFile file = ReadDatabase(path);
    ASSERT_EQ(file.status, DatabaseFile::Status::Ok);
    // at() throws on an empty list, so a lost category fails the test instead of reading past the
    // end.
    EXPECT_EQ(file.database.Categories().entries.at(0)->name, "Home");
    EXPECT_FALSE(Active()->Document().changed);
}

// Two programs on one database: the second saves first; the first is asked
// before it writes over that. No saves under another name.
TEST_F(Frame, ASaveAsksBeforeWritingOverWhatAnotherProgramSaved) {
    const std::string path = WriteSample("shared.dab");
    InfoWindow* mine = frame_->OpenDatabase(path, "shared.dab");
    // A second frame plays the other program. It shares the script with the first, so prompts from
    // both come out of one queue.
    const std::unique_ptr<NotavoFrame> other = MakeFrame();
    InfoWindow* theirs = other->OpenDatabase(path, "shared.dab");
    ASSERT_TRUE(mine != nullptr && theirs != nullptr);
    AddCategory(mine, "Mine");
    AddCategory(theirs, "Theirs");
    other->Dispatch(CmSave);
    // The first save meets an unchanged file and must ask nothing.
    EXPECT_TRUE(dialogs_.Done());

    // Making the second frame took the activation away, and Save works on the active window, so
    // both the frame and its window are put in front again.
    frame_->activateWindow();
    frame_->MdiArea()->setActiveSubWindow(mine);
    const QString question = "The file \"" + QString::fromStdString(path) +
                             "\" was changed by another program after it was opened here. Save "
                             "over it?";
    // Reads the names from the file, not from a window. They come in the order in which they were
    // added, not sorted.
    const auto categories = [](const std::string& file) {
        Strings names;
        const DatabaseFile read = ReadDatabase(file);
        for (const auto& category : read.database.Categories().entries)
            names.push_back(category->name);
        return names;
    };
    // Cancel writes nothing, and the document stays changed.
    dialogs_.ExpectMessage(question, "Message", ui::Answer::Cancel);
    frame_->Dispatch(CmSave);
    EXPECT_EQ(categories(path), (Strings{"Home", "Work", "Theirs"}));
    EXPECT_TRUE(mine->Document().changed);

    // No leads on to the file choice, so two prompts are queued, in this order. The document then
    // belongs to the new path, and the shared file keeps the other program's version.
    dialogs_.ExpectMessage(question, "Message", ui::Answer::No);
    dialogs_.ExpectSave(ui::FileChoice{QString::fromStdString(Path("mine.dab")), "mine.dab", 1});
    frame_->Dispatch(CmSave);
    EXPECT_TRUE(dialogs_.Done());
    EXPECT_EQ(categories(path), (Strings{"Home", "Work", "Theirs"}));
    EXPECT_EQ(categories(Path("mine.dab")), (Strings{"Home", "Work", "Mine"}));
    EXPECT_EQ(mine->Document().path, Path("mine.dab"));
    EXPECT_FALSE(mine->Document().changed);
}

// A file that cannot be read as a database must give a message, no window and no change to its
// bytes.
TEST_F(Frame, ADamagedFileOpensNoWindowAndStaysAsItWas) {
    const std::string path = Path("damaged.dab");
    std::ofstream(path, std::ios::binary) << std::string("\x32\x00\x05", 3);
    // The start of the message is enough here; what follows it is not compared.
    dialogs_.ExpectMessageStartingWith("Could not open file\n\"" + QString::fromStdString(path) +
                                           "\" is not a valid database",
                                       "Message");
    frame_->SetUp(path);
    EXPECT_TRUE(frame_->Windows().empty());
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
    // With no window, Save is grey on the toolbar as in the menu.
    EXPECT_FALSE(frame_->Menus().IsEnabled(CmSave));
    const ui::ToolButton* save = nullptr;
    for (const auto& item : frame_->Toolbar().Items())
        if (const auto* button = dynamic_cast<const ui::ToolButton*>(item.get());
            button != nullptr && button->HasCommand(CmSave) && save == nullptr)
            save = button;
    // Stops the test if the toolbar has no Save button, since the next line uses the pointer.
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->Enabled());
    // A folder cannot be read as a database either.
    dialogs_.ExpectMessageStartingWith("Could not open file\n", "Message");
    // The caller learns of the failure by a null window; the message has already been shown.
    EXPECT_EQ(frame_->OpenDatabase(folder_.Dir().string(), "folder"), nullptr);
}

// A failed save must not clear the changed mark, or closing would drop the new category without a
// question.
TEST_F(Frame, AReadOnlyFileOpensButSavingItIsRefusedAndTheMarkStays) {
    const std::string path = WriteSample("locked.dab");
    // Mode 0444 leaves reading allowed and takes write permission away from everyone, the owner
    // included.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    frame_->SetUp(path);
    InfoWindow* window = Active();
    ASSERT_NE(window, nullptr);
    AddCategory(window, "Garden");
    dialogs_.ExpectMessageStartingWith(
        "Could not save file \"" + QString::fromStdString(path) + "\".", "Message");
    frame_->Dispatch(CmSave);
    EXPECT_TRUE(window->Document().changed);
    // Home and Work only: Garden has not reached the file.
    EXPECT_EQ(ReadDatabase(path).database.Categories().entries.size(), 2u);
    // Closing still offers to save; Escape keeps the window.
    dialogs_.ExpectMessage("Save changes to file \"" + QString::fromStdString(path) + "?\"",
                           "Database has Changed", ui::Answer::Cancel);
    window->close();
    // Cancel in the question keeps the window open, with its changes.
    EXPECT_EQ(frame_->Windows().size(), 1u);
}

// Exit passes through the question and the file choice, and a cancel in either must stop it.
// Afterwards Save As gives the window its name, and a second exit goes through.
TEST_F(Frame, SaveAsNamesTheWindowAndCancellingItDuringExitKeepsTheProgram) {
    frame_->SetUp("");
    AddCategory(Active(), "Home");
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Database has Changed",
                           ui::Answer::Yes);
    // No choice stands for a cancelled dialog. The answer was Yes, but nothing was saved, so the
    // program has to stay.
    dialogs_.ExpectSave(std::nullopt);
    frame_->Dispatch(CmExit);
    EXPECT_TRUE(frame_->isVisible());
    ASSERT_EQ(frame_->Windows().size(), 1u);
    EXPECT_EQ(dialogs_.prompts.back().file.defaultExtension, "dab");

    const QString path = QString::fromStdString(Path("HOME.DAB"));
    // The last number is the filter chosen in the dialog. The frame keeps it, as the check on
    // filterIndex shows.
    dialogs_.ExpectSave(ui::FileChoice{path, "HOME.DAB", 2});
    frame_->Dispatch(CmSaveAs);
    EXPECT_EQ(Titles(*frame_), (Strings{"HOME.DAB"}));
    EXPECT_EQ(frame_->filterIndex, 2);
    EXPECT_FALSE(Active()->Document().changed);
    // Nothing is scripted for this exit, because the document was saved just before.
    frame_->Dispatch(CmExit);
    EXPECT_FALSE(frame_->isVisible());
}

// Every window is asked before any is closed. The first agrees to lose its changes, the second
// cancels, and both must still be there.
TEST_F(Frame, CloseAllClosesNoneWhenOneRefuses) {
    frame_->SetUp("");
    frame_->Dispatch(CmNew);
    AddCategory(frame_->Windows()[0], "Home");
    AddCategory(frame_->Windows()[1], "Work");
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Database has Changed",
                           ui::Answer::No);
    dialogs_.ExpectMessage("Save changes to file \"Untitled #2?\"", "Database has Changed",
                           ui::Answer::Cancel);
    frame_->Dispatch(CmCloseAll);
    EXPECT_EQ(frame_->Windows().size(), 2u);
    // The earlier No is not remembered: the second attempt asks about Untitled #1 again.
    dialogs_.ExpectMessage("Save changes to file \"Untitled #1?\"", "Database has Changed",
                           ui::Answer::No);
    dialogs_.ExpectMessage("Save changes to file \"Untitled #2?\"", "Database has Changed",
                           ui::Answer::No);
    // The windows still hold changes when they close, so closing them must not bring up the same
    // question a second time.
    frame_->Dispatch(CmCloseAll); // each asked once
    EXPECT_TRUE(frame_->Windows().empty());
}

// Chooses a placement, leaves, and starts again with the same settings file, then once more
// without it.
TEST_F(Frame, PlacementIsKeptForTheNextStart) {
    frame_->SetUp("");
    frame_->Menus().Action(CmRightVertical)->trigger();
    EXPECT_EQ(frame_->Orientation(), ToolbarRight);
    EXPECT_TRUE(frame_->Menus().IsChecked(CmRightVertical));
    EXPECT_FALSE(frame_->Menus().IsChecked(CmHorizontal));
    frame_->Dispatch(CmExit);
    // The new frame is built before the assignment destroys the old one. The placement must
    // therefore be in the file by the end of the exit and cannot wait for the old frame's
    // destructor.
    frame_ = MakeFrame();
    frame_->SetUp("");
    EXPECT_EQ(frame_->Orientation(), ToolbarRight);
    EXPECT_TRUE(frame_->Menus().IsChecked(CmRightVertical));
    frame_->Dispatch(CmExit);
    // Removed after the exit, so that nothing written on leaving can bring it back. Without the
    // file the toolbar is at the top, and Horizontal is the checked item.
    std::filesystem::remove(Path("notavo.set"));
    frame_ = MakeFrame();
    frame_->SetUp("");
    EXPECT_EQ(frame_->Orientation(), ToolbarTop);
    EXPECT_TRUE(frame_->Menus().IsChecked(CmHorizontal));
}

// Dropped files open after the windows already there, in the order of the list, and the last one
// ends up active. The title is the bare file name, while the document keeps the full path for
// saving.
TEST_F(Frame, DroppedFilesOpenInOrderUnderTheirNames) {
    frame_->SetUp("");
    QList<QUrl> urls;
    for (const char* name : {"a.dab", "b.dab", "c.dab"})
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(WriteSample(name))));
    frame_->OpenDroppedFiles(urls);
    EXPECT_EQ(Titles(*frame_), (Strings{"Untitled #1", "a.dab", "b.dab", "c.dab"}));
    EXPECT_EQ(Active()->windowTitle(), "c.dab");
    EXPECT_EQ(Active()->Document().path, Path("c.dab"));
}

} // namespace
} // namespace brindle::notavo
