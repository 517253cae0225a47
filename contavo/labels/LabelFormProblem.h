#pragma once
// Whether labels can be laid out on a form: at least one label per page, and
// the page count kept within 32 bits, need 1 to 255 rows and columns and a
// label of some width and height. Margins may be anything.

#include <optional>
#include <string>

#include "contavo/labels/LabelForm.h"
#include "contavo/labels/LabelFormEntries.h"

namespace brindle {

inline constexpr int MaxLabelsAcross = 255;

struct LabelFormFault {
    LabelFormField field;
    std::string reason; // names the field: "Rows must be from 1 to 255"
};

// The first field that keeps the form from being printed, in the order the
// dialog shows them.
std::optional<LabelFormFault> FindLabelFormFault(const LabelForm& form);

// Empty when the form can be printed, otherwise the reason.
std::string LabelFormProblem(const LabelForm& form);

} // namespace brindle
