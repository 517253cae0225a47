/*
 * Decodes a toolbar definition, lays the items out in a row or column, and fits the finished bar
 * into the frame. The functions are pure arithmetic without shared state. LayoutToolbarItems
 * leaves the direction to Advance, and PlaceToolbar works only from rectangles its caller
 * supplies.
 */
#include "ToolbarLayout.h"

#include <algorithm>

namespace brindle {

std::optional<std::vector<ToolbarEntry>> ParseToolbarDefinition(std::string_view bytes) {
    const auto word = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    if (bytes.size() < 2) return std::nullopt;
    const std::size_t count = word(0);
    // This check keeps the reads below in bounds: the last byte read is at 4 * count + 1.
    if (bytes.size() < 2 + 4 * count) return std::nullopt;
    std::vector<ToolbarEntry> entries;
    for (std::size_t k = 0; k < count; ++k)
        entries.push_back({word(2 + 4 * k), word(4 + 4 * k)});
    return entries;
}

void Advance(ToolbarOrientation orientation, ItemPlace& position, const ItemSize& item, int& width,
             int& height) {
    if (IsVertical(orientation)) {
        position.y += item.height;
        width = std::max(width, item.width);
    } else {
        position.x += item.width;
        height = std::max(height, item.height);
    }
}

ToolbarItemsLayout LayoutToolbarItems(ToolbarOrientation orientation,
                                      const std::vector<ItemSize>& sizes) {
    ToolbarItemsLayout layout;
    int width = 5, height = 5;
    ItemPlace position{2, 2};
    for (const ItemSize& size : sizes) {
        // The place is stored before advancing. Two 20 by 18 items in a horizontal bar lie at (2,
        // 2) and (22, 2), giving a size of 13 by 26.
        layout.places.push_back(position);
        Advance(orientation, position, size, width, height);
    }
    layout.width = width + 8;
    layout.height = height + 8;
    return layout;
}

ToolbarPlacement PlaceToolbar(ToolbarOrientation orientation, const Rect& window, const Rect& free,
                              bool place) {
    ToolbarPlacement result;
    result.free = free;
    Rect& r = result.free;
    if (!IsVertical(orientation)) {
        if (place && window.right != r.right)
            result.moveTo = Rect{-1, -1, -1 + (r.right - window.left + 1), -1 + window.Height()};
        // The maximum keeps a bar that ends above the free area from enlarging it.
        r.top = std::max(r.top, window.bottom);
        return result;
    }
    const int thickness = window.Width();
    const int x0 = orientation == ToolbarLeft ? r.left : r.right - thickness + 2;
    // The outer edge lies one pixel outside the free area. With a thickness of 30 and a free area
    // from 0 to 640, a left bar spans -1 to 29 and a right bar 611 to 641.
    const Rect n{x0 - 1, r.top - 1, x0 - 1 + thickness, r.bottom};
    if (place && window.bottom != r.bottom)
        result.moveTo = Rect{n.left, n.top, n.right, n.top + (n.bottom - n.top + 1)};
    if (orientation == ToolbarLeft) {
        r.left = std::max(r.left, n.right);
    } else {
        r.right = std::min(r.right, n.left);
    }
    return result;
}

} // namespace brindle
