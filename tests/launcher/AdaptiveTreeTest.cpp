// The tree updated along a decoded path ends up as the tree updated through
// the parents, and the prefix table kept up to date through every swap reads
// the same as a walk of the tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "launcher/archive/AdaptiveHuffman.h"
#include "launcher/archive/PrefixTable.h"

namespace brindle {
namespace {

// Symbols in phases, each favouring a different small set, with every symbol
// now and then: frequencies keep overtaking one another near the root, and
// rare symbols sit deep below the table's levels.
std::vector<int> Symbols(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> symbols;
    std::vector<int> hot(12);
    for (std::size_t k = 0; k < count; ++k) {
        if (k % 3000 == 0)
            for (int& s : hot)
                s = static_cast<int>(random() % AdaptiveHuffman::Leaves);
        const unsigned pick = random() % 16;
        symbols.push_back(pick < hot.size() ? hot[pick]
                                            : static_cast<int>(random() % AdaptiveHuffman::Leaves));
    }
    return symbols;
}

// The nodes from the root down to the symbol's leaf.
std::vector<std::int16_t> PathTo(const AdaptiveHuffman& tree, int symbol) {
    std::vector<std::int16_t> path;
    for (std::int32_t node = tree.LeafNode(symbol); node != AdaptiveHuffman::Root;
         node = tree.Parent(node))
        path.push_back(static_cast<std::int16_t>(node));
    path.push_back(AdaptiveHuffman::Root);
    std::reverse(path.begin(), path.end());
    return path;
}

bool SameTree(const AdaptiveHuffman& a, const AdaptiveHuffman& b) {
    for (std::int32_t node = 0; node < AdaptiveHuffman::Nodes; ++node)
        if (a.Son(node) != b.Son(node) || a.Parent(node) != b.Parent(node)) return false;
    for (int symbol = 0; symbol < AdaptiveHuffman::Leaves; ++symbol)
        if (a.LeafNode(symbol) != b.LeafNode(symbol)) return false;
    return true;
}

// Every table entry against a walk of the tree: the nodes the bits pass,
// stopping at a leaf or after the table's levels.
::testing::AssertionResult TableMatches(const PrefixTable& table, const AdaptiveHuffman& tree) {
    constexpr unsigned Bits = PrefixTable::Bits;
    for (std::uint64_t code = 0; code < (1u << Bits); ++code) {
        const PrefixTable::Entry& entry = table.Look(code << (64 - Bits));
        const PrefixTable::Lead lead = table.LeadOf(code << (64 - Bits));
        std::int32_t node = AdaptiveHuffman::Root;
        unsigned depth = 0;
        while (depth < Bits && tree.Son(node) < AdaptiveHuffman::Nodes) {
            node = tree.Son(node) + static_cast<std::int32_t>((code >> (Bits - 1 - depth)) & 1);
            if (depth >= entry.length || entry.path[depth] != node)
                return ::testing::AssertionFailure() << "code " << code << " level " << depth;
            ++depth;
        }
        if (entry.length != depth)
            return ::testing::AssertionFailure() << "code " << code << " length " << entry.length;
        if (lead.length != depth)
            return ::testing::AssertionFailure()
                   << "code " << code << " lead length " << lead.length;
        if (lead.end != node) return ::testing::AssertionFailure() << "code " << code << " end";
        // The rest pads the path for the tree's update.
        for (std::size_t level = depth; level < Bits; ++level)
            if (entry.path[level] != AdaptiveHuffman::Padding(level))
                return ::testing::AssertionFailure() << "code " << code << " padding " << level;
    }
    return ::testing::AssertionSuccess();
}

TEST(AdaptiveTree, UpdateAlongThePathMatchesUpdateThroughParents) {
    constexpr std::size_t Levels = PrefixTable::Bits;
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        AdaptiveHuffman byParents;
        AdaptiveHuffman byPath;
        PrefixTable table(byPath);
        // Past the first rebuild at 0x8000 and several after it.
        const std::vector<int> symbols = Symbols(90000, seed);
        for (std::size_t k = 0; k < symbols.size(); ++k) {
            const int symbol = symbols[k];
            const std::vector<std::int16_t> path = PathTo(byPath, symbol);
            byParents.Update(symbol);
            if (!table.Valid()) table.Build();
            // The decoder's parts: the table's levels, padded, then those walked.
            const std::size_t depth = path.size() - 1;
            const std::size_t upper = 1 + k % std::min(depth, Levels);
            std::array<std::int16_t, Levels> top{};
            for (std::size_t level = 0; level < Levels; ++level)
                top[level] = level < upper ? path[1 + level] : AdaptiveHuffman::Padding(level);
            byPath.UpdateAlong(top, upper, path.data() + 1 + upper, depth - upper, table);
            ASSERT_EQ(byPath.LeafNode(symbol), byParents.LeafNode(symbol)) << k;
            if (k % 61 == 0) {
                ASSERT_TRUE(SameTree(byPath, byParents)) << k;
            }
            // The table follows every swap; after a rebuild it is built anew.
            if (table.Valid() && (k < 3000 || k % 29 == 0)) {
                ASSERT_TRUE(TableMatches(table, byPath)) << k;
            }
        }
        EXPECT_TRUE(SameTree(byPath, byParents));
    }
}

TEST(AdaptiveTree, TableBuiltFromTheStartingTree) {
    AdaptiveHuffman tree;
    PrefixTable table(tree);
    EXPECT_FALSE(table.Valid());
    table.Build();
    ASSERT_TRUE(table.Valid());
    EXPECT_TRUE(TableMatches(table, tree));
}

} // namespace
} // namespace brindle
