#pragma once
// Num, Date and the check boxes as today's files carry them (the vCard
// properties X-BRINDLE-NUM, -DATE, -CHECKBOX1/2 and the CSV columns of the
// same names): Num as the shortest decimal that reads back to the same
// number, Date as YEAR-MONTH-DAY with the stored numbers (a date that is no
// real one too: 0-0-0 is the blank record's), the boxes as TRUE or FALSE.

#include <optional>
#include <string>
#include <string_view>

#include "kit/format/Date.h"
#include "kit/format/Real48.h"

namespace brindle {

std::string NumText(const Real48& num);
// Blanks around the number are allowed; nothing when it is none or too
// large for the book.
std::optional<Real48> ParseNumText(std::string_view text);

std::string DateText(const Date& date);
// Three decimal numbers of 0 to 65535 joined by "-".
std::optional<Date> ParseDateText(std::string_view text);

std::string_view CheckBoxText(bool checked);
// TRUE or FALSE in any case (1 and 0 too).
std::optional<bool> ParseCheckBoxText(std::string_view text);

} // namespace brindle
