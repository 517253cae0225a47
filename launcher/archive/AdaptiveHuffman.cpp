#include "AdaptiveHuffman.h"

#include <algorithm>

namespace brindle {

void AdaptiveHuffman::Reset() {
    for (int i = 0; i < Leaves; ++i) {
        freq_[static_cast<std::size_t>(i)] = 1;
        son_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + Nodes);
        parent_[static_cast<std::size_t>(i + Nodes)] = static_cast<std::int16_t>(i);
    }
    for (int i = 0, j = Leaves; j <= Root; i += 2, ++j) {
        const auto uj = static_cast<std::size_t>(j);
        freq_[uj] = static_cast<std::uint16_t>(freq_[static_cast<std::size_t>(i)] +
                                               freq_[static_cast<std::size_t>(i + 1)]);
        son_[uj] = static_cast<std::int16_t>(i);
        parent_[static_cast<std::size_t>(i)] = parent_[static_cast<std::size_t>(i + 1)] =
            static_cast<std::int16_t>(j);
    }
    std::fill(freq_.begin() + Nodes, freq_.end(), std::uint16_t{0xFFFF});
    parent_[Root] = 0;
}

void AdaptiveHuffman::Rebuild() {
    // The leaves in their order with halved frequencies, rounding up: still
    // in order.
    std::array<std::uint16_t, Leaves> leafFreq{};
    std::array<std::int16_t, Leaves> leafSon{};
    std::size_t leaves = 0;
    for (std::size_t i = 0; i < Nodes; ++i) {
        if (son_[i] >= Nodes) {
            leafFreq[leaves] = static_cast<std::uint16_t>((freq_[i] + 1) / 2);
            leafSon[leaves] = son_[i];
            ++leaves;
        }
    }
    // Pairs are joined in order, each new node going after every node of a
    // frequency not above its own. The sums never decrease and exceed both
    // parts, so the new nodes come in order and a node's place is final
    // before it is joined: merging the leaves with the new nodes, a leaf
    // first where they are equal, gives the same order in one pass.
    std::size_t nextLeaf = 0;
    std::array<std::uint16_t, Nodes - Leaves> joinedFreq{};
    std::size_t joined = 0;
    std::size_t taken = 0;
    for (std::size_t place = 0; place < Nodes; ++place) {
        const bool leaf =
            nextLeaf < Leaves && (taken == joined || leafFreq[nextLeaf] <= joinedFreq[taken]);
        if (leaf) {
            freq_[place] = leafFreq[nextLeaf];
            son_[place] = leafSon[nextLeaf];
            ++nextLeaf;
        } else {
            freq_[place] = joinedFreq[taken];
            son_[place] = static_cast<std::int16_t>(2 * taken);
            ++taken;
        }
        if (place % 2 == 1) {
            joinedFreq[joined++] = static_cast<std::uint16_t>(freq_[place - 1] + freq_[place]);
        }
    }
    for (std::size_t i = 0; i < Nodes; ++i) {
        const auto k = static_cast<std::size_t>(son_[i]);
        if (k >= Nodes) {
            parent_[k] = static_cast<std::int16_t>(i);
        } else {
            parent_[k] = parent_[k + 1] = static_cast<std::int16_t>(i);
        }
    }
}

} // namespace brindle
