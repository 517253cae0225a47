/*
 * Measures, compares, copies and folds zero-terminated texts, with null standing for the empty
 * text. Both comparisons share one template that differs only in folding.
 */
#include "SafeStr.h"

#include <cstring>

namespace brindle {

std::int16_t SafeStrLen(const char* text) {
    if (text == nullptr) return 0;
    const std::size_t length = std::strlen(text);
    return static_cast<std::int16_t>(length > 32767 ? 32767 : length);
}

namespace {

template <bool Fold> std::int16_t Compare(const char* first, const char* second) {
    const bool firstEmpty = first == nullptr || *first == '\0';
    const bool secondEmpty = second == nullptr || *second == '\0';
    // Past this point both pointers can be read. Null against "" gives 0, null against "a" gives
    // -1.
    if (first == nullptr || second == nullptr) {
        if (firstEmpty && secondEmpty) return 0;
        return firstEmpty ? -1 : 1;
    }
    // Unsigned bytes make those from 0x80 up sort after ASCII.
    const auto* a = reinterpret_cast<const unsigned char*>(first);
    const auto* b = reinterpret_cast<const unsigned char*>(second);
    for (;; ++a, ++b) {
        const unsigned char ca = Fold ? FoldCase(*a) : *a;
        const unsigned char cb = Fold ? FoldCase(*b) : *b;
        // The difference lies within -255 to 255, so it fits. With folding, "a" against "_" gives
        // 0x41 - 0x5F = -30.
        if (ca != cb) return static_cast<std::int16_t>(ca - cb);
        if (ca == 0) return 0;
    }
}

} // namespace

std::int16_t SafeStrIComp(const char* first, const char* second) {
    return Compare<true>(first, second);
}

std::int16_t SafeStrComp(const char* first, const char* second) {
    return Compare<false>(first, second);
}

char* SafeStrCopy(char* destination, const char* source) {
    if (source == nullptr) {
        destination[0] = '\0';
    } else {
        std::strcpy(destination, source);
    }
    return destination;
}

char* SafeStrUpper(char* text) {
    // The length serves only as the null and empty test; the loop runs to the terminator, even
    // past 32767 characters.
    if (SafeStrLen(text) > 0) {
        for (char* p = text; *p != '\0'; ++p)
            *p = static_cast<char>(FoldCase(static_cast<unsigned char>(*p)));
    }
    return text;
}

} // namespace brindle
