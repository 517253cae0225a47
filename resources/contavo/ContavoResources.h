#pragma once
// Contavo's menu 100, accelerator table 100 and string table.

#include <QString>

#include <vector>

#include "kit/ui/MenuSpec.h"

namespace brindle::contavo {

std::vector<ui::MenuSpec> Menu100();
std::vector<ui::AcceleratorSpec> Accelerators100();
// String resource `id`; empty when there is none.
QString StringResource(int id);

} // namespace brindle::contavo

void InitContavoResources();
