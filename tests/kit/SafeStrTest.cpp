/*
 * Checks C string helpers that accept a null pointer where the standard functions do not:
 * comparing, measuring, copying and changing to capitals.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/text/SafeStr.h"

namespace brindle {
namespace {

// Reduces a result to -1, 0 or 1, as most cases fix the order and not the size of the difference.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const char* first;
    const char* second;
    int insensitive; // sign of SafeStrIComp
    int sensitive;   // sign of SafeStrComp
};

// Folding goes to capitals, which "_" against "Z" shows: 0x5F is above 0x5A, but would be below a
// small z, 0x7A.
TEST(SafeStr, ComparisonsFoldOnlyAsciiLettersAndTreatMissingAsEmpty) {
    const CompareCase cases[] = {
        {"smith", "SMITH", 0, 1},
        {"Smith", "Smyth", -1, -1},
        {"a", "B", -1, 1},
        {nullptr, "", 0, 0},
        {"", nullptr, 0, 0},
        {nullptr, nullptr, 0, 0},
        {nullptr, "x", -1, -1},
        {"x", nullptr, 1, 1},
        {"\xE9t\xE9", "\xC9T\xC9", 1, 1}, // accented letters are never folded
        {"abc", "ab", 1, 1},
        {"_", "Z", 1, 1},
        {"\x80", "a", 1, 1}, // bytes compare unsigned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first ? c.first : "(missing)") + " / " +
                     (c.second ? c.second : "(missing)"));
        EXPECT_EQ(Sign(SafeStrIComp(c.first, c.second)), c.insensitive);
        EXPECT_EQ(Sign(SafeStrComp(c.first, c.second)), c.sensitive);
    }
    // Against a missing text the result is exactly -1 or 1, not a difference of characters.
    EXPECT_EQ(SafeStrIComp(nullptr, "x"), -1);
    EXPECT_EQ(SafeStrIComp("x", nullptr), 1);
    EXPECT_EQ(SafeStrComp("a", "c"), 'a' - 'c'); // the difference, not just its sign
}

TEST(SafeStr, LengthCopyAndUpper) {
    EXPECT_EQ(SafeStrLen(nullptr), 0);
    EXPECT_EQ(SafeStrLen(""), 0);
    EXPECT_EQ(SafeStrLen("Lee"), 3);
    // Lengths stop at 32767, the largest signed 16-bit value.
    EXPECT_EQ(SafeStrLen(std::string(40000, 'x').c_str()), 32767);

    // Filled beforehand, so that copying a missing text is seen to empty the buffer.
    char buffer[16] = "junk";
    EXPECT_EQ(SafeStrCopy(buffer, nullptr), buffer);
    EXPECT_STREQ(buffer, "");
    SafeStrCopy(buffer, "Ann");
    EXPECT_STREQ(buffer, "Ann");

    // An array rather than a pointer to a literal, since the text is changed in place.
    char name[] = "o'brien 3rd \xe9";
    EXPECT_EQ(SafeStrUpper(name), name);
    EXPECT_STREQ(name, "O'BRIEN 3RD \xe9");
    EXPECT_EQ(SafeStrUpper(nullptr), nullptr);
}

} // namespace
} // namespace brindle
