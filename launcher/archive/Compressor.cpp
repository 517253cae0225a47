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
// How far past its position one step of the compressor reads: a match of up
// to MaxMatch bytes looked for one byte ahead, and the hash of the last byte
// such a match indexes. A step waits until that many bytes follow it (or the
// data has ended), so that it sees just what it would see in the whole data.
constexpr std::size_t Lookahead = MaxMatch + MinMatch;
// Data is taken in this much at a time, and the bytes that have left the
// window are dropped once this many have gathered: what is kept never grows
// beyond the window and about twice this.
constexpr std::size_t Slice = std::size_t{1} << 16;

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

// The blank window followed by the data fed so far, of which only the bytes
// from `base` on (positions counted from the window's start) are still held.
struct SlidingText {
    std::string bytes = std::string(Window, ' ');
    std::size_t base = 0;

    std::size_t End() const { return base + bytes.size(); }
    const char* At(std::size_t pos) const { return bytes.data() + (pos - base); }
    // Forgets the bytes before `keep`, once enough of them have gathered to be
    // worth moving the rest.
    void DropBefore(std::size_t keep) {
        if (keep - base < Slice) return;
        bytes.erase(0, keep - base);
        base = keep;
    }
};

// Finds matches in the text: positions are counted from the window's start,
// and only the last 4096 positions before the one looked up are candidates.
class MatchFinder {
public:
    explicit MatchFinder(const SlidingText& text)
        : text_(text), head_(HashSize, -1), prev_(ChainRing, -1) {}

    void Insert(std::size_t pos) {
        if (pos + MinMatch > text_.End()) return;
        const std::size_t h = Hash(pos);
        prev_[pos % ChainRing] = head_[h];
        head_[h] = static_cast<std::int64_t>(pos);
    }

    // Longest match for `pos` at a distance of 1 to 4096, nearest first.
    std::size_t Find(std::size_t pos, std::size_t& distance) const {
        const std::size_t limit = std::min(MaxMatch, text_.End() - pos);
        if (limit < MinMatch) return 0;
        const char* here = text_.At(pos);
        std::size_t best = 0;
        int chain = MaxChain;
        for (std::int64_t cand = head_[Hash(pos)]; cand >= 0 && chain-- > 0;
             cand = prev_[static_cast<std::size_t>(cand) % ChainRing]) {
            const auto c = static_cast<std::size_t>(cand);
            if (c >= pos) continue;
            if (pos - c > Window) break;
            const char* there = text_.At(c);
            if (there[best] != here[best]) continue;
            std::size_t length = 0;
            while (length < limit && there[length] == here[length])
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
        const char* p = text_.At(pos);
        const auto b = [&](std::size_t k) {
            return static_cast<std::size_t>(static_cast<unsigned char>(p[k]));
        };
        return ((b(0) << 10) ^ (b(1) << 5) ^ b(2)) & (HashSize - 1);
    }

    const SlidingText& text_;
    std::vector<std::int64_t> head_;
    std::vector<std::int64_t> prev_;
};

} // namespace

struct StreamCompressor::State {
    SlidingText text;
    std::string out;
    BitWriter bits{out};
    SymbolWriter writer{bits};
    MatchFinder finder{text};
    std::size_t pos = Window; // the next byte to compress
    bool started = false;
    bool finished = false;

    // Compresses every byte that has enough of the data after it; at the end
    // of the data, every byte left.
    void Run(bool atEnd) {
        if (!started) {
            if (!atEnd && text.End() - pos < Lookahead) return;
            // Only the last stretch of the blank window is worth indexing:
            // every useful alignment of a run of blanks lies within it.
            for (std::size_t k = Window - 2 * MaxMatch; k < Window; ++k)
                finder.Insert(k);
            started = true;
        }
        const std::size_t end = text.End();
        while (pos < end && (atEnd || end - pos >= Lookahead))
            Step(end);
    }

    void Step(std::size_t end) {
        std::size_t distance = 0;
        const std::size_t length = finder.Find(pos, distance);
        if (length > 0 && length < MaxMatch && pos + 1 < end) {
            // Look one byte ahead: a longer match there is worth a literal now.
            finder.Insert(pos);
            std::size_t nextDistance = 0;
            if (finder.Find(pos + 1, nextDistance) > length) {
                writer.Symbol(static_cast<unsigned char>(*text.At(pos)));
                ++pos;
                return;
            }
            for (std::size_t k = 1; k < length; ++k)
                finder.Insert(pos + k);
        } else {
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
                finder.Insert(pos + k);
        }
        if (length == 0) {
            writer.Symbol(static_cast<unsigned char>(*text.At(pos)));
            ++pos;
        } else {
            writer.Symbol(static_cast<int>(length - MinMatch) + AdaptiveHuffman::FirstMatch);
            writer.Position(distance - 1);
            pos += length;
        }
    }
};

StreamCompressor::StreamCompressor() : state_(std::make_unique<State>()) {}

StreamCompressor::~StreamCompressor() = default;

void StreamCompressor::Feed(std::string_view piece) {
    State& s = *state_;
    if (s.finished) return;
    while (!piece.empty()) {
        const std::size_t take = std::min(piece.size(), Slice);
        s.text.bytes.append(piece.substr(0, take));
        piece.remove_prefix(take);
        s.Run(false);
        s.text.DropBefore(s.pos - Window);
    }
}

void StreamCompressor::Finish() {
    State& s = *state_;
    if (s.finished) return;
    s.Run(true);
    s.writer.Symbol(AdaptiveHuffman::EndOfData);
    s.bits.Flush();
    s.finished = true;
}

std::string StreamCompressor::Take() {
    std::string taken;
    taken.swap(state_->out);
    return taken;
}

std::string Compress(std::string_view data) {
    StreamCompressor compressor;
    compressor.Feed(data);
    compressor.Finish();
    return compressor.Take();
}

} // namespace brindle
