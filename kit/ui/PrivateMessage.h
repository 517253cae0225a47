#pragma once
// The private window messages of the window kit (0x0465-0x046B for the
// drag-and-drop list box, 0x0478 for the toolbar layout), sent synchronously
// as one small event carrying the message, its two parameters and a result.

#include <QEvent>

#include <cstdint>

namespace brindle::ui {

inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned wm_ToolbarLayout = WM_USER + 120; // 0x0478

// The drag-and-drop list box's messages. A pair travels in lParam as
// DndPair(low, high); rectangles as a pointer to a QRect in screen coordinates.
inline constexpr unsigned wm_DndMoveItem = WM_USER + 101; // 0x0465: pair (from, to)
inline constexpr unsigned wm_DndDrop = WM_USER + 102; // 0x0466: source list; pair (index, screen y)
inline constexpr unsigned wm_DndGetClipRect = WM_USER + 103;          // 0x0467
inline constexpr unsigned wm_DndSetClipRect = WM_USER + 104;          // 0x0468
inline constexpr unsigned wm_DndRemoveItem = WM_USER + 105;           // 0x0469: wParam index
inline constexpr unsigned wm_DndSetSelectAfterRemove = WM_USER + 106; // 0x046A: wParam flag
inline constexpr unsigned wm_DndQueryDragClip = WM_USER + 107;        // 0x046B: wParam index

class PrivateMessage : public QEvent {
public:
    PrivateMessage(unsigned number, std::uintptr_t first, void* second)
        : QEvent(EventType()), message(number), wParam(first), lParam(second) {}
    static QEvent::Type EventType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    unsigned message;
    std::uintptr_t wParam;
    void* lParam;
    std::intptr_t result = 0;
};

} // namespace brindle::ui
