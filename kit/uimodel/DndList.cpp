/*
 * Holds the row arithmetic of a list: hit rows, move targets, prefix search and two numbers packed
 * in one.
 */
#include "DndList.h"

#include <cstdint>

namespace brindle {

namespace {

// Case is folded for a-z only, as everywhere in the suite.
char Fold(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int DndItemAtY(int y, int itemHeight, int firstVisible) {
    return (itemHeight > 0 ? y / itemHeight : 0) + firstVisible;
}

// Taking the row out first shifts later ones up: moving 1 to 4 inserts at 3.
int DndMoveInsertRow(int from, int to, int count) {
    if (to == -1) return count;
    return to > from ? to - 1 : to;
}

// Begins behind `after` and wraps, trying that row last: with 3 rows and after = 1 the order is 2,
// 0, 1. An empty text matches the first row tried.
int DndSelectByPrefix(const std::vector<std::string>& items, std::string_view text, int after) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return -1;
    const auto matches = [&](int k) {
        const std::string& item = items[static_cast<std::size_t>(k)];
        if (item.size() < text.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (Fold(item[i]) != Fold(text[i])) return false;
        return true;
    };
    const int start = after < 0 || after >= count ? 0 : after + 1;
    for (int k = 0; k < count; ++k) {
        const int index = (start + k) % count;
        if (matches(index)) return index;
    }
    return -1;
}

unsigned long DndPair(int low, int high) {
    return static_cast<unsigned long>(static_cast<std::uint16_t>(low)) |
           (static_cast<unsigned long>(static_cast<std::uint16_t>(high)) << 16);
}

// The int16_t cast restores the sign: -1 is packed as 0xFFFF and comes back as -1.
int DndPairLow(unsigned long pair) {
    return static_cast<std::int16_t>(pair & 0xFFFF);
}
int DndPairHigh(unsigned long pair) {
    return static_cast<std::int16_t>((pair >> 16) & 0xFFFF);
}

} // namespace brindle
