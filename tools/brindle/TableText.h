#pragma once
// Texts from a file as the tool prints them in a table. A control character
// would move the terminal's cursor, ring its bell or start an escape
// sequence, so each is shown as \xHH; tab, CR and LF inside a cell become
// blanks so that a row stays one line. JSON output keeps every byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace brindle::cli {

// Windows-1252 bytes to UTF-8 with control characters shown as \xHH.
std::string ShownText(std::string_view cp1252);

// A text the user gave (UTF-8), as a message echoes it: control characters,
// those of UTF-8's second block (U+0080 to U+009F) too, shown as \xHH.
std::string ShownUserText(std::string_view utf8);

// The same, cut or padded with blanks to `width` characters; an escape is
// never cut in half.
std::string TableCell(std::string_view cp1252, std::size_t width);

} // namespace brindle::cli
