#pragma once
// Text helpers over zero-terminated 8-bit texts where a missing (null) text
// behaves exactly like the empty text. Case folding touches only a-z; bytes
// from 128 up are never folded, whatever character they stand for.

#include <cstdint>

namespace brindle {

// Length of the text, 0 for a missing text; saturates at 32767 instead of
// wrapping to a negative length.
std::int16_t SafeStrLen(const char* text);

// Byte-wise comparison with a-z folded to A-Z; the sign is the order.
std::int16_t SafeStrIComp(const char* first, const char* second);

// Byte-wise comparison without folding.
std::int16_t SafeStrComp(const char* first, const char* second);

// Copies source (or the empty text for a missing source) into destination,
// which the caller sizes for the source. Returns destination.
char* SafeStrCopy(char* destination, const char* source);

// Folds a-z to A-Z in place; a missing or empty text is left alone.
char* SafeStrUpper(char* text);

// The single-character fold used by every case-insensitive rule of the suite.
constexpr unsigned char FoldCase(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

} // namespace brindle
