#pragma once
// How the address book form shows and reads Num and Date.

#include <string>
#include <string_view>

#include "kit/format/Date.h"
#include "kit/format/Real48.h"

namespace brindle {

// Fixed point with two decimals, rounded, right-aligned in 10 characters
// (longer when needed): -1 gives "     -1.00".
std::string FormatNum(const Real48& num);

// Leading blanks, an optional sign, digits with an optional decimal point and
// an optional exponent, and nothing after; anything else (or a value too
// large for the file) gives 0.
Real48 ParseNum(std::string_view text);

// "Month/Day/Year" without leading zeros, or empty when all three are 0.
std::string FormatDate(const Date& date);

} // namespace brindle
