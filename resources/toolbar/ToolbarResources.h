#pragma once
// The toolbar resources of both applications: the "ToolBarData" definitions
// (500 in Contavo, "IDS_TOOLBAR" in Notavo) and the 20 x 20 button bitmaps.

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/uimodel/ToolbarLayout.h"
#include "resources/toolbar/ToolbarBitmapNumbers.h"

namespace brindle::resources {

// A resource is named by a number or by a text (matched without regard to case).
struct ResourceName {
    int number = 0;
    std::string text;
};

// The bytes of the "ToolBarData" resource of that name, if there is one.
std::optional<std::string> ToolbarData(const ResourceName& name);
// That resource parsed; nothing when it is missing or cut short.
std::optional<std::vector<ToolbarEntry>> ToolbarDefinition(const ResourceName& name);

// A button bitmap in 16 colours; a null image for a number without one.
QImage ToolbarBitmap(int id);

} // namespace brindle::resources
