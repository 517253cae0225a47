#pragma once
// Notavo's "ToolBarData": the bar both programs carry, with Notavo's commands.

#include <vector>

#include "notavo/commands/NotavoCommands.h"
#include "resources/toolbar/ToolbarBitmapNumbers.h"

namespace brindle::resources {

inline std::vector<ToolbarEntry> NotavoToolbar() {
    using namespace notavo;
    return StandardToolbar(
        {CmAbout, CmOpen, CmSave, CmEditCut, CmEditCopy, CmEditPaste, CmCascade, CmTile});
}

} // namespace brindle::resources
