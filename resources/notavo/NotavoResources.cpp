/*
 * Builds a program's menu bar, key table and numbered strings as plain data; nothing here carries
 * out a command. The menu and the key table are separate lists joined only by the Cm identifiers,
 * so an item and its key lead to the same command. The compiled-in help pages are registered by a
 * separate call.
 */
#include "NotavoResources.h"

namespace brindle::notavo {

// A top-level entry has command 0 and holds its items in the nested list. The key named after a
// tab is only text: the binding is in MainAccelerators, so change both together.
MenuTable MainMenu() {
    return {
        {"&File",
         0,
         0,
         {
             {"&New", CmNew, 0, {}},
             {"&Open...", CmOpen, 0, {}},
             {"&Save", CmSave, MenuGrayed, {}},
             {"Save &as...", CmSaveAs, MenuGrayed, {}},
             Separator(),
             {"E&xit", CmExit, 0, {}},
         }},
        {"&Search",
         0,
         0,
         {
             {"Search &All Items By Text...\tF9", CmSearchText, MenuGrayed, {}},
             {"Search All Items By &Date Entered...\tF10", CmSearchDate, MenuGrayed, {}},
         }},
        {"&Options",
         0,
         0,
         {
             {"Select Window &Font...", CmWindowFont, 0, {}},
             Separator(),
             {"&Horizontal Toolbar", CmHorizontal, 0, {}},
             {"&Right Vertical Toolbar", CmRightVertical, 0, {}},
             {"&Left Vertical Toolbar", CmLeftVertical, 0, {}},
         }},
        {"&Window",
         0,
         0,
         {
             {"&Cascade\tShift+F5", CmCascade, 0, {}},
             {"&Tile\tShift+F4", CmTile, 0, {}},
             {"Arrange &Icons", CmArrangeIcons, 0, {}},
             {"C&lose All", CmCloseAll, 0, {}},
         }},
        {"&Help",
         0,
         0,
         {
             {"&Contents", CmHelpContents, 0, {}},
             {"&Using help", CmUsingHelp, 0, {}},
             Separator(),
             {"&About Brindle...", CmAbout, 0, {}},
         }},
    };
}

// F3, Alt+X and F1 are bound here although no menu text names them.
AcceleratorTable MainAccelerators() {
    // Alt+X stands for both letter cases: a shortcut ignores the case of its letter.
    return {
        {"F3", CmNew},   {"Alt+X", CmExit},       {"F9", CmSearchText}, {"F10", CmSearchDate},
        {"F1", CmAbout}, {"Shift+F5", CmCascade}, {"Shift+F4", CmTile},
    };
}

// In the filter each description and each pattern ends with '|', the last one too.
QString StringResource(int id) {
    switch (id) {
    case StrDatabaseFileFilter:
        return "Notavo Files(*.DAB)|*.dab|All Files(*.*)|*.*|";
    default:
        return {};
    }
}

} // namespace brindle::notavo

// The help pages are compiled into this library; a program using it calls
// this once so that the linker keeps them.
void InitNotavoResources() {
    // The macro declares a function at the point of use, so it has to stand outside any namespace.
    Q_INIT_RESOURCE(resources);
}
