#pragma once
// Notavo's command numbers, its main menu and accelerator table (both
// resource 100) and its string table. Menus, accelerators, the toolbar, the
// settings file (which keeps the toolbar placement as its command) and the
// windows' command tables all name the commands from here.

#include <QString>

#include "kit/uimodel/MenuTable.h"

namespace brindle::notavo {

enum Command : int {
    // File
    CmNew = 24339,
    CmOpen = 24332,
    CmSave = 24333,
    CmSaveAs = 24334,
    CmExit = 101,
    // Search
    CmSearchText = 122,
    CmSearchDate = 121,
    // Options: the window font and the three toolbar placements
    CmWindowFont = 123,
    CmHorizontal = 126,
    CmRightVertical = 125,
    CmLeftVertical = 124,
    // Window
    CmCascade = 24337,
    CmTile = 24336,
    CmArrangeIcons = 24335,
    CmCloseAll = 24338,
    // Help
    CmHelpContents = 400,
    CmUsingHelp = 401,
    CmAbout = 301,
    // Toolbar only: the focused field of the active window
    CmEditCut = 24320,
    CmEditCopy = 24321,
    CmEditPaste = 24322,
};

MenuTable MainMenu();
AcceleratorTable MainAccelerators();

enum StringId : int {
    StrDatabaseFileFilter = 1, // the database file dialogs' filter, "Description|pattern|..."
};

// The string of that number; empty when there is none.
QString StringResource(int id);

} // namespace brindle::notavo

void InitNotavoResources();
