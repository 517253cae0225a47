#include "ContavoResources.h"

namespace brindle::contavo {

namespace {

MenuTable Letters(char first, char last, int firstCommand) {
    MenuTable items;
    for (char c = first; c <= last; ++c)
        items.push_back({std::string("&") + c, firstCommand + (c - first), 0, {}});
    return items;
}

} // namespace

MenuTable Menu100() {
    return {
        {"&File", 0, 0, {
            {"&New address book", 24331, 0, {}},
            {"&Open address book...", 24332, 0, {}},
            {"&Save address book", 24333, MenuGrayed, {}},
            {"Save address book &as...", 24334, MenuGrayed, {}},
            Separator(),
            {"&Print labels...", 105, MenuGrayed, {}},
            {"Print &Mail Merge...", 202, MenuGrayed, {}},
            {"Label se&tup...", 106, 0, {}},
            {"P&rinter setup...", 107, 0, {}},
            Separator(),
            {"&Import...", 108, 0, {}},
            {"&Export...", 109, MenuGrayed, {}},
            Separator(),
            {"E&xit", 110, 0, {}},
        }},
        {"&Edit", 0, 0, {
            {"&Cut\tShift+Del", 24320, MenuGrayed, {}},
            {"&Copy\tShift+Ins", 24321, MenuGrayed, {}},
            {"&Paste\tCtrl+Ins", 24322, MenuGrayed, {}},
            Separator(),
            {"Special List Cut", 111, MenuGrayed, {}},
            {"Special List Copy", 112, MenuGrayed, {}},
            {"Special List Paste", 113, MenuGrayed, {}},
        }},
        {"&Show", 0, 0, {
            {"All Items", 170, 0, {}},
            {"Numbers, symbols", 197, 0, {}},
            {"&A-M", 0, 0, Letters('A', 'M', 171)},
            {"&N-Z", 0, 0, Letters('N', 'Z', 184)},
        }},
        {"Form &Letters", 0, 0, {
            {"&New form letter", 160, 0, {}},
            {"&Open form letter...", 161, 0, {}},
            Separator(),
            {"&Save form letter", 199, MenuGrayed, {}},
            {"Save form letter&as...", 200, MenuGrayed, {}},
            Separator(),
            {"&Find...", 24326, MenuGrayed, {}},
            {"&Replace...", 24327, MenuGrayed, {}},
            {"&Next", 24328, MenuGrayed, {}},
            Separator(),
            {"Print Letter...", 201, MenuGrayed, {}},
            Separator(),
            {"Set Form Letter Printer &Font...", 116, 0, {}},
        }},
        {"&Options", 0, 0, {
            {"Select Window Font...", 205, 0, {}},
            Separator(),
            {"&Horizontal Toolbar", 152, 0, {}},
            {"&Right Vertical Toolbar", 153, 0, {}},
            {"&Left Vertical Toolbar", 154, 0, {}},
        }},
        {"&Window", 0, 0, {
            {"&Cascade\tShift+F5", 24337, MenuGrayed, {}},
            {"&Tile\tShift+F4", 24336, MenuGrayed, {}},
            {"Arrange &Icons", 24335, MenuGrayed, {}},
            {"Close &all", 24338, MenuGrayed, {}},
        }},
        {"&Help", 0, 0, {
            {"&Contents", 401, 0, {}},
            {"&Using help", 400, 0, {}},
            Separator(),
            {"&About Brindle...", 301, 0, {}},
        }},
    };
}

AcceleratorTable Accelerators100() {
    return {
        {"Shift+F4", 24336}, {"F1", 401},          {"Shift+F5", 24337},
        {"Shift+Del", 24320}, {"Ins", 24321},      {"Shift+Ins", 24322},
        {"Del", 24323},       {"Ctrl+Del", 24324}, {"Alt+Backspace", 24325},
    };
}

QString StringResource(int id) {
    switch (id) {
    case 1:
        return "Contavo Files(*.WAB)|*.wab|All Files(*.*)|*.*|";
    default:
        return {};
    }
}

} // namespace brindle::contavo

// The help pages are compiled into this library; a program using it calls
// this once so that the linker keeps them.
void InitContavoResources() { Q_INIT_RESOURCE(resources); }
