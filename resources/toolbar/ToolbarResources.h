#pragma once
// The toolbar resources of both applications: the "ToolBarData" definitions
// (500 in Contavo, "IDS_TOOLBAR" in Notavo) and the 20 x 20 button bitmaps.

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "kit/uimodel/ToolbarLayout.h"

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

// Button bitmap 501-506, 510 or 511 in 16 colours; a null image otherwise.
QImage ToolbarBitmap(int id);

} // namespace brindle::resources
