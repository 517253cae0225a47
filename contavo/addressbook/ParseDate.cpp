/*
 * Cuts the text at its slashes into views, then reads each view as a number by itself, so a bad
 * part gives 0 and leaves the others alone. No part is held to a calendar: month 13 comes out as
 * 13.
 */
#include "ParseDate.h"

#include <array>

namespace brindle {

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // Turns away letters in a decimal part: 'a' is 10, which is not below base 10.
    return value < base ? value : -1;
}

std::uint16_t ParsePart(std::string_view part) {
    std::size_t i = 0;
    while (i < part.size() && part[i] == ' ')
        ++i;
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
    int base = 10;
    if (i < part.size() && part[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == part.size()) return 0;
    std::uint32_t value = 0;
    for (; i < part.size(); ++i) {
        const int digit = DigitValue(part[i], base);
        if (digit < 0) return 0;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    // Unsigned wrapping keeps the low 16 bits right however long the part is: -1 becomes 65535.
    if (negative) value = 0u - value;
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

} // namespace

Date ParseDate(std::string_view text) {
    std::array<std::string_view, 3> parts{};
    std::size_t start = 0;
    for (std::size_t k = 0; k < parts.size() && start <= text.size(); ++k) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
        parts[k] = text.substr(start, end - start);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Parts not found stay empty and read as 0: 5/6 gives month 5, day 6, year 0.
    return Date{ParsePart(parts[2]), ParsePart(parts[0]), ParsePart(parts[1])};
}

} // namespace brindle
