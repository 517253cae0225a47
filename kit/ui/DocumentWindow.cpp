/*
 * Guards a document window's closing: unless it agreed beforehand, CanClose decides.
 */
#include "DocumentWindow.h"

#include <QCloseEvent>

#include "kit/ui/DocumentFrame.h"

namespace brindle::ui {

DocumentWindow::DocumentWindow(DocumentFrame& frame) : documentFrame_(frame) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (!agreedToClose_ && !CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // The frame is told after Qt accepts the close, so a refused one stays counted.
    if (event->isAccepted()) documentFrame_.DocumentClosed(this);
}

} // namespace brindle::ui
