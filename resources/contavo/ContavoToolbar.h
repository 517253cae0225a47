#pragma once
// Contavo's "ToolBarData": About | Open Save | Cut Copy Paste | Cascade Tile,
// the bar both programs carry, with Contavo's own command numbers.

#include <vector>

#include "contavo/commands/ContavoCommands.h"
#include "resources/toolbar/ToolbarBitmapNumbers.h"

namespace brindle::resources {

inline const std::vector<ToolbarEntry>& ContavoToolbar() {
    using namespace contavo;
    static const std::vector<ToolbarEntry> entries = {{BitmapAbout, CmAbout},
                                                      ToolbarGap,
                                                      {BitmapOpen, CmOpenBook},
                                                      {BitmapSave, CmSaveBook},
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
