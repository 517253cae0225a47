#include "NotavoFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include "kit/ui/DocumentArea.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/HelpWindow.h"
#include "kit/ui/PrivateMessage.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/ItemView.h"
#include "resources/toolbar/ToolbarResources.h"

namespace brindle::notavo {

namespace {

constexpr int kPlacements[] = {CmHorizontal, CmRightVertical, CmLeftVertical};
constexpr int kWindowCommands[] = {CmCascade, CmTile, CmArrangeIcons, CmCloseAll};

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

NotavoFrame::NotavoFrame(ui::SystemDialogs& dialogs, std::string settingsPath)
    : dialogs_(dialogs), settingsPath_(std::move(settingsPath)) {
    setObjectName("TMDIToolFrame");
    setWindowTitle("Brindle-Notavo");
    setGeometry(10, 10, 600, 444);
    setAcceptDrops(true);

    // The client area is laid out by hand: the toolbar along its edge, the
    // documents in what is left.
    client_ = new QWidget(this);
    client_->installEventFilter(this);
    mdi_ = new QMdiArea(client_);
    mdi_->setActivationOrder(QMdiArea::CreationOrder);
    toolbar_ = new ui::Toolbar(client_, this, resources::ToolbarDefinition({0, "IDS_TOOLBAR"}),
                               resources::ToolbarBitmap, ToolbarTop);
    setCentralWidget(client_);

    menus_ = std::make_unique<ui::CommandMenus>(menuBar(), MainMenu(),
                                                [this](int command) { Dispatch(command); });
    menus_->AddAccelerators(this, MainAccelerators());
    menus_->AddListener(
        [this](int command, bool enabled) { toolbar_->EnableCommand(command, enabled); });
    // The open windows are listed at the end of the Window menu.
    const QList<QAction*> popups = menuBar()->actions();
    if (popups.size() > 3 && popups[3]->menu() != nullptr) {
        QMenu* windowMenu = popups[3]->menu();
        connect(windowMenu, &QMenu::aboutToShow, this,
                [this, windowMenu] { ListWindows(windowMenu); });
    }
    fileFilter = StringResource(StrDatabaseFileFilter);
    SetUpCommands();
    connect(mdi_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) { OnSubWindowActivated(w); });
}

NotavoFrame::~NotavoFrame() {
    ui::WinHelp(this, "NOTAVO.HLP", ui::HELP_QUIT);
    // The database windows go with the frame; they need nothing from it then.
    disconnect(mdi_, nullptr, this, nullptr);
    activeWindow_ = nullptr;
}

void NotavoFrame::SetUpCommands() {
    Commands().On(CmNew, [this] { NewWindow(); });
    Commands().On(CmOpen, [this] {
        ui::FileRequest request;
        request.owner = this;
        request.fileName = "*.dab";
        request.filter = fileFilter;
        request.filterIndex = filterIndex;
        request.mustExist = true;
        // The dialog's filter choice is not kept.
        const auto choice = dialogs_.OpenFile(request);
        if (!choice) return;
        OpenDatabase(ui::PathBytes(choice->path), ui::PathBytes(choice->title));
    });
    Commands().On(CmExit, [this] { close(); });
    for (const int command : kPlacements)
        Commands().On(command, [this, command] { SetPlacement(command); });
    Commands().On(CmHelpContents, [this] { ui::WinHelp(this, "NOTAVO.HLP", ui::HELP_CONTENTS); });
    Commands().On(CmUsingHelp, [this] { ui::WinHelp(this, "WINHELP.HLP", ui::HELP_CONTENTS); });
    Commands().On(CmAbout, [this] {
        dialogs_.About(this, "About Brindle-Notavo",
                       "Brindle-Notavo " + QApplication::applicationVersion() +
                           "\nThe information manager of the Brindle personal organiser.");
    });
    Commands().On(CmArrangeIcons, [this] { ui::ArrangeIcons(mdi_); });
    Commands().On(CmTile, [this] { mdi_->tileSubWindows(); });
    Commands().On(CmCascade, [this] { mdi_->cascadeSubWindows(); });
    Commands().On(CmCloseAll, [this] { CloseAll(); });
    for (const int command : {int{CmEditCut}, int{CmEditCopy}, int{CmEditPaste}})
        Commands().On(command, [this, command] { EditCommand(command); });
}

void NotavoFrame::Dispatch(int command) {
    if (InfoWindow* window = ActiveWindow(); window != nullptr && window->Commands().Run(command))
        return;
    Commands().Run(command);
}

bool NotavoFrame::event(QEvent* event) {
    if (event->type() == ui::CommandEvent::EventType()) {
        Dispatch(static_cast<ui::CommandEvent*>(event)->Command());
        return true;
    }
    return QMainWindow::event(event);
}

void NotavoFrame::EditCommand(int command) {
    // Only a field of the active database window: with none open, nothing.
    InfoWindow* window = ActiveWindow();
    QWidget* focus = QApplication::focusWidget();
    if (window == nullptr || focus == nullptr || !window->isAncestorOf(focus)) return;
    ui::EditFocusedField(focus, command == CmEditCut    ? ui::EditAction::Cut
                                : command == CmEditCopy ? ui::EditAction::Copy
                                                        : ui::EditAction::Paste);
}

bool NotavoFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) LayOut();
    return QMainWindow::eventFilter(watched, event);
}

