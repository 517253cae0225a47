#pragma once
// Where a toolbar stands in its frame. The values are those of the placement
// flags the toolbar keeps; a vertical bar is one with the left or right flag.

namespace brindle {

enum ToolbarOrientation : int { ToolbarTop = 1, ToolbarLeft = 2, ToolbarRight = 4 };

inline bool IsVertical(ToolbarOrientation orientation) {
    return (orientation & (ToolbarLeft | ToolbarRight)) != 0;
}

} // namespace brindle
