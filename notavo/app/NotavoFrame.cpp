/*
 * Runs the main window: it describes itself to the shared frame class, opens database windows and
 * keeps the one Item View window they share. SetUp() restores the placement from the settings file
 * and BeforeClosing() stores it again. Edit commands go to the focused field of the active
 * database window, and a closing window is checked for being the Item View's source.
 */
#include "NotavoFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "kit/ui/DocumentArea.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/ItemView.h"
#include "notavo/settings/PlacementFile.h"
#include "resources/toolbar/ToolbarResources.h"

namespace brindle::notavo {

namespace {

using Frame = ui::DocumentFrame;

// The named members must stay in the order in which Choices declares them, or this does not
// compile.
Frame::Choices FrameChoices() {
    return {.objectName = "TMDIToolFrame",
            .caption = "Brindle-Notavo",
            .geometry = QRect(10, 10, 600, 444),
            .menu = MainMenu(),
            .accelerators = MainAccelerators(),
            .toolbar = resources::ToolbarDefinition({0, "IDS_TOOLBAR"}),
            .toolbarBitmaps = resources::ToolbarBitmap,
            .statusText = {}, // no status line
            .placements = {CmHorizontal, CmRightVertical, CmLeftVertical},
            .windows = {CmCascade, CmTile, CmArrangeIcons, CmCloseAll},
            .files = {CmOpen, CmExit, "*.dab", false},
            .help = {CmHelpContents, CmUsingHelp, CmAbout, "NOTAVO.HLP",
                     "The information manager of the Brindle personal organiser."},
            .rules = {Frame::CloseAllRule::NoneWhenOneRefuses, Frame::UntitledRule::OneMoreThanOpen,
                      Frame::DroppedCaption::FileName}};
}

} // namespace

NotavoFrame::NotavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath)
    : DocumentFrame(dialogs, FrameChoices()), settingsPath_(std::move(settingsPath)) {
    // The open windows are listed at the end of the Window menu.
    const QList<QAction*> popups = menuBar()->actions();
    // The Window menu is found by position, as the fourth popup, so reordering MainMenu() means
    // changing this index. The list is made each time the menu is about to open, and so shows the
    // windows of that moment.
    if (popups.size() > 3 && popups[3]->menu() != nullptr) {
        QMenu* windowMenu = popups[3]->menu();
        connect(windowMenu, &QMenu::aboutToShow, this,
                [this, windowMenu] { ListWindows(windowMenu); });
    }
    // InfoWindow::FileHooks() reads fileFilter while a database window is being built, so it is
    // set here, before SetUp() opens the first one.
    fileFilter = StringResource(StrDatabaseFileFilter);
    SetUpCommands();
}

void NotavoFrame::SetUpCommands() {
    Commands().On(CmNew, [this] { NewWindow(); });
    for (const int command : {int{CmEditCut}, int{CmEditCopy}, int{CmEditPaste}})
        Commands().On(command, [this, command] { EditCommand(command); });
}

void NotavoFrame::EditCommand(int command) {
    // Only a field of the active database window: with none open, nothing.
    InfoWindow* window = ActiveWindow();
    QWidget* focus = QApplication::focusWidget();
    // The Item View is a window of its own and not inside the database window, so the edit
    // commands do nothing while the focus is there.
    if (window == nullptr || focus == nullptr || !window->isAncestorOf(focus)) return;
    ui::EditFocusedField(focus, command == CmEditCut    ? ui::EditAction::Cut
                                : command == CmEditCopy ? ui::EditAction::Copy
                                                        : ui::EditAction::Paste);
}

void NotavoFrame::SetUp(const std::string& commandLine) {
    CheckPlacement();
    const std::uint16_t placement = ReadPlacement(settingsPath_);
    // This comes before the first window opens, because InfoWindow::Activated() turns the save and
    // search commands on and a later call could turn them off again.
    EnableWindowCommands(false);
    if (!commandLine.empty())
        OpenDatabase(commandLine, commandLine);
    else
        NewWindow();
    if (placement != CmHorizontal) SetPlacement(placement);
}

InfoWindow* NotavoFrame::ActiveWindow() const {
    return ActiveOf<InfoWindow>();
}

std::vector<InfoWindow*> NotavoFrame::Windows() const {
    return WindowsOf<InfoWindow>();
}

void NotavoFrame::WindowClosed(ui::DocumentWindow* window) {
    // The Item View's text no longer has a field to go back to.
    if (itemView_ != nullptr && itemView_->Source() != nullptr &&
        window->isAncestorOf(itemView_->Source()))
        itemView_->ForgetSource();
}

void NotavoFrame::OpenItemView(ItemTextEdit* source) {
    if (itemView_ == nullptr) itemView_ = new ItemViewWindow(this);
    itemView_->ShowFor(source);
}

void NotavoFrame::BeforeClosing() {
    // A settings file that cannot be written is skipped without a message.
    WritePlacement(settingsPath_, static_cast<std::uint16_t>(PlacementCommand()));
}

void NotavoFrame::AfterClosingAgreed() {
    // Closing runs the Item View's closeEvent(), which still hands the text back if its source has
    // not been forgotten.
    if (itemView_ != nullptr) itemView_->close();
}

} // namespace brindle::notavo
