// The expander gives the same bytes and the same outcome however its input
// is cut into blocks and however much output room each call has: near the
// ends of its buffers it reads symbol by symbol and bit by bit, elsewhere
// whole symbols at a time, and the two must hand over at any point.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "launcher/archive/Compressor.h"
#include "launcher/archive/Expander.h"

namespace brindle {
namespace {

struct Expanded {
    std::string output;
    Expander::Status status = Expander::Status::Suspended;
};

Expanded Expand(const std::string& stream, std::size_t block, std::size_t room) {
    Expander expander;
    Expanded result;
    std::vector<std::uint8_t> buffer(room);
    const auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
    std::size_t at = 0;
    for (int calls = 0; calls < 100000000; ++calls) {
        const std::size_t size = std::min(block, stream.size() - at);
        const bool last = at + size == stream.size();
        // Each block in memory of its own size, so that a sanitizer sees any
        // read past it.
        const std::vector<std::uint8_t> piece(input + at, input + at + size);
        const auto r = expander.Run(piece.data(), size, last, buffer.data(), buffer.size());
        at += r.consumed;
        result.output.append(reinterpret_cast<const char*>(buffer.data()), r.produced);
        result.status = r.status;
        if (r.status != Expander::Status::Suspended) break;
    }
    return result;
}

// Literals and matches of every kind: text, noise that drives symbols deep
// into the tree, runs that copy from one and three bytes back, and enough
// symbols for the tree to be rebuilt several times.
std::string Mixed() {
    std::mt19937 random(7);
    static const char* words[] = {"window ", "match ", "literal ", "tree ", "node ", "leaf "};
    std::string data;
    while (data.size() < 70000) {
        switch (random() % 5) {
        case 0:
            for (int k = 0; k < 40; ++k)
                data += words[random() % 6];
            break;
        case 1:
            for (int k = 0; k < 300; ++k)
                data.push_back(static_cast<char>(random() & 0xFF));
            break;
        case 2:
            data.append(5 + random() % 200, static_cast<char>(random() & 0xFF));
            break;
        case 3:
            for (int k = 0; k < 30; ++k)
                data += "abc";
            break;
        default: // a repeat from far back in the window
            if (data.size() > 4000) data += data.substr(data.size() - 4000 + random() % 100, 60);
        }
    }
    return data;
}

TEST(ExpanderBlocks, SameBytesForEveryCut) {
    const std::string data = Mixed();
    const std::string stream = Compress(data);
    struct Cut {
        std::size_t block;
        std::size_t room;
    };
    std::vector<Cut> cuts;
    for (std::size_t block = 1; block <= 40; ++block) {
        cuts.push_back({block, 65});
        cuts.push_back({block, 16384});
    }
    for (const std::size_t block : {std::size_t{4095}, std::size_t{16384}, stream.size()})
        for (const std::size_t room : {1u, 63u, 64u, 65u, 4097u})
            cuts.push_back({block, room});
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(::testing::Message() << "block " << cut.block << " room " << cut.room);
        const Expanded result = Expand(stream, cut.block, cut.room);
        EXPECT_EQ(result.status, Expander::Status::Finished);
        ASSERT_EQ(result.output.size(), data.size());
        EXPECT_TRUE(result.output == data);
    }
}

TEST(ExpanderBlocks, CutStreamsAreDamagedAlike) {
    // Told that nothing follows, a stream cut anywhere ends as damaged, with
    // the same bytes before that whatever the blocks.
    const std::string stream = Compress(Mixed());
    for (const std::size_t length : {std::size_t{1}, std::size_t{9}, std::size_t{100},
                                     std::size_t{5001}, stream.size() / 2, stream.size() - 1}) {
        SCOPED_TRACE(length);
        const std::string cut = stream.substr(0, length);
        const Expanded whole = Expand(cut, cut.size(), 1 << 20);
        EXPECT_EQ(whole.status, Expander::Status::Damaged);
        for (const std::size_t block : {std::size_t{1}, std::size_t{8}, std::size_t{13}}) {
            const Expanded pieces = Expand(cut, block, 65);
            EXPECT_EQ(pieces.status, Expander::Status::Damaged);
            EXPECT_TRUE(pieces.output == whole.output) << block;
        }
    }
}

} // namespace
} // namespace brindle
