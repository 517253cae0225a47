#pragma once
// The position codes of the compressed streams: the upper six bits of a match
// position (0-4095) get a prefix code of 3 to 8 bits, then the lower six bits
// follow as they are.

#include <array>
#include <cstdint>

namespace brindle::position_code {

// Prefix length and code (left-aligned in a byte) of each upper six bits.
inline constexpr std::array<std::uint8_t, 64> Length = {
    3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr std::array<std::uint8_t, 64> Code = {
    0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90, 0x94, 0x98, 0x9C,
    0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE,
    0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

// For the decoder: the upper bits and the prefix length of any first byte.
struct Decoding {
    std::array<std::uint8_t, 256> upper{};
    std::array<std::uint8_t, 256> length{};
    constexpr Decoding() {
        for (std::size_t u = 0; u < 64; ++u) {
            const int span = 1 << (8 - Length[u]);
            for (int k = 0; k < span; ++k) {
                upper[Code[u] + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(u);
                length[Code[u] + static_cast<std::size_t>(k)] = Length[u];
            }
        }
    }
};

inline constexpr Decoding Decode;

} // namespace brindle::position_code
