/*
 * Turns Num and Date into form text, and text back into a Num. Parsing checks the whole text
 * against its own grammar before converting it, so a half-readable number gives 0 rather than its
 * leading part.
 */
#include "RecordText.h"

#include <cctype>
#include <string>

#include "kit/text/NumberText.h"

namespace brindle {

std::string FormatNum(const Real48& num) {
    return FixedTwoDecimals(num.ToDouble(), 10);
}

Real48 ParseNum(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Digits on both sides of the point are added up, so "5." and ".5" pass this check while "."
    // alone gives 0.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return Real48();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return Real48();
    }
    // Even a trailing blank ends up here: "12 " gives 0.
    if (i != text.size()) return Real48();
    const std::string number(text.substr(start));
    const std::optional<double> value = ParseDecimal(number);
    return value ? Real48::FromDouble(*value).value_or(Real48()) : Real48();
}

std::string FormatDate(const Date& date) {
    // A partly filled date is still shown: month 5 alone gives "5/0/0".
    if (date.year == 0 && date.month == 0 && date.day == 0) return {};
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           std::to_string(date.year);
}

} // namespace brindle
