#pragma once
// The private window messages of the window kit (0x0465-0x046B for the
// drag-and-drop list box, 0x0478 for the toolbar layout), sent synchronously
// as one small event carrying the message, its two parameters and a result.

#include <QEvent>

#include <cstdint>

namespace brindle::ui {

inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned wm_ToolbarLayout = WM_USER + 120; // 0x0478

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
