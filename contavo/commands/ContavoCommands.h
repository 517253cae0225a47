#pragma once
// Contavo's command numbers: the menus, the accelerators, the toolbar, the
// settings file (the toolbar placement is kept as its command) and the
// windows' command tables all name them from here.

namespace brindle::contavo {

enum Command : int {
    // File
    CmLabelPrint = 105,
    CmLabelSetup = 106,
    CmPrinterSetup = 107,
    CmImport = 108,
    CmExport = 109,
    CmImportContacts = 117,
    CmExportContacts = 118,
    CmExit = 110,
    CmMailMerge = 202,
    CmNewBook = 24331,
    CmOpenBook = 24332,
    CmSaveBook = 24333,
    CmSaveBookAs = 24334,
    // Edit
    CmEditCut = 24320,
    CmEditCopy = 24321,
    CmEditPaste = 24322,
    CmEditDelete = 24323,
    CmEditClear = 24324,
    CmEditUndo = 24325,
    CmSpecialCut = 111,
    CmSpecialCopy = 112,
    CmSpecialPaste = 113,
    // Show: all, one initial letter each (A to Z in order), or numbers and symbols
    CmShowAll = 170,
    CmShowA = 171,
    CmShowZ = 196,
    CmShowNumbers = 197,
    // Form letters
    CmNewLetter = 160,
    CmOpenLetter = 161,
    CmSaveLetter = 199,
    CmSaveLetterAs = 200,
    CmPrintLetter = 201,
    CmPreviewLetter = 203,
    CmLetterFont = 116,
    CmEditFind = 24326,
    CmEditReplace = 24327,
    CmEditFindNext = 24328,
    // Options: the window font and the three toolbar placements
    CmWindowFont = 205,
    CmHorizontal = 152,
    CmRightVertical = 153,
    CmLeftVertical = 154,
    // Window
    CmArrangeIcons = 24335,
    CmTile = 24336,
    CmCascade = 24337,
    CmCloseAll = 24338,
    // Help
    CmAbout = 301,
    CmUsingHelp = 400,
    CmHelpContents = 401,
};

} // namespace brindle::contavo
