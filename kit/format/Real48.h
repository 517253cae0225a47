#pragma once
// The 6-byte real of the old files: byte 0 is the exponent of two biased by
// 129 (0 means the value 0 whatever else is stored), bytes 1-5 the mantissa
// least significant first with an implied leading 1, the sign in the top bit
// of byte 5. The bytes are kept as read, so a value read from a file is written
// back bit for bit; every such value is exactly representable as a double.

#include <array>
#include <cstdint>
#include <optional>

#include "kit/format/ByteStream.h"

namespace brindle {

class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    Real48() = default; // the value 0
    explicit Real48(const Bytes& bytes) : bytes_(bytes) {}

    // Rounds to the nearest value with a 39-bit mantissa, ties to even; values
    // below 2^-128 in magnitude become 0. Infinite, NaN and values of 2^127 or
    // more in magnitude cannot be held and give nothing.
    static std::optional<Real48> FromDouble(double value);

    double ToDouble() const;
    const Bytes& GetBytes() const { return bytes_; }

    // Numeric equality: every encoding of zero equals every other.
    friend bool operator==(const Real48& a, const Real48& b) {
        return a.ToDouble() == b.ToDouble();
    }

private:
    Bytes bytes_{};
};

// The six bytes as they stand in a file.
Real48 ReadReal48(ByteReader& in);
void WriteReal48(ByteWriter& out, const Real48& value);

} // namespace brindle
