#pragma once
// Notavo's main menu and accelerator table (both resource 100) and its
// string table.

#include <QString>

#include "kit/uimodel/MenuTable.h"
#include "notavo/commands/NotavoCommands.h"

namespace brindle::notavo {

MenuTable MainMenu();
AcceleratorTable MainAccelerators();

enum StringId : int {
    StrDatabaseFileFilter = 1, // the database file dialogs' filter, "Description|pattern|..."
};

// The string of that number; empty when there is none.
QString StringResource(int id);

} // namespace brindle::notavo

void InitNotavoResources();
