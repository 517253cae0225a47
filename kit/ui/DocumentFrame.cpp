/*
 * Runs a multi-document main window from the choices it is given. Menu commands and command events
 * meet in Dispatch, which offers them to the active document before the frame's own table, filled
 * once by SetUpCommands. Document windows report their opening and closing here, which keeps the
 * count behind the Window menu's enabled state, while the area's activation signal moves active_
 * from one document to the next. Resizing the client area or moving the toolbar runs LayOut again.
 */
#include "DocumentFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>

#include <algorithm>
#include <filesystem>

#include "kit/ui/DocumentArea.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/HelpWindow.h"
#include "kit/ui/PrivateMessage.h"

namespace brindle::ui {

DocumentFrame::DocumentFrame(SystemDialogs& dialogs, Choices choices)
    : dialogs_(dialogs), choices_(std::move(choices)) {
    setObjectName(choices_.objectName);
    setWindowTitle(choices_.caption);
    setGeometry(choices_.geometry);
    setAcceptDrops(true);

    // The client area is laid out by hand: the status line along the bottom,
    // the toolbar along its edge, the documents in what is left.
    client_ = new QWidget(this);
    // The client is a plain widget, so its resize events reach the frame through this filter;
    // eventFilter answers them with LayOut.
    client_->installEventFilter(this);
    mdi_ = new QMdiArea(client_);
    mdi_->setActivationOrder(QMdiArea::CreationOrder);
    if (choices_.statusText) statusLine_ = new ui::StatusLine(client_, choices_.statusText);
    toolbar_ =
        new ui::Toolbar(client_, this, choices_.toolbar, choices_.toolbarBitmaps, ToolbarTop);
    setCentralWidget(client_);

    menus_ = std::make_unique<CommandMenus>(menuBar(), choices_.menu,
                                            [this](int command) { Dispatch(command); });
    menus_->AddAccelerators(this, choices_.accelerators);
    // A command's state is set at menus_ and passed on from there, so the toolbar's button follows
    // the menu item. The toolbar has to exist before this listener can be called.
    menus_->AddListener(
        [this](int command, bool enabled) { toolbar_->EnableCommand(command, enabled); });
    SetUpCommands();
    connect(mdi_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) { OnSubWindowActivated(w); });
}

// The document area is a child widget, destroyed by the base class after this class's members are
// gone. An activation signal sent then would reach OnSubWindowActivated with active_ already
// destroyed, hence the disconnect here.
DocumentFrame::~DocumentFrame() {
    WinHelp(this, choices_.help.helpFile, HELP_QUIT);
    // The document windows go with the frame; they need nothing from it then.
    disconnect(mdi_, nullptr, this, nullptr);
    active_ = nullptr;
}

void DocumentFrame::SetUpCommands() {
    Commands().On(choices_.files.open, [this] { OpenWithDialog(); });
    Commands().On(choices_.files.exit, [this] { close(); });
    const Placements& places = choices_.placements;
    for (const int command : {places.top, places.right, places.left})
        Commands().On(command, [this, command] { SetPlacement(command); });
    Commands().On(choices_.help.contents,
                  [this] { WinHelp(this, choices_.help.helpFile, HELP_CONTENTS); });
    Commands().On(choices_.help.usingHelp, [this] { WinHelp(this, "WINHELP.HLP", HELP_CONTENTS); });
    Commands().On(choices_.help.about, [this] {
        dialogs_.About(this, "About " + choices_.caption,
                       choices_.caption + " " + QApplication::applicationVersion() + "\n" +
                           choices_.help.aboutText);
    });
    Commands().On(choices_.windows.arrangeIcons, [this] { ArrangeIcons(mdi_); });
    Commands().On(choices_.windows.tile, [this] { mdi_->tileSubWindows(); });
    Commands().On(choices_.windows.cascade, [this] { Cascade(); });
    Commands().On(choices_.windows.closeAll, [this] { CloseAll(); });
}

