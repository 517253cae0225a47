/*
 * Sets up the main window and carries the program-wide choices from start-up to closing. The
 * constructor settles the print service, creates the status timer and connects the commands; SetUp
 * must follow, as it starts the timer, opens the first window and reads the settings. Menu
 * commands then work on the same settings and current label form that book windows reach through
 * the frame. Closing adds the window placement to those settings and writes them back.
 */
#include "ContavoFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QTimer>

#include "contavo/app/BookWindow.h"
#include "contavo/labels/ui/LabelSetup.h"
#include "contavo/letters/ui/FormLetterWindow.h"
#include "kit/ui/DocumentArea.h"
#include "kit/ui/QtPrintService.h"
#include "resources/contavo/ContavoResources.h"
#include "resources/toolbar/ToolbarResources.h"

namespace brindle::contavo {

namespace {

using Frame = ui::DocumentFrame;

Frame::Choices FrameChoices(ContavoFrame& frame) {
    // This runs before the frame's own members are constructed, so the status text is not copied
    // here: the lambda keeps a reference and reads the text at each call.
    return {.objectName = "TMDIPeopleBook",
            .caption = "Brindle-Contavo",
            .geometry = QRect(10, 10, 610, 430),
            .menu = MainMenu(),
            .accelerators = MainAccelerators(),
            .toolbar = resources::ToolbarDefinition(resources::ResourceName{500, {}}),
            .toolbarBitmaps = resources::ToolbarBitmap,
            .statusText = [&frame] { return frame.statusText; },
            .placements = {CmHorizontal, CmRightVertical, CmLeftVertical},
            .windows = {CmCascade, CmTile, CmArrangeIcons, CmCloseAll},
            .files = {CmOpenBook, CmExit, "*.wab", true},
            .help = {CmHelpContents, CmUsingHelp, CmAbout, "BRINDLE.HLP",
                     "The contact manager of the Brindle personal organiser."},
            .rules = {Frame::CloseAllRule::KeepThoseThatRefuse, Frame::UntitledRule::SmallestFree,
                      Frame::DroppedCaption::FullPath}};
}

} // namespace

ContavoFrame::ContavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath,
                           ui::PrintService* printing)
    : DocumentFrame(dialogs, FrameChoices(*this)), printing_(printing),
      settingsPath_(std::move(settingsPath)) {
    // A service passed in is not owned and must outlive the frame. Without one the frame owns its
    // own, and printing_ points to the service in use in either case.
    if (!printing_) {
        ownPrinting_ = std::make_unique<ui::QtPrintService>(dialogs);
        printing_ = ownPrinting_.get();
    }
    // The timer belongs to the frame through Qt's parent link. It stays idle until SetUp starts
    // it, then refreshes the status line once a second.
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { StatusLine().UpdateStatus(); });
    fileFilter = StringResource(StrBookFileFilter);
    SetUpCommands();
}

ContavoFrame::~ContavoFrame() {
    // Qt deletes the child timer only after this class's members are gone, so it is stopped here
    // to keep a late tick from reaching them.
    timer_->stop();
}

void ContavoFrame::SetUpCommands() {
    Commands().On(CmNewBook, [this] { NewBookWindow(); });
    Commands().On(CmPrinterSetup, [this] { printing_->Setup(this); });
    Commands().On(CmImport, [this] { Import(); });
    Commands().On(CmImportContacts, [this] { ImportContacts(); });
    Commands().On(CmLabelSetup,
                  [this] { RunLabelSetup(this, Dialogs(), settings_, currentLabelForm_); });
    SetUpLetterCommands();
    // One loop connects the whole group, which needs the command numbers to run without gaps. The
    // number is captured by value because the loop variable moves on.
    for (int command = CmEditCut; command <= CmEditUndo; ++command)
        Commands().On(command, [this, command] { EditCommand(command); });
}

void ContavoFrame::EditCommand(int command) {
    // The commands from Cut to Undo are numbered in the order of the actions.
    ui::EditFocusedField(QApplication::focusWidget(),
                         static_cast<ui::EditAction>(command - CmEditCut));
}

void ContavoFrame::SetUp(const std::string& commandLine) {
    timer_->start();
    if (!commandLine.empty()) {
        // The argument serves as path and title alike, so the caption shows it as typed. A file
        // that cannot be read leaves the frame without a book window.
        OpenBookFile(commandLine, commandLine);
    } else {
        NewBookWindow();
    }
    CheckPlacement();
    // Read before the next two steps, which take the label form and the placement from it.
    settings_ = ReadSettings(settingsPath_);
    currentLabelForm_ = RestoredLabelForm(settings_.currentLabelForm);
    if (settings_.placement != CmHorizontal) SetPlacement(settings_.placement);
}

BookWindow* ContavoFrame::ActiveBook() const {
    return ActiveOf<BookWindow>();
}

std::vector<BookWindow*> ContavoFrame::Books() const {
    return WindowsOf<BookWindow>();
}

void ContavoFrame::CheckShowFilter(const LetterFilter& filter) {
    // Letters count from CmShowA: 'C' is 2 after 'A' and gives CmShowA + 2. This needs a capital
    // letter in the filter.
    const int command = filter.kind == LetterFilter::AllItems ? CmShowAll
                        : filter.kind == LetterFilter::NumbersSymbols
                            ? CmShowNumbers
                            : CmShowA + (filter.letter - 'A');
    // Every item in the range is set, checked or not, so the former mark goes without being
    // remembered. The letters' numbers must lie between CmShowAll and CmShowNumbers.
    for (int item = CmShowAll; item <= CmShowNumbers; ++item)
        Menus().SetChecked(item, item == command);
}

void ContavoFrame::BeforeClosing() {
    // Taken from the frame at the last moment; SetUp hands the same command number to SetPlacement
    // at the next start.
    settings_.placement = static_cast<std::uint16_t>(PlacementCommand());
    // A settings file that cannot be written is skipped without a message.
    WriteSettings(settingsPath_, settings_);
}

} // namespace brindle::contavo
