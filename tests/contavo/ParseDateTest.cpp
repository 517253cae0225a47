#include <gtest/gtest.h>

#include "contavo/addressbook/ParseDate.h"

namespace brindle {
namespace {

TEST(ParseDate, MonthDayYearParts) {
    const struct {
        const char* text;
        Date date; // year, month, day
    } cases[] = {
        {"3/4/94", {94, 3, 4}},
        {"12", {0, 12, 0}},
        {"", {0, 0, 0}},
        {" 3/ 4/94", {94, 3, 4}},
        {"3/4/94x", {0, 3, 4}},
        {"3/4/94/5", {94, 3, 4}},
        {"a/b/c", {0, 0, 0}},
        {"$1F/+7/1994", {1994, 31, 7}},
        {"-1/0/65536", {0, 65535, 0}}, // only the low 16 bits are kept
        {"3 /4", {0, 0, 4}},           // a trailing blank spoils the part
        {"//", {0, 0, 0}},
        {"1/2", {0, 1, 2}},
        {"$/-/", {0, 0, 0}},
        {"4294967297/1/1", {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDate(c.text), c.date);
    }
}

} // namespace
} // namespace brindle
