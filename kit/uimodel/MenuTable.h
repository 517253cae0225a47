#pragma once
// Menus and accelerator tables as plain data: the resources list them, the
// window kit builds the menu bar and the shortcuts from them.

#include <string>
#include <vector>

namespace brindle {

enum MenuFlag : unsigned {
    MenuGrayed = 1,    // starts grayed
    MenuChecked = 2,   // starts checked
    MenuSeparator = 4, // a separator line (text and command unused)
};

struct MenuItem {
    std::string text; // with its & mnemonic; "\t" before the shortcut text
    int command = 0;  // 0 for a popup
    unsigned flags = 0;
    std::vector<MenuItem> items; // a popup's items
};

// A menu bar's popups, or a popup's items, in order.
using MenuTable = std::vector<MenuItem>;

struct Accelerator {
    std::string keys; // as Qt writes key sequences: "Shift+F4", "Ctrl+Del"
    int command;
};

using AcceleratorTable = std::vector<Accelerator>;

inline MenuItem Separator() {
    return {"", 0, MenuSeparator, {}};
}

} // namespace brindle
