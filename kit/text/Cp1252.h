#pragma once
// Conversion between the Windows-1252 bytes that every file of the suite holds
// and the UTF-8 that the desktop speaks. The five bytes that Windows-1252
// leaves undefined (81, 8D, 8F, 90, 9D) map to the C1 control characters of
// the same value, so that any byte string survives a round trip unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace brindle {

// Always succeeds: every byte has a character.
std::string Utf8FromCp1252(std::string_view bytes);

// The Windows-1252 byte for a Unicode character, or -1 when the code page has
// no such character.
int Cp1252FromCodePoint(char32_t codePoint);

struct Cp1252Result {
    std::string text; // the converted text, complete only when ok
    bool ok = true;
    std::size_t errorOffset = 0; // byte offset in the UTF-8 input of the first problem
    char32_t badCharacter = 0;   // the character Windows-1252 cannot hold (0 for invalid UTF-8)
    std::string error;           // readable reason when !ok
};

// Converts UTF-8 to Windows-1252; a character the code page cannot hold, or
// malformed UTF-8, is reported instead of being replaced.
Cp1252Result Cp1252FromUtf8(std::string_view utf8);

} // namespace brindle
