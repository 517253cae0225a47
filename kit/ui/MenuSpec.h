#pragma once
// Declarative menus and accelerator tables, as the resources describe them.

#include <string>
#include <vector>

namespace brindle::ui {

enum MenuFlag : unsigned {
    MenuGrayed = 1,    // starts grayed
    MenuChecked = 2,   // starts checked
    MenuSeparator = 4, // a separator line (text and command unused)
};

struct MenuSpec {
    std::string text; // with its & mnemonic; "\t" before the shortcut text
    int command = 0;  // 0 for a popup
    unsigned flags = 0;
    std::vector<MenuSpec> items; // a popup's items
};

struct AcceleratorSpec {
    std::string keys; // as Qt writes key sequences: "Shift+F4", "Ctrl+Del"
    int command;
};

inline MenuSpec Separator() { return {"", 0, MenuSeparator, {}}; }

} // namespace brindle::ui
