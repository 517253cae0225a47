#pragma once
// Contavo's menu 100, accelerator table 100 and string table.

#include <QString>

#include <vector>

#include "kit/uimodel/MenuTable.h"

namespace brindle::contavo {

MenuTable Menu100();
AcceleratorTable Accelerators100();
// String resource `id`; empty when there is none.
QString StringResource(int id);

} // namespace brindle::contavo

void InitContavoResources();
