#pragma once
// Numbers as the files and the forms write them: always with a decimal
// point, whatever the user's locale says (a desktop program runs under the
// user's locale, in which printf and strtod may use a decimal comma).

#include <optional>
#include <string>
#include <string_view>

namespace brindle {

// Fixed point with two decimals, rounded, right-aligned in `width`
// characters (longer when needed): (-1, 10) gives "     -1.00".
std::string FixedTwoDecimals(double value, int width);

// A decimal number in C notation: an optional sign, digits with an optional
// point, an optional exponent, and nothing else. Nothing when the text is not
// such a number.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace brindle
