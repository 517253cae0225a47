#include "ContavoFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

#include "kit/ui/PrivateMessage.h"

#include "contavo/app/BookWindow.h"
#include "contavo/app/FormLetterWindow.h"
#include "contavo/labels/ui/LabelSetup.h"
#include "kit/ui/DocumentArea.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/HelpWindow.h"
#include "kit/ui/QtPrintService.h"
#include "resources/contavo/ContavoResources.h"
#include "resources/toolbar/ToolbarResources.h"

namespace brindle::contavo {

namespace {

int PlacementCommand(ToolbarOrientation orientation) {
    switch (orientation) {
    case ToolbarLeft:
        return CmLeftVertical;
    case ToolbarRight:
        return CmRightVertical;
    case ToolbarTop:
        break;
    }
    return CmHorizontal;
}

} // namespace

ContavoFrame::ContavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath,
                           ui::PrintService* printing)
    : dialogs_(dialogs), printing_(printing), settingsPath_(std::move(settingsPath)) {
    if (!printing_) {
        ownPrinting_ = std::make_unique<ui::QtPrintService>(dialogs_);
        printing_ = ownPrinting_.get();
    }
    setObjectName("TMDIPeopleBook");
    setWindowTitle("Brindle-Contavo");
    setGeometry(10, 10, 610, 430);
    setAcceptDrops(true);

    // The client area is laid out by hand: the status line along the bottom,
    // the toolbar along its edge, the documents in what is left.
    client_ = new QWidget(this);
    client_->installEventFilter(this);
    mdi_ = new QMdiArea(client_);
    mdi_->setActivationOrder(QMdiArea::CreationOrder);
    statusLine_ = new ui::StatusLine(client_, [this] { return statusText; });
    toolbar_ = new ui::Toolbar(client_, this,
                               resources::ToolbarDefinition(resources::ResourceName{500, {}}),
                               resources::ToolbarBitmap, ToolbarTop);
    setCentralWidget(client_);

    menus_ = std::make_unique<ui::CommandMenus>(menuBar(), MainMenu(),
                                                [this](int command) { Dispatch(command); });
    menus_->AddAccelerators(this, MainAccelerators());
    menus_->AddListener(
        [this](int command, bool enabled) { toolbar_->EnableCommand(command, enabled); });
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { statusLine_->UpdateStatus(); });
    fileFilter = StringResource(StrBookFileFilter);
    SetUpCommands();
    connect(mdi_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) { OnSubWindowActivated(w); });
}

ContavoFrame::~ContavoFrame() {
    timer_->stop();
    ui::WinHelp(this, "BRINDLE.HLP", ui::HELP_QUIT);
    // The book windows go with the frame; they need nothing from it then.
    disconnect(mdi_, nullptr, this, nullptr);
    activeBook_ = nullptr;
    activeLetter_ = nullptr;
}

void ContavoFrame::SetUpCommands() {
    Commands().On(CmNewBook, [this] { NewBookWindow(); });
    Commands().On(CmOpenBook, [this] {
        ui::FileRequest request;
        request.owner = this;
        request.fileName = "*.wab";
        request.filter = fileFilter;
        request.filterIndex = filterIndex;
        request.mustExist = true;
        const auto choice = dialogs_.OpenFile(request);
        if (!choice) return;
        filterIndex = choice->filterIndex;
        OpenBookFile(ui::PathBytes(choice->path), ui::PathBytes(choice->title));
    });
    Commands().On(CmPrinterSetup, [this] { printing_->Setup(this); });
    Commands().On(CmImport, [this] { Import(); });
    Commands().On(CmLabelSetup,
                  [this] { RunLabelSetup(this, dialogs_, settings_, currentLabelForm_); });
    Commands().On(CmExit, [this] { close(); });
    for (const int command : {int{CmHorizontal}, int{CmRightVertical}, int{CmLeftVertical}})
        Commands().On(command, [this, command] { SetPlacement(command); });
    Commands().On(CmHelpContents, [this] { ui::WinHelp(this, "BRINDLE.HLP", ui::HELP_CONTENTS); });
    Commands().On(CmUsingHelp, [this] { ui::WinHelp(this, "WINHELP.HLP", ui::HELP_CONTENTS); });
    Commands().On(CmAbout, [this] {
        dialogs_.About(this, "About Brindle-Contavo",
                       "Brindle-Contavo " + QApplication::applicationVersion() +
                           "\nThe contact manager of the Brindle personal organiser.");
    });
    Commands().On(CmArrangeIcons, [this] { ui::ArrangeIcons(mdi_); });
    Commands().On(CmTile, [this] { mdi_->tileSubWindows(); });
    Commands().On(CmCascade, [this] { Cascade(); });
    Commands().On(CmCloseAll, [this] {
        for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
            window->close();
    });
    SetUpLetterCommands();
    for (int command = CmEditCut; command <= CmEditUndo; ++command)
        Commands().On(command, [this, command] { EditCommand(command); });
}

void ContavoFrame::Dispatch(int command) {
    if (BookWindow* book = ActiveBook(); book != nullptr && book->Commands().Run(command)) return;
    if (FormLetterWindow* letter = ActiveLetter();
        letter != nullptr && letter->Commands().Run(command))
        return;
    Commands().Run(command);
}

