#pragma once
// A calendar date as the files keep it: three 16-bit numbers, year first.
// Nothing checks their ranges.

#include <cstdint>

namespace brindle {

struct Date {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

} // namespace brindle