// Run tells whether the window took the command. A command both tables know therefore runs in the
// document alone, and one the document doesn't take, or any command while no document is current,
// falls to the frame.
void DocumentFrame::Dispatch(int command) {
    if (DocumentWindow* window = ActiveDocument();
        window != nullptr && window->Commands().Run(command))
        return;
    Commands().Run(command);
}

bool DocumentFrame::event(QEvent* event) {
    if (event->type() == CommandEvent::EventType()) {
        Dispatch(static_cast<CommandEvent*>(event)->Command());
        return true;
    }
    return QMainWindow::event(event);
}

bool DocumentFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) LayOut();
    return QMainWindow::eventFilter(watched, event);
}

void DocumentFrame::LayOut() {
    const int w = client_->width();
    int h = client_->height();
    if (statusLine_ != nullptr) {
        if (h <= 20) return; // too low: everything stays where it was
        h -= 20;
        mdi_->setGeometry(0, 0, w, h);
        // Its top border is the first of the 20 bottom rows; the side borders lie outside.
        statusLine_->setGeometry(-1, h, w + 2, h + 20);
    }
    // The message carries a pointer to `free`, and sendEvent returns after the child has handled
    // it, so a child that takes an edge can cut its strip off the rectangle before the documents'
    // area gets the rest.
    Rect free{0, 0, w, h};
    for (QObject* child : client_->children()) {
        PrivateMessage message(wm_ToolbarLayout, 1, &free);
        QApplication::sendEvent(child, &message);
    }
    mdi_->setGeometry(free.left, free.top, free.Width(), free.Height());
}

int DocumentFrame::PlacementCommand() const {
    switch (toolbar_->GetOrientation()) {
    case ToolbarLeft:
        return choices_.placements.left;
    case ToolbarRight:
        return choices_.placements.right;
    case ToolbarTop:
        break;
    }
    return choices_.placements.top;
}

// A command that is neither left nor right counts as top. The orientation must be set before
// LayOut, which places the toolbar by it, and CheckPlacement comes last because it reads the marks
// back from the toolbar.
void DocumentFrame::SetPlacement(int command) {
    const Placements& places = choices_.placements;
    const ToolbarOrientation wanted = command == places.left    ? ToolbarLeft
                                      : command == places.right ? ToolbarRight
                                                                : ToolbarTop;
    if (wanted == toolbar_->GetOrientation()) return;
    toolbar_->hide();
    toolbar_->SetOrientation(wanted);
    LayOut();
    toolbar_->show();
    CheckPlacement();
}

void DocumentFrame::CheckPlacement() {
    const Placements& places = choices_.placements;
    const int current = PlacementCommand();
    for (const int command : {places.top, places.right, places.left})
        menus_->SetChecked(command, command == current);
}

// The list is a copy, so callers may close windows while going through it: a closed window leaves
// the area, but delete-on-close defers its destruction to the event loop.
std::vector<DocumentWindow*> DocumentFrame::Documents() const {
    std::vector<DocumentWindow*> windows;
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* document = dynamic_cast<DocumentWindow*>(window)) windows.push_back(document);
    return windows;
}

DocumentWindow* DocumentFrame::ActiveDocument() const {
    return dynamic_cast<DocumentWindow*>(mdi_->currentSubWindow());
}

// With untitled documents 1, 2 and 4 open, SmallestFree gives 3 and OneMoreThanOpen gives 4. The
// count includes documents that have a file; in the search their number 0, if they report it,
// matches nothing, since it starts at 1.
std::uint16_t DocumentFrame::NextUntitledNumber() const {
    if (choices_.rules.untitled == UntitledRule::OneMoreThanOpen)
        return static_cast<std::uint16_t>(openDocuments_ + 1);
    // The smallest number no open document carries.
    const std::vector<DocumentWindow*> windows = Documents();
    std::uint16_t number = 1;
    while (std::any_of(windows.begin(), windows.end(),
                       [&](DocumentWindow* w) { return w->UntitledNumber() == number; }))
        ++number;
    return number;
}

