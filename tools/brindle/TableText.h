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

// The same, cut or padded with blanks to `width` characters; an escape is
// never cut in half.
std::string TableCell(std::string_view cp1252, std::size_t width);

} // namespace brindle::cli
