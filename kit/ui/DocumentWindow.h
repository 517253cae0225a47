#pragma once
// One open document in a frame's documents' area. The frame hands the
// active window each command first, tells it when it becomes the active
// one and when it stops being so, and asks it before it closes.

#include <QMdiSubWindow>

#include <cstdint>

#include "kit/ui/Commands.h"

namespace brindle::ui {

class DocumentFrame;

class DocumentWindow : public QMdiSubWindow, public CommandTarget {
public:
    explicit DocumentWindow(DocumentFrame& frame);

    // The window became the active one, or stopped being so: it enables or
    // grays the commands it serves.
    virtual void Activated() = 0;
    virtual void Deactivated() = 0;
    // Whether the window may close; asks to save a changed document.
    virtual bool CanClose() = 0;
    // The window has agreed to close; closing it asks nothing more.
    void AgreeToClose() { agreedToClose_ = true; }
    // The number the caption of an untitled document shows; 0 for a kind
    // of document that takes none.
    virtual std::uint16_t UntitledNumber() const { return 0; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DocumentFrame& documentFrame_;
    bool agreedToClose_ = false;
};

} // namespace brindle::ui
