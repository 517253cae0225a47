#pragma once
// Notavo's command numbers: the menus, the accelerators, the toolbar, the
// settings file (the toolbar placement is kept as its command) and the
// windows' command tables all name them from here.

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

} // namespace brindle::notavo
