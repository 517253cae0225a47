#pragma once
// Comparisons in which the letters a-z and A-Z are the same and every other
// byte counts exactly, as the information manager's lists and searches want.

#include <string_view>

namespace brindle {

// Negative, zero or positive as `a` sorts before, with or after `b`; a text
// that is the start of another sorts first.
int CompareFolded(std::string_view a, std::string_view b);
bool StartsWithFolded(std::string_view text, std::string_view start);
// Whether `needle` occurs as a run of consecutive characters in `text`; an
// empty needle occurs nowhere.
bool ContainsFolded(std::string_view text, std::string_view needle);

} // namespace brindle
