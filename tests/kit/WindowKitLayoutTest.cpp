/*
 * Checks the arithmetic behind toolbars and the status bar without opening a window. Toolbar items
 * are first laid out in a row or column, then the finished bar is placed in the frame's free area,
 * which shrinks by what the bar covers. Status texts are compared character by character, padding
 * included.
 */
#include <gtest/gtest.h>

#include "kit/uimodel/StatusTexts.h"
#include "kit/uimodel/ToolbarLayout.h"

namespace brindle {
namespace {

// The entries 8 wide are the gaps between groups of buttons.
const std::vector<ItemSize> kShipped = {{24, 24}, {8, 8},   {24, 24}, {24, 24}, {8, 8},  {24, 24},
                                        {24, 24}, {24, 24}, {8, 8},   {24, 24}, {24, 24}};

TEST(ToolbarLayout, ItemsAndThickness) {
    const ToolbarItemsLayout top = LayoutToolbarItems(ToolbarTop, kShipped);
    std::vector<int> xs;
    for (const ItemPlace& p : top.places) {
        xs.push_back(p.x);
        EXPECT_EQ(p.y, 2);
    }
    // Items start at 2 and each adds its width: 2 + 24 = 26, then a gap of 8 gives 34.
    EXPECT_EQ(xs, (std::vector<int>{2, 26, 34, 58, 82, 90, 114, 138, 162, 170, 194}));
    EXPECT_EQ(top.height, 32);
    // Along the bar the size does not follow the items; it is stretched when placed.
    EXPECT_EQ(top.width, 13);
    const ToolbarItemsLayout left = LayoutToolbarItems(ToolbarLeft, kShipped);
    EXPECT_EQ(left.places[3].y, 58);
    EXPECT_EQ(left.places[3].x, 2);
    EXPECT_EQ(left.width, 32);
    EXPECT_EQ(LayoutToolbarItems(ToolbarTop, {}).height, 13); // an empty bar

    // A count of 2, then a bitmap and command word for each entry: 0x01F5 is 501 and 0x012D is
    // 301. The bytes after the last entry are ignored, but 7 bytes end inside the second entry and
    // give nothing.
    const std::string bytes("\x02\x00\xF5\x01\x2D\x01\x00\x00\x08\x00junk", 14);
    const auto entries = ParseToolbarDefinition(bytes);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at(0).bitmap, 501);
    EXPECT_EQ(entries->at(0).command, 301);
    EXPECT_EQ(entries->at(1).command, 8);
    EXPECT_FALSE(ParseToolbarDefinition(bytes.substr(0, 7)));
}

TEST(ToolbarLayout, PlacementInTheFrame) {
    const Rect free{0, 0, 600, 380};
    // Horizontal: stretched along the top, the documents start at row 31.
    const ToolbarPlacement top = PlaceToolbar(ToolbarTop, Rect{-1, -1, 12, 31}, free, true);
    ASSERT_TRUE(top.moveTo);
    // The bar reaches one pixel past the free area at the left, top and right, so those edges fall
    // outside it.
    EXPECT_EQ(*top.moveTo, (Rect{-1, -1, 601, 31}));
    EXPECT_EQ(top.free, (Rect{0, 31, 600, 380}));
    EXPECT_FALSE(PlaceToolbar(ToolbarTop, Rect{-1, -1, 600, 31}, free, true).moveTo);

    // Left: columns 0-30.
    const ToolbarPlacement left = PlaceToolbar(ToolbarLeft, Rect{-1, -1, 31, 12}, free, true);
    EXPECT_EQ(*left.moveTo, (Rect{-1, -1, 31, 381}));
    EXPECT_EQ(left.free, (Rect{31, 0, 600, 380}));

    // Right: the free area ends 31 columns short.
    const ToolbarPlacement right = PlaceToolbar(ToolbarRight, Rect{-1, -1, 31, 12}, free, true);
    // 600 - 31 = 569, which is also the bar's left edge.
    EXPECT_EQ(right.free, (Rect{0, 0, 569, 380}));
    EXPECT_EQ(*right.moveTo, (Rect{569, -1, 601, 381}));
    EXPECT_FALSE(PlaceToolbar(ToolbarRight, Rect{-1, -1, 31, 12}, free, false).moveTo);
}

TEST(StatusTexts, TimeDateAndMemory) {
    EXPECT_EQ(StatusTimeText(0, 30, 5), "12:30:05");
    // Hours run from 1 to 12, with a space in place of a leading zero.
    EXPECT_EQ(StatusTimeText(13, 7, 0), " 1:07:00");
    EXPECT_EQ(StatusTimeText(21, 5, 7), " 9:05:07");
    EXPECT_EQ(StatusTimeText(12, 0, 0), "12:00:00");
    EXPECT_EQ(StatusDateText(2000, 1, 1), " 1/01/00");
    EXPECT_EQ(StatusDateText(1994, 3, 4), " 3/04/94");
    EXPECT_EQ(StatusDateText(2005, 12, 25), "12/25/05");
    // 2047999 / 1024 is just under 2000 and is rounded down.
    EXPECT_EQ(StatusMemoryText(2047999), "1999 k left");
    EXPECT_EQ(PaddedStatusText("In New Record Mode.").size(), 255u);
    // The amount depends on the machine, so it is only required to be above zero.
    EXPECT_GT(AvailableMemory(), 0u);
}

} // namespace
} // namespace brindle
