#pragma once
// Contavo's "ToolBarData": the bar both programs carry, with Contavo's commands.

#include <vector>

#include "contavo/commands/ContavoCommands.h"
#include "resources/toolbar/ToolbarBitmapNumbers.h"

namespace brindle::resources {

inline std::vector<ToolbarEntry> ContavoToolbar() {
    using namespace contavo;
    return StandardToolbar(
        {CmAbout, CmOpenBook, CmSaveBook, CmEditCut, CmEditCopy, CmEditPaste, CmCascade, CmTile});
}

} // namespace brindle::resources
