#pragma once
// Contavo's main menu and accelerator table (both resource 100) and its
// string table.

#include <QString>

#include <vector>

#include "kit/uimodel/MenuTable.h"

namespace brindle::contavo {

MenuTable MainMenu();
AcceleratorTable MainAccelerators();
enum StringId : int {
    StrBookFileFilter = 1,   // the address book file dialogs' filter, "Description|pattern|..."
    StrLetterFileFilter = 2, // the form letter file dialogs' filter
};

// The string of that number; empty when there is none.
QString StringResource(int id);

} // namespace brindle::contavo

void InitContavoResources();
