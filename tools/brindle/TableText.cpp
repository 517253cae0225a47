/*
 * Makes text fit to show on a terminal by replacing control bytes one at a time. Unit decides for
 * a single byte, and the callers join its results; Windows-1252 text is converted to UTF-8 only
 * afterwards.
 */
#include "TableText.h"

#include <cstdio>

#include "kit/text/Cp1252.h"

namespace brindle::cli {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Each byte as one shown unit: itself, or its escape.
std::string Unit(char c, bool inCell) {
    const auto byte = static_cast<unsigned char>(c);
    if (inCell && (c == '\t' || c == '\r' || c == '\n')) return " ";
    if (!IsControl(byte)) return std::string(1, c);
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    return escape;
}

} // namespace

std::string ShownText(std::string_view cp1252) {
    std::string shown;
    for (const char c : cp1252)
        shown += Unit(c, false);
    return Utf8FromCp1252(shown);
}

std::string ShownUserText(std::string_view utf8) {
    std::string shown;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto byte = static_cast<unsigned char>(utf8[k]);
        // U+0080..U+009F: 0xC2 then 0x80..0x9F. Some terminals act on them.
        if (byte == 0xC2 && k + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[k + 1]) & 0xE0) == 0x80) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(utf8[++k]));
            shown += escape;
            continue;
        }
        shown += Unit(utf8[k], false);
    }
    return shown;
}

// Width is counted before the conversion, while each character is still one byte. At width 6,
// "abc" and a bell byte give "abc" and three blanks, as the four-character escape would make
// seven.
std::string TableCell(std::string_view cp1252, std::size_t width) {
    std::string cell;
    for (const char c : cp1252) {
        const std::string unit = Unit(c, true);
        if (cell.size() + unit.size() > width) break;
        cell += unit;
    }
    cell.resize(width, ' ');
    return Utf8FromCp1252(cell);
}

} // namespace brindle::cli
