#pragma once
// Eight bytes looked at in one 64-bit word: the scanners that pass over long
// runs of plain text test a word at a time instead of a byte at a time. No
// sum here carries from one byte into the next.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brindle {

inline constexpr std::uint64_t ByteOnes = 0x0101010101010101u;
inline constexpr std::uint64_t ByteHighs = ByteOnes * 0x80;

// Eight bytes from `p` as one word, the first in its lowest byte.
inline std::uint64_t LoadWord(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The high bit of each byte of `word` that is `c`, and maybe of some bytes
// after such a one: nonzero exactly when one is `c`, and the lowest bit set
// always marks a true one.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (ByteOnes * static_cast<unsigned char>(c));
    return (x - ByteOnes) & ~x & ByteHighs;
}

// The high bit of exactly the bytes that are "a" to "z": from the low seven
// bits of each byte, `from` has its high bit set from "a" up, `past` past
// "z", and a byte from 0x80 up is none.
constexpr std::uint64_t LowerCaseBytes(std::uint64_t word) {
    const std::uint64_t low = word & ~ByteHighs;
    const std::uint64_t from = low + ByteOnes * (0x80 - 'a');
    const std::uint64_t past = low + ByteOnes * (0x80 - 'z' - 1);
    return from & ~past & ~word & ByteHighs;
}

// Which of a loaded word's eight bytes the lowest bit set in `found` marks.
inline std::size_t FirstMarkedByte(std::uint64_t found) {
    return static_cast<std::size_t>(std::countr_zero(found)) / 8;
}

} // namespace brindle
