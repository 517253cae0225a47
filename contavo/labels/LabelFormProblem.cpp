/*
 * Checks a form field by field and reports the first one that prevents printing; LabelFormProblem
 * reduces that result to its reason text.
 */
#include "LabelFormProblem.h"

namespace brindle {

std::optional<LabelFormFault> FindLabelFormFault(const LabelForm& form) {
    // Both the -1 of an unset count and the 0 of an unreadable entry fall below the range.
    const auto countOk = [](std::int16_t count) { return count >= 1 && count <= MaxLabelsAcross; };
    if (!countOk(form.rows)) return LabelFormFault{LabelEntryRows, "Rows must be from 1 to 255"};
    if (!countOk(form.columns))
        return LabelFormFault{LabelEntryColumns, "Columns must be from 1 to 255"};
    // An unset width is -1.0 and an unreadable one 0, so both stop here.
    if (form.labelWidth.ToDouble() <= 0)
        return LabelFormFault{LabelEntryWidth, "Width must be more than 0"};
    if (form.labelHeight.ToDouble() <= 0)
        return LabelFormFault{LabelEntryHeight, "Height must be more than 0"};
    return std::nullopt;
}

std::string LabelFormProblem(const LabelForm& form) {
    const auto fault = FindLabelFormFault(form);
    return fault ? fault->reason : std::string();
}

} // namespace brindle
