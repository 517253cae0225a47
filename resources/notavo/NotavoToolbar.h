#pragma once
// Notavo's "ToolBarData": About | Open Save | Cut Copy Paste | Cascade Tile,
// the bar both programs carry, with Notavo's own command numbers.

#include <vector>

#include "notavo/commands/NotavoCommands.h"
#include "resources/toolbar/ToolbarBitmapNumbers.h"

namespace brindle::resources {

inline const std::vector<ToolbarEntry>& NotavoToolbar() {
    using namespace notavo;
    static const std::vector<ToolbarEntry> entries = {{BitmapAbout, CmAbout},
                                                      ToolbarGap,
                                                      {BitmapOpen, CmOpen},
                                                      {BitmapSave, CmSave},
                                                      ToolbarGap,
                                                      {BitmapCut, CmEditCut},
                                                      {BitmapCopy, CmEditCopy},
                                                      {BitmapPaste, CmEditPaste},
                                                      ToolbarGap,
                                                      {BitmapCascade, CmCascade},
                                                      {BitmapTile, CmTile}};
    return entries;
}

} // namespace brindle::resources
