/*
 * Writes Num, Date and the check boxes as text and reads them back. The readers drop surrounding
 * blanks and tabs first and return nothing for text they cannot take, so a caller can tell an
 * unreadable value from a real 0 or FALSE.
 */
#include "ContactValues.h"

#include <algorithm>
#include <charconv>

#include "kit/text/NumberText.h"

namespace brindle {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Only ASCII letters are folded, whatever the locale.
        const auto fold = [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        };
        if (fold(a[k]) != fold(b[k])) return false;
    }
    return true;
}

} // namespace

std::string NumText(const Real48& num) {
    // Every value a book holds is exact in a double, whose shortest form
    // reads back to it: nothing is rounded on the way out and back.
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, so the buffer holds it and the
    // result needs no check for an error.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, num.ToDouble());
    return std::string(buffer, result.ptr);
}

std::optional<Real48> ParseNumText(std::string_view text) {
    const std::optional<double> value = ParseDecimal(Trimmed(text));
    if (!value) return std::nullopt;
    return Real48::FromDouble(*value);
}

// No zeros are padded: year 2024, month 1, day 5 gives 2024-1-5. ParseDateText reads 2024-01-05 as
// the same date.
std::string DateText(const Date& date) {
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
           std::to_string(date.day);
}

std::optional<Date> ParseDateText(std::string_view text) {
    text = Trimmed(text);
    std::uint16_t parts[3] = {};
    for (int k = 0; k < 3; ++k) {
        // The last part takes all that is left, so a further dash lands among its digits:
        // 2024-1-5-7 fails at "5-7".
        const std::size_t dash = k < 2 ? text.find('-') : text.size();
        if (dash == std::string_view::npos) return std::nullopt;
        const std::string_view digits = text.substr(0, dash);
        if (digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), parts[k]);
        // A number above 65535 is reported as out of range, so 70000-1-1 is refused rather than
        // wrapped.
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        text.remove_prefix(k < 2 ? dash + 1 : dash);
    }
    return Date{parts[0], parts[1], parts[2]};
}

std::string_view CheckBoxText(bool checked) {
    return checked ? "TRUE" : "FALSE";
}

std::optional<bool> ParseCheckBoxText(std::string_view text) {
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "TRUE") || text == "1") return true;
    if (EqualsIgnoringCase(text, "FALSE") || text == "0") return false;
    return std::nullopt;
}

} // namespace brindle
