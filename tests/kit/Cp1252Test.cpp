/*
 * Converts text between UTF-8 and Windows-1252 and checks both directions, including what the
 * conversion back reports when it fails. A character outside the code page and malformed UTF-8 are
 * told apart by badCharacter.
 */
#include <gtest/gtest.h>

#include "kit/text/Cp1252.h"

namespace brindle {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The bytes that Windows-1252 leaves unassigned, such as 0x81, must come back too.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Utf8FromCp1252(all);
    const Cp1252Result back = Cp1252FromUtf8(utf8);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.text, all);
}

TEST(Cp1252, MapsTheWindowsCharacters) {
    EXPECT_EQ(Utf8FromCp1252("\x80 \x93x\x94 \xE9"), "\u20AC \u201Cx\u201D \u00E9");
    // The expected text is split before the 5, which would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(Cp1252FromUtf8("M\u00FCller \u2013 \u20AC5").text, "M\xFCller \x96 \x80"
                                                                 "5");
    EXPECT_EQ(Cp1252FromCodePoint(0x0160), 0x8A);
    EXPECT_EQ(Cp1252FromCodePoint(0x4E2D), -1);
}

TEST(Cp1252, ReportsWhatItCannotHold) {
    const Cp1252Result chinese = Cp1252FromUtf8("ab\u4E2Dc");
    EXPECT_FALSE(chinese.ok);
    EXPECT_EQ(chinese.errorOffset, 2u);
    EXPECT_EQ(chinese.badCharacter, U'\u4E2D');
    EXPECT_NE(chinese.error.find("U+4E2D"), std::string::npos);

    // In order: a cut sequence, a wrong second byte, a surrogate, an overlong form and a byte
    // UTF-8 never uses.
    for (const char* bad : {"\xC3", "\xC3\x28", "\xED\xA0\x80", "\xC0\xAF", "\xFF"}) {
        const Cp1252Result result = Cp1252FromUtf8(bad);
        EXPECT_FALSE(result.ok) << bad;
        EXPECT_EQ(result.badCharacter, 0u);
    }
}

} // namespace
} // namespace brindle
