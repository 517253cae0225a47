#pragma once
// Reads a date typed as Month/Day/Year (or found in an imported column).

#include <string_view>

#include "kit/format/Date.h"

namespace brindle {

// Up to three parts split at '/', in the order Month, Day, Year; each part is
// an optional sign and decimal digits, or '$' and hexadecimal digits, after
// leading blanks. A part that is empty or malformed gives 0; only the low 16
// bits of a value are kept; anything after a third '/' is ignored.
Date ParseDate(std::string_view text);

} // namespace brindle
