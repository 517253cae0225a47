/*
 * Formats numbers with two decimals and parses decimal text, checking that neither follows the
 * locale's decimal sign.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "kit/text/NumberText.h"

namespace brindle {
namespace {

TEST(NumberText, FixedPointAndCNotationWhateverTheLocale) {
    // Under a locale with a decimal comma (when one is installed) nothing changes.
    const char* locale = nullptr;
    // setlocale returns null for a locale that is not installed, so the first one present is used.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"})
        if ((locale = std::setlocale(LC_NUMERIC, name)) != nullptr) break;

    EXPECT_EQ(FixedTwoDecimals(-1, 10), "     -1.00");
    // The second argument is a least width, padded on the left: 25 spaces and 5 characters make
    // 30. A longer number is not cut.
    EXPECT_EQ(FixedTwoDecimals(12.5, 30), std::string(25, ' ') + "12.50");
    EXPECT_EQ(FixedTwoDecimals(1e20, 10), "100000000000000000000.00");
    EXPECT_EQ(FixedTwoDecimals(0.125, 0), "0.12"); // ties go to even, as printf rounds

    // The whole text must be a finite decimal number, so a trailing space or an overflow gives no
    // value.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"12.5", 12.5},
                 {"+.5", 0.5},
                 {"-2", -2},
                 {"1e3", 1000},
                 {"12.", 12},
                 {"1e999", std::nullopt},
                 {"inf", std::nullopt},
                 {"0x10", std::nullopt},
                 {"", std::nullopt},
                 {"+-1", std::nullopt},
                 {"5 ", std::nullopt},
                 {"1,5", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
    // The locale is process-wide and would otherwise reach later tests.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
} // namespace brindle
