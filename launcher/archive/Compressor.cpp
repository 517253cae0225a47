#include "Compressor.h"

#include <algorithm>
#include <array>
#include <vector>

#include "launcher/archive/AdaptiveHuffman.h"
#include "launcher/archive/Expander.h"
#include "launcher/archive/PositionCode.h"

namespace brindle {

namespace {

constexpr std::size_t Window = Expander::WindowSize;
constexpr std::size_t MaxMatch = AdaptiveHuffman::MaxMatch;
constexpr std::size_t MinMatch = AdaptiveHuffman::MinMatch;
constexpr std::size_t HashSize = 1 << 15;
constexpr std::size_t ChainRing = 2 * Window;
constexpr int MaxChain = 256;

class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    // Appends the low `length` (at most 32) bits of `code`, most significant first.
    void Put(std::uint32_t code, unsigned length) {
        acc_ = (acc_ << length) | (code & ((std::uint64_t{1} << length) - 1));
        count_ += length;
        while (count_ >= 8) {
            count_ -= 8;
            out_.push_back(static_cast<char>((acc_ >> count_) & 0xFF));
        }
    }
    void Flush() {
        if (count_ > 0) Put(0, 8 - count_);
    }

private:
    std::string& out_;
    std::uint64_t acc_ = 0;
    unsigned count_ = 0;
};

class SymbolWriter {
public:
    explicit SymbolWriter(BitWriter& bits) : bits_(bits) {}
    void Symbol(int symbol) {
        // The path from the leaf up: an odd place is a second child, a 1 bit.
        std::size_t depth = 0;
        for (std::int32_t node = tree_.LeafNode(symbol); node != AdaptiveHuffman::Root;
             node = tree_.Parent(node))
            path_[depth++] = static_cast<std::uint8_t>(node & 1);
        while (depth > 0) {
            const unsigned take = static_cast<unsigned>(std::min<std::size_t>(depth, 32));
            std::uint32_t code = 0;
            for (unsigned k = 0; k < take; ++k)
                code = (code << 1) | path_[--depth];
            bits_.Put(code, take);
        }
        tree_.Update(symbol);
    }
    void Position(std::size_t position) {
        const std::size_t upper = position >> 6;
        const unsigned length = position_code::Length[upper];
        bits_.Put(std::uint32_t{position_code::Code[upper]} >> (8 - length), length);
        bits_.Put(static_cast<std::uint32_t>(position & 0x3F), 6);
    }

private:
    BitWriter& bits_;
    AdaptiveHuffman tree_;
    std::array<std::uint8_t, AdaptiveHuffman::Nodes> path_{};
};

// Finds matches in `text`, which holds the blank window followed by the data.
class MatchFinder {
public:
    explicit MatchFinder(const std::string& text)
        : text_(text), head_(HashSize, -1), prev_(ChainRing, -1) {}

    void Insert(std::size_t pos) {
        if (pos + MinMatch > text_.size()) return;
        const std::size_t h = Hash(pos);
        prev_[pos % ChainRing] = head_[h];
        head_[h] = static_cast<std::int64_t>(pos);
    }

    // Longest match for `pos` at a distance of 1 to 4096, nearest first.
    std::size_t Find(std::size_t pos, std::size_t& distance) const {
        const std::size_t limit = std::min(MaxMatch, text_.size() - pos);
        if (limit < MinMatch) return 0;
        std::size_t best = 0;
        int chain = MaxChain;
        for (std::int64_t cand = head_[Hash(pos)]; cand >= 0 && chain-- > 0;
             cand = prev_[static_cast<std::size_t>(cand) % ChainRing]) {
            const auto c = static_cast<std::size_t>(cand);
            if (c >= pos) continue;
            if (pos - c > Window) break;
            if (text_[c + best] != text_[pos + best]) continue;
            std::size_t length = 0;
            while (length < limit && text_[c + length] == text_[pos + length])
                ++length;
            if (length > best) {
                best = length;
                distance = pos - c;
                if (best == limit) break;
            }
        }
        return best >= MinMatch ? best : 0;
    }

private:
    std::size_t Hash(std::size_t pos) const {
        const auto b = [&](std::size_t k) {
            return static_cast<std::size_t>(static_cast<unsigned char>(text_[pos + k]));
        };
        return ((b(0) << 10) ^ (b(1) << 5) ^ b(2)) & (HashSize - 1);
    }

    const std::string& text_;
    std::vector<std::int64_t> head_;
    std::vector<std::int64_t> prev_;
};

} // namespace

std::string Compress(std::string_view data) {
    std::string text(Window, ' ');
    text.append(data);
    std::string out;
    out.reserve(data.size() / 2 + 16);
    BitWriter bits(out);
    SymbolWriter writer(bits);
    MatchFinder finder(text);
    // Only the last stretch of the blank window is worth indexing: every
    // useful alignment of a run of blanks lies within it.
    for (std::size_t pos = Window - 2 * MaxMatch; pos < Window; ++pos)
        finder.Insert(pos);

    std::size_t pos = Window;
    while (pos < text.size()) {
        std::size_t distance = 0;
        std::size_t length = finder.Find(pos, distance);
        if (length > 0 && length < MaxMatch && pos + 1 < text.size()) {
            // Look one byte ahead: a longer match there is worth a literal now.
            finder.Insert(pos);
            std::size_t nextDistance = 0;
            if (finder.Find(pos + 1, nextDistance) > length) {
                writer.Symbol(static_cast<unsigned char>(text[pos]));
                ++pos;
                continue;
            }
            for (std::size_t k = 1; k < length; ++k)
                finder.Insert(pos + k);
        } else {
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
                finder.Insert(pos + k);
        }
        if (length == 0) {
            writer.Symbol(static_cast<unsigned char>(text[pos]));
            ++pos;
        } else {
            writer.Symbol(static_cast<int>(length - MinMatch) + AdaptiveHuffman::FirstMatch);
            writer.Position(distance - 1);
            pos += length;
        }
    }
    writer.Symbol(AdaptiveHuffman::EndOfData);
    bits.Flush();
    return out;
}

} // namespace brindle
