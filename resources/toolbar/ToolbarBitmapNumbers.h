#pragma once
// The numbers of the toolbar's button bitmaps, which the programs' toolbar
// definitions name.

#include <cstdint>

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

} // namespace brindle::resources
