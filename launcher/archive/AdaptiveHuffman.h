#pragma once
// The adaptive Huffman tree of the archives' compressed streams: 315 leaves
// (bytes 0-255, 256 = end of data, 257-314 = matches of length 3-60), 629
// nodes, root 628. Siblings sit side by side with the first child at an even
// place, so a node's place tells which bit leads to it. After each symbol its
// leaf and every ancestor gain one, nodes being swapped so that frequencies
// stay in non-decreasing order; when the root reaches 0x8000 the tree is first
// rebuilt from the leaves with halved frequencies.

#include <array>
#include <cstddef>
#include <cstdint>

namespace brindle {

class AdaptiveHuffman {
public:
    static constexpr int Leaves = 315;
    static constexpr int Nodes = 2 * Leaves - 1; // 629
    static constexpr int Root = Nodes - 1;       // 628
    static constexpr int EndOfData = 256;
    static constexpr int FirstMatch = 257;
    static constexpr int MinMatch = 3;
    static constexpr int MaxMatch = 60;
    static constexpr std::uint16_t RebuildAt = 0x8000;
    // Places past the root whose frequency no count reaches: every search
    // for the end of a run of equal frequencies, which looks up to eight
    // places ahead, stops there.
    static constexpr std::size_t Sentinels = 8;

    AdaptiveHuffman() { Reset(); }
    void Reset();

    // First child of an inner node; a leaf s is stored as Nodes + s.
    std::int32_t Son(std::int32_t node) const { return son_[static_cast<std::size_t>(node)]; }
    std::int32_t Parent(std::int32_t node) const { return parent_[static_cast<std::size_t>(node)]; }
    // The node holding a leaf.
    std::int32_t LeafNode(int symbol) const {
        return parent_[static_cast<std::size_t>(symbol + Nodes)];
    }

    // Counts one more occurrence of the symbol.
    void Update(int symbol) {
        NoWatcher none;
        Update(symbol, none);
    }
    // The same, telling a watcher about every change of the tree's shape:
    // watcher.Swapped(c, l) after the subtrees of nodes c and l traded
    // places, watcher.Rebuilt() after the tree was built anew.
    template <typename Watcher> void Update(int symbol, Watcher& watcher);
    // The same for the symbol whose leaf a decoder just reached: the nodes
    // below the root, from the top, are upper[0..upperLength) and then
    // lower[0..lowerLength), the last holding the leaf; upper is padded
    // from upperLength on (upper[k] == Padding(k)) so that its levels take a
    // fixed number of steps. The nodes to count are known up to the first
    // swap, so the climb does not wait for each parent in turn. Neither part
    // is read again after a swap, so a watcher may rewrite them from then on.
    template <std::size_t N, typename Watcher>
    void UpdateAlong(const std::array<std::int16_t, N>& upper, std::size_t upperLength,
                     const std::int16_t* lower, std::size_t lowerLength, Watcher& watcher);

    // Places outside the tree that pad a path to a fixed length: counting
    // one more there changes nothing. Each level has its own, so that their
    // counts do not wait for one another.
    static constexpr std::size_t MaxPadding = 16;
    static constexpr std::int16_t Padding(std::size_t level) {
        return static_cast<std::int16_t>(Nodes + Sentinels + 2 * level);
    }

private:
    struct NoWatcher {
        void Swapped(std::size_t, std::size_t) {}
        void Rebuilt() {}
    };

    void Rebuild();
    // Counts one more for node c and, when that breaks the order, swaps it
    // with the last node of a smaller frequency; returns where c's subtree is.
    template <typename Watcher> std::size_t Increment(std::size_t c, Watcher& watcher);
    // The last place from c + 1 on whose frequency is below k, which that of
    // c + 1 is.
    std::size_t LastBelow(std::size_t c, std::uint16_t k) const;
    // Counts one more for node c and every ancestor.
    template <typename Watcher> void Climb(std::size_t c, Watcher& watcher);
    // Counts one more for every ancestor of the place a swap moved a count
    // to, expecting it `levels` below the root as the node it left was.
    template <typename Watcher>
    void ClimbFrom(std::size_t at, std::size_t levels, Watcher& watcher);

    // A parent slot that belongs to no node: a swap writes there the parent
    // of a leaf's second child, which a leaf does not have.
    static constexpr std::size_t Spare = Nodes + Leaves;

