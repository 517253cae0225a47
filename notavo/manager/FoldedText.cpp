/*
 * Compares texts byte by byte, folding both sides as it goes, so no lower-case copies are made.
 * The cast to unsigned char before each fold keeps bytes above 127 from turning negative where
 * char is signed.
 */
#include "FoldedText.h"

#include <algorithm>

#include "kit/text/SafeStr.h"

namespace brindle {

namespace {

bool SameFolded(char a, char b) {
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

} // namespace

int CompareFolded(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < common; ++k) {
        const int x = FoldCase(static_cast<unsigned char>(a[k]));
        const int y = FoldCase(static_cast<unsigned char>(b[k]));
        if (x != y) return x - y;
    }
    // Reached when the common part is equal: "car" sorts before "Cart", and "car" equals "CAR".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool StartsWithFolded(std::string_view text, std::string_view start) {
    // The size test must come first, or std::equal could read past the end of `text`. An empty
    // start matches every text.
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), SameFolded);
}

bool ContainsFolded(std::string_view text, std::string_view needle) {
    if (needle.empty() || needle.size() > text.size()) return false;
    // Scans for the first character before comparing the rest, which keeps
    // a search over many long texts quick.
    const unsigned char first = FoldCase(static_cast<unsigned char>(needle[0]));
    const std::string_view rest = needle.substr(1);
    // The last place where the needle still fits: 10 characters and a needle of 4 give 6. The size
    // test above keeps the subtraction from wrapping round.
    const std::size_t last = text.size() - needle.size();
    for (std::size_t k = 0; k <= last; ++k) {
        if (FoldCase(static_cast<unsigned char>(text[k])) != first) continue;
        if (std::equal(rest.begin(), rest.end(), text.begin() + static_cast<std::ptrdiff_t>(k + 1),
                       SameFolded))
            return true;
    }
    return false;
}

} // namespace brindle
