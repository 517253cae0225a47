#include "PrefixTable.h"

#include <utility>

namespace brindle {

void PrefixTable::Build() {
    depth_.fill(Outside);
    depth_[AdaptiveHuffman::Root] = 0;
    code_[AdaptiveHuffman::Root] = 0;
    const std::int32_t son = tree_.Son(AdaptiveHuffman::Root);
    for (unsigned bit = 0; bit < 2; ++bit) {
        Entry start{};
        start.length = 1;
        start.path[0] = static_cast<std::int16_t>(son + static_cast<std::int32_t>(bit));
        Fill(start, bit);
    }
    valid_ = true;
}

void PrefixTable::Refill(std::size_t c, std::size_t l) {
    if (depth_[c] == depth_[l]) {
        // Subtrees trading places at one depth: the places below each are
        // those that were below the other, at the same levels, so the tails
        // of the two spans of entries trade places, and those places keep
        // their depth but take the other's bits. Padding takes bits too, in
        // places kept for it, so that nothing here needs to tell them apart.
        const unsigned depth = depth_[c];
        const unsigned span = 1u << (Bits - depth);
        const unsigned first = code_[c] * span;
        const unsigned second = code_[l] * span;
        for (unsigned k = 0; k < span; ++k) {
            Entry& a = entries_[first + k];
            Entry& b = entries_[second + k];
            std::swap(a.length, b.length);
            for (unsigned level = depth; level < Bits; ++level) {
                const std::int16_t below = a.path[level];
                a.path[level] = b.path[level];
                b.path[level] = below;
                const unsigned shift = Bits - 1 - level;
                code_[static_cast<std::size_t>(a.path[level])] =
                    static_cast<std::uint16_t>((first + k) >> shift);
                code_[static_cast<std::size_t>(below)] =
                    static_cast<std::uint16_t>((second + k) >> shift);
            }
            leads_[first + k] = Lead{a.path[a.length - 1u], a.length};
            leads_[second + k] = Lead{b.path[b.length - 1u], b.length};
        }
        return;
    }
    // Two leaves trading places leave every path as it was.
    if (tree_.Son(static_cast<std::int32_t>(c)) >= AdaptiveHuffman::Nodes &&
        tree_.Son(static_cast<std::int32_t>(l)) >= AdaptiveHuffman::Nodes)
        return;
    // Forget first: one place's former subtree may be found below the other,
    // which need not lie within the table itself.
    for (const std::size_t node : {c, l})
        Forget(node);
    for (const std::size_t node : {c, l}) {
        if (depth_[node] == Outside) continue;
        const unsigned depth = depth_[node];
        const unsigned code = code_[node];
        // The nodes above are as they were: any entry below shows the way.
        Entry at = entries_[code << (Bits - depth)];
        at.length = static_cast<std::uint8_t>(depth);
        Fill(at, code);
    }
}

void PrefixTable::Forget(std::size_t node) {
    const std::int32_t son = tree_.Son(static_cast<std::int32_t>(node));
    if (son >= AdaptiveHuffman::Nodes) return;
    for (std::int32_t child = son; child <= son + 1; ++child) {
        const auto c = static_cast<std::size_t>(child);
        if (depth_[c] == Outside) continue;
        depth_[c] = Outside;
        Forget(c);
    }
}

void PrefixTable::Fill(Entry& at, unsigned code) {
    const std::int16_t node = at.path[at.length - 1u];
    const auto place = static_cast<std::size_t>(node);
    depth_[place] = at.length;
    code_[place] = static_cast<std::uint16_t>(code);
    const std::int32_t son = tree_.Son(node);
    if (son >= AdaptiveHuffman::Nodes || at.length == Bits) {
        // Every continuation of these bits passes the same nodes.
        Entry entry = at;
        for (std::size_t level = at.length; level < Bits; ++level)
            entry.path[level] = AdaptiveHuffman::Padding(level);
        const unsigned span = 1u << (Bits - at.length);
        for (unsigned k = code * span; k < (code + 1) * span; ++k) {
            entries_[k] = entry;
            leads_[k] = Lead{node, at.length};
        }
        return;
    }
    ++at.length;
    for (unsigned bit = 0; bit < 2; ++bit) {
        at.path[at.length - 1u] = static_cast<std::int16_t>(son + static_cast<std::int32_t>(bit));
        Fill(at, code * 2 + bit);
    }
    --at.length;
}

} // namespace brindle
