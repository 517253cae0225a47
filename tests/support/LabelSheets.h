#pragma once
// A label form for tests: measures in inches, margins 0 unless given.

#include <string>

#include "contavo/labels/LabelForm.h"

namespace brindle::testing {

inline LabelForm Sheet(const std::string& name, std::int16_t rows, std::int16_t columns,
                       double width, double height, double left = 0, double top = 0) {
    LabelForm form;
    form.name = name;
    form.rows = rows;
    form.columns = columns;
    form.labelWidth = *Real48::FromDouble(width);
    form.labelHeight = *Real48::FromDouble(height);
    form.leftMargin = *Real48::FromDouble(left);
    form.topMargin = *Real48::FromDouble(top);
    return form;
}

} // namespace brindle::testing