    // Past the root: sentinels above every real frequency, then the padding
    // places, each followed by a sentinel.
    std::array<std::uint16_t, Nodes + Sentinels + 2 * MaxPadding> freq_{};
    std::array<std::int16_t, Nodes> son_{};
    std::array<std::int16_t, Nodes + Leaves + 1> parent_{};
};

// Inline: the expander calls these once per symbol, on its hot path.
template <typename Watcher>
inline std::size_t AdaptiveHuffman::Increment(std::size_t c, Watcher& watcher) {
    const auto k = static_cast<std::uint16_t>(++freq_[c]);
    if (k <= freq_[c + 1]) return c;
    const std::size_t l = LastBelow(c, k);
    freq_[c] = freq_[l];
    freq_[l] = k;

    // A leaf has no second child: its sibling's parent goes to a spare place.
    const auto i = static_cast<std::size_t>(son_[c]);
    parent_[i] = static_cast<std::int16_t>(l);
    parent_[i < Nodes ? i + 1 : Spare] = static_cast<std::int16_t>(l);

    const auto j = static_cast<std::size_t>(son_[l]);
    son_[l] = static_cast<std::int16_t>(i);
    parent_[j] = static_cast<std::int16_t>(c);
    parent_[j < Nodes ? j + 1 : Spare] = static_cast<std::int16_t>(c);
    son_[c] = static_cast<std::int16_t>(j);
    watcher.Swapped(c, l);
    return l;
}

inline std::size_t AdaptiveHuffman::LastBelow(std::size_t c, std::uint16_t k) const {
    // From c + 1 on the frequencies are in order, so the nodes below k come
    // first: counting them finds the last without a loop in most cases. Runs
    // of equal counts are long in varied data, so eight places are counted;
    // each is read on its own, as a count just written is passed on to a
    // read of the same size at once.
    std::size_t l = c + 1;
    for (std::size_t d = 2; d <= 8; ++d)
        l += k > freq_[c + d] ? 1u : 0u;
    if (l == c + 8) {
        while (k > freq_[l + 1])
            ++l;
    }
    return l;
}

template <typename Watcher> inline void AdaptiveHuffman::Climb(std::size_t c, Watcher& watcher) {
    do {
        c = static_cast<std::size_t>(parent_[Increment(c, watcher)]);
    } while (c != 0);
}

template <typename Watcher>
inline void AdaptiveHuffman::ClimbFrom(std::size_t at, std::size_t levels, Watcher& watcher) {
    // Equal counts mostly sit at equal depths, so the climb's length is known
    // up front: its end costs no wait for the last parent. The checks of
    // where it got to hold almost always.
    auto up = static_cast<std::size_t>(parent_[at]);
    for (std::size_t k = levels; k > 0; --k) {
        if (up == Root) break; // less deep than the node it left
        up = static_cast<std::size_t>(parent_[Increment(up, watcher)]);
    }
    if (up == Root) {
        ++freq_[Root]; // the sentinel past it is above any count: it never moves
    } else {
        Climb(up, watcher); // deeper than the node it left
    }
}

template <typename Watcher> inline void AdaptiveHuffman::Update(int symbol, Watcher& watcher) {
    if (freq_[Root] == RebuildAt) {
        Rebuild();
        watcher.Rebuilt();
    }
    Climb(static_cast<std::size_t>(parent_[static_cast<std::size_t>(symbol + Nodes)]), watcher);
}

template <std::size_t N, typename Watcher>
inline void AdaptiveHuffman::UpdateAlong(const std::array<std::int16_t, N>& upper,
                                         std::size_t upperLength, const std::int16_t* lower,
                                         std::size_t lowerLength, Watcher& watcher) {
    static_assert(N <= MaxPadding);
    if (freq_[Root] == RebuildAt) {
        // The path is of the old tree.
        const std::int16_t leaf = lowerLength > 0 ? lower[lowerLength - 1] : upper[upperLength - 1];
        Update(son_[static_cast<std::size_t>(leaf)] - Nodes, watcher);
        return;
    }
    for (std::size_t k = lowerLength; k > 0; --k) {
        const auto c = static_cast<std::size_t>(lower[k - 1]);
        const std::size_t at = Increment(c, watcher);
        if (at != c) {
            // From here on the ancestors are those of another place.
            ClimbFrom(at, upperLength + k - 1, watcher);
            return;
        }
    }
    // A fixed count of steps: the loop's end is never mispredicted.
    for (std::size_t k = N; k > 0; --k) {
        const auto c = static_cast<std::size_t>(upper[k - 1]);
        const std::size_t at = Increment(c, watcher);
        if (at != c) {
            ClimbFrom(at, k - 1, watcher);
            return;
        }
    }
    ++freq_[Root]; // the sentinel past it is above any count: it never moves
}

} // namespace brindle
