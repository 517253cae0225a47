/*
 * Converts between double and a six-byte real: byte 0 holds the exponent plus 129, bytes 1 to 5 a
 * 39-bit fraction, lowest byte first, with the sign as the top bit of byte 5. For example, -2.5 is
 * 1.25 times 2, stored as 82 00 00 00 00 A0.
 */
#include "Real48.h"

#include <bit>
#include <cmath>

namespace brindle {

double Real48::ToDouble() const {
    if (bytes_[0] == 0) return 0.0;
    std::uint64_t fraction = 0;
    for (int k = 5; k >= 1; --k)
        fraction = (fraction << 8) | bytes_[static_cast<std::size_t>(k)];
    const bool negative = (fraction >> 39) & 1;
    fraction &= (std::uint64_t{1} << 39) - 1;
    // The leading one bit is not stored and is put back at bit 39; the extra 39 in the exponent
    // undoes that scaling.
    const double magnitude = std::ldexp(static_cast<double>((std::uint64_t{1} << 39) | fraction),
                                        static_cast<int>(bytes_[0]) - 129 - 39);
    return negative ? -magnitude : magnitude;
}

std::optional<Real48> Real48::FromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) return Real48(); // zero or far too small for six bytes

    // Keep the top 39 of the 52 fraction bits, rounding half to even.
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = biased - 1023;
    const std::uint64_t dropped = fraction & 0x1FFF;
    fraction >>= 13;
    // 0x1000 is exactly half of the 13 dropped bits, so a tie rounds up only from an odd fraction.
    if (dropped > 0x1000 || (dropped == 0x1000 && (fraction & 1) != 0)) ++fraction;
    if (fraction >> 39) { // the mantissa rounded up to the next power of two
        fraction = 0;
        ++exponent;
    }
    const int stored = exponent + 129;
    // Exponent byte 0 is read as zero, so smaller values become zero; above 255 the byte cannot
    // hold the exponent and no value is returned.
    if (stored < 1) return Real48();
    if (stored > 255) return std::nullopt;

    Bytes bytes{};
    bytes[0] = static_cast<std::uint8_t>(stored);
    if (negative) fraction |= std::uint64_t{1} << 39;
    for (std::size_t k = 1; k <= 5; ++k) {
        bytes[k] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    return Real48(bytes);
}

Real48 ReadReal48(ByteReader& in) {
    Real48::Bytes bytes{};
    for (auto& byte : bytes)
        byte = in.U8();
    return Real48(bytes);
}

void WriteReal48(ByteWriter& out, const Real48& value) {
    for (const auto byte : value.GetBytes())
        out.U8(byte);
}

} // namespace brindle
