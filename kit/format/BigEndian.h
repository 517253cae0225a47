#pragma once
// Eight bytes read as one big-endian word, in one load: for keys compared
// word by word and bit streams that come most significant bit first.

#include <bit>
#include <cstdint>
#include <cstring>

namespace brindle {

inline std::uint64_t LoadBigEndian64(const unsigned char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

} // namespace brindle
