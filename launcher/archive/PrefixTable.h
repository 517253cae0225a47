#pragma once
// A lookup table for the top levels of the adaptive Huffman tree: for every
// value of the next Bits input bits, the nodes those bits (or fewer, where a
// leaf comes first) pass from the root, so a symbol's first levels cost one
// lookup instead of a step per bit. The tree reports each swap of two
// subtrees; where either lies within the table's levels, the entries below
// those two places change: mostly the two lie at one depth and their entries
// trade tails, otherwise they are filled again. Near the bottom of the table
// either touches only a few.

#include <array>
#include <cstdint>

#include "launcher/archive/AdaptiveHuffman.h"

namespace brindle {

class PrefixTable {
public:
    static constexpr unsigned Bits = 8;

    struct Entry {
        // The nodes passed, from the first level down; path[length - 1] is
        // where the bits lead. The rest is padding for the tree's update.
        std::array<std::int16_t, Bits> path;
        std::uint8_t length; // how many of the bits it takes
    };
    // What a decoder needs first of an entry, in a small array of its own:
    // finding the next symbol waits for this lookup, and a four-byte entry
    // is found from the bits without any arithmetic.
    struct Lead {
        std::int16_t end; // path[length - 1]
        std::uint8_t length;
    };

    explicit PrefixTable(const AdaptiveHuffman& tree) : tree_(tree) {}
    PrefixTable(const PrefixTable&) = delete;
    PrefixTable& operator=(const PrefixTable&) = delete;

    bool Valid() const { return valid_; }
    void Invalidate() { valid_ = false; }
    // Fills the table from the tree as it is now.
    void Build();

    // The entry for the next Bits bits, which stand at the top of the word.
    const Entry& Look(std::uint64_t bits) const {
        return entries_[static_cast<std::size_t>(bits >> (64 - Bits))];
    }
    Lead LeadOf(std::uint64_t bits) const {
        return leads_[static_cast<std::size_t>(bits >> (64 - Bits))];
    }

    // Watcher calls from the tree's updates.
    void Swapped(std::size_t c, std::size_t l) {
        // Entries name places, so only a place above the table's last level
        // has entries that change: those of the nodes below it.
        if (valid_ && (depth_[c] < Bits || depth_[l] < Bits)) Refill(c, l);
    }
    void Rebuilt() { valid_ = false; }

private:
    static constexpr std::uint8_t Outside = 0xFF;
    // The tree's places and those of the padding.
    static constexpr std::size_t Places =
        static_cast<std::size_t>(AdaptiveHuffman::Padding(AdaptiveHuffman::MaxPadding - 1)) + 1;

    void Refill(std::size_t c, std::size_t l);
    // Forgets the places below `node` that the table covered.
    void Forget(std::size_t node);
    // `at` holds the path to a node the table covers; `code` the bits that
    // lead there.
    void Fill(Entry& at, unsigned code);

    const AdaptiveHuffman& tree_;
    std::array<Entry, std::size_t{1} << Bits> entries_{};
    std::array<Lead, std::size_t{1} << Bits> leads_{};
    // For each place the table covers, its depth and the bits that lead
    // there; Outside for the others.
    std::array<std::uint8_t, AdaptiveHuffman::Nodes> depth_{};
    std::array<std::uint16_t, Places> code_{};
    bool valid_ = false;
};

} // namespace brindle
