#pragma once
// The toolbar's definition resource and the arithmetic of its layout: where
// its items lie, how thick it is, and where it sits in the frame.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/uimodel/ToolbarOrientation.h"

namespace brindle {

struct ToolbarEntry {
    std::uint16_t bitmap;  // 0: a separator
    std::uint16_t command; // for a separator: its size in pixels
};

// A count, then that many pairs (bitmap, command), 16-bit little-endian;
// anything after them is ignored. A definition cut short gives nothing.
std::optional<std::vector<ToolbarEntry>> ParseToolbarDefinition(std::string_view bytes);

struct ItemSize {
    int width;
    int height;
};
struct ItemPlace {
    int x;
    int y;
};

// Moves the running layout position past an item and widens the bar's
// thickness (the window's size attributes) to hold it.
void Advance(ToolbarOrientation orientation, ItemPlace& position, const ItemSize& item, int& width,
             int& height);

// Items laid out from (2, 2) along the bar; the window's outer size is the
// largest extent across the bar (at least 5) plus 8 in that direction, and
// 5 + 8 along it (the frame stretches the bar along its edge).
struct ToolbarItemsLayout {
    std::vector<ItemPlace> places;
    int width = 13;
    int height = 13;
};
ToolbarItemsLayout LayoutToolbarItems(ToolbarOrientation orientation,
                                      const std::vector<ItemSize>& sizes);

// A rectangle with exclusive right and bottom edges.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The layout request: `window` is the toolbar's outer rectangle and `free`
// the area still free, both in the frame's client coordinates. Gives the new
// window rectangle when the bar must move (place flag set) and shrinks `free`
// by the band the bar covers.
struct ToolbarPlacement {
    std::optional<Rect> moveTo;
    Rect free;
};
ToolbarPlacement PlaceToolbar(ToolbarOrientation orientation, const Rect& window, const Rect& free,
                              bool place);

} // namespace brindle