void NotavoFrame::LayOut() {
    Rect free{0, 0, client_->width(), client_->height()};
    for (QObject* child : client_->children()) {
        ui::PrivateMessage message(ui::wm_ToolbarLayout, 1, &free);
        QApplication::sendEvent(child, &message);
    }
    mdi_->setGeometry(free.left, free.top, free.Width(), free.Height());
}

void NotavoFrame::SetUp(const std::string& commandLine) {
    for (const int command : kPlacements)
        menus_->SetChecked(command, false);
    menus_->SetChecked(PlacementCommand(toolbar_->GetOrientation()), true);
    const std::uint16_t placement = ReadPlacement(settingsPath_);
    for (const int command : kWindowCommands)
        menus_->SetCommandEnabled(command, false);
    if (!commandLine.empty())
        OpenDatabase(commandLine, commandLine);
    else
        NewWindow();
    if (placement != CmHorizontal) SetPlacement(placement);
}

void NotavoFrame::SetPlacement(int command) {
    const ToolbarOrientation wanted = command == CmLeftVertical    ? ToolbarLeft
                                      : command == CmRightVertical ? ToolbarRight
                                                                   : ToolbarTop;
    if (wanted == toolbar_->GetOrientation()) return;
    toolbar_->hide();
    toolbar_->SetOrientation(wanted);
    LayOut();
    toolbar_->show();
    for (const int other : kPlacements)
        menus_->SetChecked(other, other == command);
}

InfoWindow* NotavoFrame::ActiveWindow() const {
    return dynamic_cast<InfoWindow*>(mdi_->currentSubWindow());
}

std::vector<InfoWindow*> NotavoFrame::Windows() const {
    std::vector<InfoWindow*> windows;
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* info = dynamic_cast<InfoWindow*>(window)) windows.push_back(info);
    return windows;
}

std::uint16_t NotavoFrame::DocumentCreated() {
    // One more than the windows open, so numbers come round again.
    const auto number = static_cast<std::uint16_t>(openDocuments_ + 1);
    ++openDocuments_;
    for (const int command : kWindowCommands)
        menus_->SetCommandEnabled(command, true);
    return number;
}

void NotavoFrame::DocumentDestroyed(InfoWindow* window) {
    if (window == activeWindow_) {
        window->Deactivated();
        activeWindow_ = nullptr;
    }
    // The Item View's text no longer has a field to go back to.
    if (itemView_ != nullptr && itemView_->Source() != nullptr &&
        window->isAncestorOf(itemView_->Source()))
        itemView_->ForgetSource();
    openDocuments_ = std::max(0, openDocuments_ - 1);
    if (openDocuments_ == 0)
        for (const int command : kWindowCommands)
            menus_->SetCommandEnabled(command, false);
}

void NotavoFrame::OnSubWindowActivated(QMdiSubWindow* window) {
    if (window == nullptr) return; // the frame lost the focus; the current window stays current
    auto* info = dynamic_cast<InfoWindow*>(window);
    if (info == activeWindow_) return;
    if (activeWindow_ != nullptr) activeWindow_->Deactivated();
    activeWindow_ = info;
    if (info != nullptr) info->Activated();
}

void NotavoFrame::OpenItemView(ItemTextEdit* source) {
    if (itemView_ == nullptr) itemView_ = new ItemViewWindow(this);
    itemView_->ShowFor(source);
}

void NotavoFrame::CloseAll() {
    // Every window is asked, oldest first; one refusal closes none.
    const std::vector<InfoWindow*> windows = Windows();
    for (InfoWindow* window : windows)
        if (!window->CanClose()) return;
    for (InfoWindow* window : windows) {
        window->AgreeToClose(); // asked already: not again
        window->close();
    }
}

void NotavoFrame::closeEvent(QCloseEvent* event) {
    // Written before the windows are asked, so also when one of them refuses;
    // a settings file that cannot be written is skipped without a message.
    WritePlacement(settingsPath_,
                   static_cast<std::uint16_t>(PlacementCommand(toolbar_->GetOrientation())));
    for (InfoWindow* window : Windows()) {
        if (!window->CanClose()) {
            event->ignore();
            return;
        }
    }
    if (itemView_ != nullptr) itemView_->close();
    event->accept();
}

void NotavoFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void NotavoFrame::dropEvent(QDropEvent* event) {
    OpenDroppedFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

} // namespace brindle::notavo
