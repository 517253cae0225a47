#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/format/Real48.h"

namespace brindle {
namespace {

TEST(Real48, KnownValuesInBothDirections) {
    const struct {
        double value;
        Real48::Bytes bytes;
    } cases[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0}},      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        {0.0, {0, 0, 0, 0, 0, 0}},         {2.54, {0x82, 0xF6, 0x28, 0x5C, 0x8F, 0x22}},
        {100.0, {0x87, 0, 0, 0, 0, 0x48}}, {0.5, {0x80, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto encoded = Real48::FromDouble(c.value);
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(encoded->GetBytes(), c.bytes);
        EXPECT_EQ(Real48(c.bytes).ToDouble(), c.value == 2.54 ? encoded->ToDouble() : c.value);
    }
}

TEST(Real48, ReadValuesKeepTheirBytesAndCompareByValue) {
    // Zero with junk mantissa and sign: still zero, bytes kept for writing back.
    const Real48 junkZero(Real48::Bytes{0, 0x12, 0x34, 0, 0, 0x80});
    EXPECT_EQ(junkZero.ToDouble(), 0.0);
    EXPECT_EQ(junkZero, Real48());
    EXPECT_EQ(junkZero.GetBytes()[1], 0x12);

    // Every stored value is exact in a double and comes back bit for bit.
    const Real48::Bytes odd{0xC3, 0x01, 0xFF, 0x7E, 0x00, 0xD5};
    const auto back = Real48::FromDouble(Real48(odd).ToDouble());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetBytes(), odd);
    const Real48::Bytes extremes[] = {{0x01, 0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    for (const auto& bytes : extremes)
        EXPECT_EQ(Real48::FromDouble(Real48(bytes).ToDouble())->GetBytes(), bytes);
}

TEST(Real48, RoundsToNearestEvenAndRefusesWhatItCannotHold) {
    const double ulp = std::ldexp(1.0, -39); // spacing of the 39-bit mantissa at 1.0
    EXPECT_EQ(Real48::FromDouble(1.0 + ulp / 2)->ToDouble(), 1.0);               // tie, to even
    EXPECT_EQ(Real48::FromDouble(1.0 + 3 * ulp / 2)->ToDouble(), 1.0 + 2 * ulp); // tie, to even
    EXPECT_EQ(Real48::FromDouble(1.0 + 0.6 * ulp)->ToDouble(), 1.0 + ulp);
    EXPECT_EQ(Real48::FromDouble(2.0 - ulp / 4)->ToDouble(), 2.0); // carries into the exponent

    EXPECT_FALSE(Real48::FromDouble(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Real48::FromDouble(std::nan("")));
    EXPECT_FALSE(Real48::FromDouble(std::ldexp(1.0, 127)));
    EXPECT_TRUE(Real48::FromDouble(std::ldexp(1.0, 126)));
    EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, -129))->ToDouble(), 0.0);
    EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, -128))->ToDouble(), std::ldexp(1.0, -128));
}

} // namespace
} // namespace brindle