void DocumentFrame::EnableWindowCommands(bool enabled) {
    for (const int command : {choices_.windows.cascade, choices_.windows.tile,
                              choices_.windows.arrangeIcons, choices_.windows.closeAll})
        menus_->SetCommandEnabled(command, enabled);
}

void DocumentFrame::DocumentOpened() {
    ++openDocuments_;
    EnableWindowCommands(true);
}

// Qt may already have activated another window, in which case OnSubWindowActivated has deactivated
// this one and active_ differs. For the last window it reports nullptr, which is ignored there, so
// the deactivation happens here. WindowClosed runs before the count drops and still sees this
// window counted.
void DocumentFrame::DocumentClosed(DocumentWindow* window) {
    if (window == active_) {
        window->Deactivated();
        active_ = nullptr;
    }
    WindowClosed(window);
    openDocuments_ = std::max(0, openDocuments_ - 1);
    if (openDocuments_ == 0) EnableWindowCommands(false);
}

void DocumentFrame::OnSubWindowActivated(QMdiSubWindow* window) {
    // The frame lost the focus: the current document stays current.
    if (window == nullptr) return;
    auto* document = dynamic_cast<DocumentWindow*>(window);
    if (document == active_) return;
    // The old document goes first: if both serve the same command, the new one's enabling has to
    // come after the old one's graying. A window that is no document leaves active_ null.
    if (active_ != nullptr) active_->Deactivated();
    active_ = document;
    if (document != nullptr) document->Activated();
}

void DocumentFrame::Cascade() {
    mdi_->cascadeSubWindows();
}

void DocumentFrame::OpenWithDialog() {
    FileRequest request;
    request.owner = this;
    request.fileName = choices_.files.openPreset;
    request.filter = fileFilter;
    request.filterIndex = filterIndex;
    request.mustExist = true;
    const auto choice = dialogs_.OpenFile(request);
    if (!choice) return;
    // Without keepFilterChoice the next dialog starts from the same filterIndex as this one; a
    // cancelled dialog changes nothing either way.
    if (choices_.files.keepFilterChoice) filterIndex = choice->filterIndex;
    OpenDocument(PathBytes(choice->path), PathBytes(choice->title));
}

void DocumentFrame::CloseAll() {
    const std::vector<DocumentWindow*> windows = Documents();
    if (choices_.rules.closeAll == CloseAllRule::KeepThoseThatRefuse) {
        // Each close() passes through the window's closeEvent, which asks CanClose itself.
        for (DocumentWindow* window : windows)
            window->close();
        return;
    }
    // Every window is asked, oldest first; one refusal closes none.
    for (DocumentWindow* window : windows)
        if (!window->CanClose()) return;
    // The mark is set in a second pass, after the last window has agreed. Had the third of three
    // refused, the first two would stay open unmarked and be asked again next time.
    for (DocumentWindow* window : windows) {
        window->AgreeToClose(); // asked already: not again
        window->close();
    }
}

// URLs that are not local files come back as an empty path and are skipped, the rest still being
// opened. For "/data/a.wab" the caption is the whole path or "a.wab", as the rule says.
void DocumentFrame::OpenDroppedFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        const std::string path = DroppedPathBytes(url);
        if (path.empty()) continue;
        OpenDocument(path, choices_.rules.dropped == DroppedCaption::FullPath
                               ? path
                               : std::filesystem::path(path).filename().string());
    }
    raise();
    activateWindow();
}

void DocumentFrame::closeEvent(QCloseEvent* event) {
    // Before the windows are asked, so also when one of them refuses.
    BeforeClosing();
    // The windows are asked but not closed, so DocumentClosed is not called from here and they
    // still exist when AfterClosingAgreed runs.
    for (DocumentWindow* window : Documents()) {
        if (!window->CanClose()) {
            event->ignore();
            return;
        }
    }
    AfterClosingAgreed();
    event->accept();
}

// Qt delivers no drop to a widget that did not accept the drag when it entered.
void DocumentFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DocumentFrame::dropEvent(QDropEvent* event) {
    OpenDroppedFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

} // namespace brindle::ui