bool ContavoFrame::event(QEvent* event) {
    if (event->type() == ui::CommandEvent::EventType()) {
        Dispatch(static_cast<ui::CommandEvent*>(event)->Command());
        return true;
    }

    return QMainWindow::event(event);
}

void ContavoFrame::EditCommand(int command) {
    // The commands from Cut to Undo are numbered in the order of the actions.
    ui::EditFocusedField(QApplication::focusWidget(),
                         static_cast<ui::EditAction>(command - CmEditCut));
}

bool ContavoFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) LayOut();
    return QMainWindow::eventFilter(watched, event);
}

void ContavoFrame::LayOut() {
    const int w = client_->width();
    const int h = client_->height();
    if (h <= 20) return; // too low: everything stays where it was
    mdi_->setGeometry(0, 0, w, h - 20);
    // Its top border is the first of the 20 bottom rows; the side borders lie outside.
    statusLine_->setGeometry(-1, h - 20, w + 2, h);
    Rect free{0, 0, w, h - 20};
    for (QObject* child : client_->children()) {
        ui::PrivateMessage message(ui::wm_ToolbarLayout, 1, &free);
        QApplication::sendEvent(child, &message);
    }
    mdi_->setGeometry(free.left, free.top, free.Width(), free.Height());
}

void ContavoFrame::SetUp(const std::string& commandLine) {
    timer_->start();
    if (!commandLine.empty()) {
        OpenBookFile(commandLine, commandLine);
    } else {
        NewBookWindow();
    }
    for (const int command : {int{CmHorizontal}, int{CmRightVertical}, int{CmLeftVertical}})
        menus_->SetChecked(command, false);
    menus_->SetChecked(PlacementCommand(toolbar_->GetOrientation()), true);
    settings_ = ReadSettings(settingsPath_);
    currentLabelForm_ = RestoredLabelForm(settings_.currentLabelForm);
    if (settings_.placement != CmHorizontal) SetPlacement(settings_.placement);
}

void ContavoFrame::SetPlacement(int command) {
    const ToolbarOrientation wanted = command == CmLeftVertical    ? ToolbarLeft
                                      : command == CmRightVertical ? ToolbarRight
                                                                   : ToolbarTop;
    if (wanted == toolbar_->GetOrientation()) return;
    toolbar_->hide();
    toolbar_->SetOrientation(wanted);
    LayOut();
    toolbar_->show();
    for (const int other : {int{CmHorizontal}, int{CmRightVertical}, int{CmLeftVertical}})
        menus_->SetChecked(other, other == command);
}

BookWindow* ContavoFrame::ActiveBook() const {
    return dynamic_cast<BookWindow*>(mdi_->currentSubWindow());
}

std::vector<BookWindow*> ContavoFrame::Books() const {
    std::vector<BookWindow*> books;
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* book = dynamic_cast<BookWindow*>(window)) books.push_back(book);
    return books;
}

void ContavoFrame::DocumentOpened() {
    ++openDocuments_;
    for (int command = CmArrangeIcons; command <= CmCloseAll; ++command)
        menus_->SetCommandEnabled(command, true);
}

void ContavoFrame::DocumentClosed(BookWindow* book) {
    if (book == activeBook_) {
        book->Deactivated();
        activeBook_ = nullptr;
    }
    --openDocuments_;
    if (openDocuments_ < 1)
        for (int command = CmArrangeIcons; command <= CmCloseAll; ++command)
            menus_->SetCommandEnabled(command, false);
}

void ContavoFrame::CheckShowFilter(const LetterFilter& filter) {
    const int command = filter.kind == LetterFilter::AllItems ? CmShowAll
                        : filter.kind == LetterFilter::NumbersSymbols
                            ? CmShowNumbers
                            : CmShowA + (filter.letter - 'A');
    for (int item = CmShowAll; item <= CmShowNumbers; ++item)
        menus_->SetChecked(item, item == command);
}

void ContavoFrame::OnSubWindowActivated(QMdiSubWindow* window) {
    // The frame lost the focus: the current document stays current.
    if (window == nullptr) return;
    if (window == activeBook_.data() || window == activeLetter_.data()) return;
    if (activeBook_ != nullptr) activeBook_->Deactivated();
    if (activeLetter_ != nullptr) activeLetter_->Deactivated();
    activeBook_ = dynamic_cast<BookWindow*>(window);
    activeLetter_ = dynamic_cast<FormLetterWindow*>(window);
    if (activeBook_ != nullptr) activeBook_->Activated();
    if (activeLetter_ != nullptr) activeLetter_->Activated();
}

void ContavoFrame::closeEvent(QCloseEvent* event) {
    settings_.placement = static_cast<std::uint16_t>(PlacementCommand(toolbar_->GetOrientation()));
    // A settings file that cannot be written is skipped without a message.
    WriteSettings(settingsPath_, settings_);
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        auto* book = dynamic_cast<BookWindow*>(window);
        auto* letter = dynamic_cast<FormLetterWindow*>(window);
        if ((book != nullptr && !book->CanClose()) || (letter != nullptr && !letter->CanClose())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void ContavoFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ContavoFrame::dropEvent(QDropEvent* event) {
    OpenDroppedFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

} // namespace brindle::contavo
