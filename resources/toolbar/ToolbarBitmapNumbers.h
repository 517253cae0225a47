#pragma once
// The numbers of the toolbar's button bitmaps, and the bar the programs'
// toolbar definitions make of them.

#include <cstdint>
#include <vector>

#include "kit/uimodel/ToolbarLayout.h"

namespace brindle::resources {

// The numbers of the button bitmaps.
enum ToolbarBitmapNumber : std::uint16_t {
    BitmapAbout = 501,
    BitmapOpen = 502,
    BitmapSave = 503,
    BitmapCut = 504,
    BitmapCopy = 505,
    BitmapPaste = 506,
    BitmapTile = 510,
    BitmapCascade = 511,
};

// An 8-pixel gap between groups of buttons.
inline constexpr ToolbarEntry ToolbarGap{0, 8};

// The bar both programs carry, About | Open Save | Cut Copy Paste | Cascade
// Tile, each button sending the program's own command.
struct ToolbarCommands {
    std::uint16_t about, open, save, cut, copy, paste, cascade, tile;
};
inline std::vector<ToolbarEntry> StandardToolbar(const ToolbarCommands& c) {
    return {{BitmapAbout, c.about},
            ToolbarGap,
            {BitmapOpen, c.open},
            {BitmapSave, c.save},
            ToolbarGap,
            {BitmapCut, c.cut},
            {BitmapCopy, c.copy},
            {BitmapPaste, c.paste},
            ToolbarGap,
            {BitmapCascade, c.cascade},
            {BitmapTile, c.tile}};
}

} // namespace brindle::resources
