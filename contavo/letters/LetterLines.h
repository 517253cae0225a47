#pragma once
// A letter as the printer takes it: a list of lines.

#include <string>
#include <string_view>
#include <vector>

namespace brindle {

// The longest line a letter prints; the rest of a longer line is dropped.
inline constexpr std::size_t MaxLetterLine = 255;

// Splits a letter file's bytes into lines. A line ends at CR LF, at CR or at
// a lone LF; a Ctrl-Z ends the file; a last line without a line end counts,
// but nothing after the last line end makes no line. Each line is cut to
// MaxLetterLine characters. An empty line stays an empty entry.
std::vector<std::string> ReadLetterLines(std::string_view data);

// The lines of a text being edited (where Ctrl-Z is an ordinary character),
// cut as above.
std::vector<std::string> EditedTextLines(std::string_view text);

} // namespace brindle
