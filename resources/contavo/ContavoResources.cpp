/*
 * Holds Contavo's menu, keyboard and string tables as plain data built anew on each call. Menu
 * entries and keys refer to actions by the same command numbers, so a key and a menu entry with
 * one number ask for the same thing. The functions share no state and can be called in any order;
 * only the help pages need a call of their own, InitContavoResources.
 */
#include "ContavoResources.h"

#include "contavo/commands/ContavoCommands.h"

namespace brindle::contavo {

namespace {

// Makes one entry per letter, both ends included, each with its letter as mnemonic. The command is
// the first one plus the letter's distance from `first`, so the commands of a range must be
// numbered without gaps in alphabetical order.
MenuTable Letters(char first, char last, int firstCommand) {
    MenuTable items;
    for (char c = first; c <= last; ++c)
        items.push_back({std::string("&") + c, firstCommand + (c - first), 0, {}});
    return items;
}

} // namespace

MenuTable MainMenu() {
    // A popup has command 0 and its entries in the last member, while an entry that gives a
    // command leaves that member empty. The letters are split over two popups but form one run of
    // commands: N-Z starts at CmShowA + 13, so P, two further on, gives CmShowA + 15.
    return {
        {"&File",
         0,
         0,
         {
             {"&New address book", CmNewBook, 0, {}},
             {"&Open address book...", CmOpenBook, 0, {}},
             {"&Save address book", CmSaveBook, MenuGrayed, {}},
             {"Save address book &as...", CmSaveBookAs, MenuGrayed, {}},
             Separator(),
             {"&Print labels...", CmLabelPrint, MenuGrayed, {}},
             {"Print &Mail Merge...", CmMailMerge, MenuGrayed, {}},
             {"Label se&tup...", CmLabelSetup, 0, {}},
             {"P&rinter setup...", CmPrinterSetup, 0, {}},
             Separator(),
             {"&Import...", CmImport, 0, {}},
             {"&Export...", CmExport, MenuGrayed, {}},
             {"Import &Contacts...", CmImportContacts, 0, {}},
             {"Export C&ontacts...", CmExportContacts, MenuGrayed, {}},
             Separator(),
             {"E&xit", CmExit, 0, {}},
         }},
        {"&Edit",
         0,
         0,
         {
             {"&Cut\tShift+Del", CmEditCut, MenuGrayed, {}},
             {"&Copy\tShift+Ins", CmEditCopy, MenuGrayed, {}},
             {"&Paste\tCtrl+Ins", CmEditPaste, MenuGrayed, {}},
             Separator(),
             {"Special List Cut", CmSpecialCut, MenuGrayed, {}},
             {"Special List Copy", CmSpecialCopy, MenuGrayed, {}},
             {"Special List Paste", CmSpecialPaste, MenuGrayed, {}},
         }},
        {"&Show",
         0,
         0,
         {
             {"All Items", CmShowAll, 0, {}},
             {"Numbers, symbols", CmShowNumbers, 0, {}},
             {"&A-M", 0, 0, Letters('A', 'M', CmShowA)},
             {"&N-Z", 0, 0, Letters('N', 'Z', CmShowA + ('N' - 'A'))},
         }},
        {"Form &Letters",
         0,
         0,
         {
             {"&New form letter", CmNewLetter, 0, {}},
             {"&Open form letter...", CmOpenLetter, 0, {}},
             Separator(),
             {"&Save form letter", CmSaveLetter, MenuGrayed, {}},
             {"Save form letter&as...", CmSaveLetterAs, MenuGrayed, {}},
             Separator(),
             {"&Find...", CmEditFind, MenuGrayed, {}},
             {"&Replace...", CmEditReplace, MenuGrayed, {}},
             {"&Next", CmEditFindNext, MenuGrayed, {}},
             Separator(),
             {"Print Letter...", CmPrintLetter, MenuGrayed, {}},
             {"Print Preview", CmPreviewLetter, MenuGrayed, {}},
             Separator(),
             {"Set Form Letter Printer &Font...", CmLetterFont, 0, {}},
         }},
        {"&Options",
         0,
         0,
         {
             {"Select Window Font...", CmWindowFont, 0, {}},
             Separator(),
             {"&Horizontal Toolbar", CmHorizontal, 0, {}},
             {"&Right Vertical Toolbar", CmRightVertical, 0, {}},
             {"&Left Vertical Toolbar", CmLeftVertical, 0, {}},
         }},
        {"&Window",
         0,
         0,
         {
             {"&Cascade\tShift+F5", CmCascade, MenuGrayed, {}},
             {"&Tile\tShift+F4", CmTile, MenuGrayed, {}},
             {"Arrange &Icons", CmArrangeIcons, MenuGrayed, {}},
             {"Close &all", CmCloseAll, MenuGrayed, {}},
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

// Del, Ctrl+Del and Alt+Backspace give commands that no entry of MainMenu carries, so these keys
// are the only way to them in the two tables.
AcceleratorTable MainAccelerators() {
    return {
        {"Shift+F4", CmTile},     {"F1", CmHelpContents},    {"Shift+F5", CmCascade},
        {"Shift+Del", CmEditCut}, {"Ins", CmEditCopy},       {"Shift+Ins", CmEditPaste},
        {"Del", CmEditDelete},    {"Ctrl+Del", CmEditClear}, {"Alt+Backspace", CmEditUndo},
    };
}

QString StringResource(int id) {
    // Each filter is a run of description and pattern pairs, with a bar after every part, the last
    // included. Qt's file dialogs separate filters with ";;" instead, so the text has to be
    // converted before it is handed to one.
    switch (id) {
    case StrBookFileFilter:
        return "Contavo Files(*.WAB)|*.wab|All Files(*.*)|*.*|";
    case StrLetterFileFilter:
        return "Text Files[*.TXT]|*.txt|All Files[*.*]|*.*|";
    default:
        return {};
    }
}

} // namespace brindle::contavo

// The help pages are compiled into this library; a program using it calls
// this once so that the linker keeps them.
void InitContavoResources() {
    // The macro declares a function of the global namespace, so it must stay outside
    // brindle::contavo or the link fails.
    Q_INIT_RESOURCE(resources);
}
