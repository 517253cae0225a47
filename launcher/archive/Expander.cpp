#include "Expander.h"

#include <algorithm>
#include <cstring>

#include "kit/format/BigEndian.h"
#include "launcher/archive/PositionCode.h"

namespace brindle {

namespace {

constexpr std::size_t Mask = Expander::WindowSize - 1;

} // namespace

void Expander::Reset() {
    tree_.Reset();
    prefix_.Invalidate();
    window_.fill(' ');
    writeIndex_ = FirstWriteIndex;
    bits_ = 0;
    bitCount_ = 0;
    step_ = Step::Symbol;
    node_ = AdaptiveHuffman::Root;
    matchLength_ = 0;
    copyLeft_ = 0;
    copyFrom_ = 0;
}

Expander::Result Expander::Run(const std::uint8_t* input, std::size_t inputSize, bool last,
                               std::uint8_t* output, std::size_t outputSize) {
    std::size_t in = 0;
    std::size_t out = 0;
    // Local copies keep the hot state in registers.
    std::uint64_t bits = bits_;
    unsigned count = bitCount_;
    std::size_t write = writeIndex_;
    // Up to 63 bits, so that the fast path can shift new bytes in by the
    // count at any time.
    const auto refill = [&] {
        while (count <= 55 && in < inputSize) {
            bits |= std::uint64_t{input[in++]} << (56 - count);
            count += 8;
        }
    };
    const auto stop = [&](Status status) {
        bits_ = bits;
        bitCount_ = count;
        writeIndex_ = write;
        return Result{status, in, out};
    };
    const Status starved = last ? Status::Damaged : Status::Suspended;

    for (;;) {
        switch (step_) {
        case Step::Done:
            return stop(Status::Finished);

        case Step::Copy:
            while (copyLeft_ > 0) {
                if (out == outputSize) return stop(Status::Suspended);
                const std::uint8_t byte = window_[copyFrom_];
                copyFrom_ = (copyFrom_ + 1) & Mask;
                window_[write] = byte;
                write = (write + 1) & Mask;
                output[out++] = byte;
                --copyLeft_;
            }
            step_ = Step::Symbol;
            break;

        case Step::Position: {
            if (count < 8) refill();
            if (count < 8) return stop(starved);
            const auto first = static_cast<std::size_t>(bits >> 56);
            const unsigned width = 6u + position_code::Decode.length[first];
            if (count < width) refill();
            if (count < width) return stop(starved);
            const auto code = static_cast<std::size_t>(bits >> (64 - width));
            bits <<= width;
            count -= width;
            const std::size_t position =
                (std::size_t{position_code::Decode.upper[first]} << 6) | (code & 0x3F);
            copyFrom_ = (write - position - 1) & Mask;
            copyLeft_ = matchLength_;
            step_ = Step::Copy;
            break;
        }

        case Step::Symbol: {
            if (node_ == AdaptiveHuffman::Root &&
                Fast(input, inputSize, in, output, outputSize, out, bits, count, write))
                break;
            if (out == outputSize) return stop(Status::Suspended);
            std::int32_t node = node_;
            std::int32_t leaf = 0;
            for (;;) {
                if (count == 0) {
                    refill();
                    if (count == 0) {
                        node_ = node;
                        return stop(starved);
                    }
                }
                node = tree_.Son(node) + static_cast<std::int32_t>(bits >> 63);
                bits <<= 1;
                --count;
                leaf = tree_.Son(node);
                if (leaf >= AdaptiveHuffman::Nodes) break;
            }
            node_ = AdaptiveHuffman::Root;
            const int symbol = leaf - AdaptiveHuffman::Nodes;
            tree_.Update(symbol, prefix_);
            if (symbol < AdaptiveHuffman::EndOfData) {
                const auto byte = static_cast<std::uint8_t>(symbol);
                window_[write] = byte;
                write = (write + 1) & Mask;
                output[out++] = byte;
            } else if (symbol == AdaptiveHuffman::EndOfData) {
                step_ = Step::Done;
            } else {
                matchLength_ = static_cast<unsigned>(symbol - AdaptiveHuffman::FirstMatch +
                                                     AdaptiveHuffman::MinMatch);
                step_ = Step::Position;
            }
            break;
        }
        }
    }
}

bool Expander::Fast(const std::uint8_t* input, std::size_t inputSize, std::size_t& inAt,
                    std::uint8_t* output, std::size_t outputSize, std::size_t& outAt,
                    std::uint64_t& bitsNow, unsigned& countNow, std::size_t& writeAt) {
    // Eight input bytes cover the longest symbol and position with room to
    // spare, and the output room the longest match copied sixteen bytes at a
    // time, so nothing here needs to stop halfway; the careful path above
    // takes over near the ends of the buffers.
    constexpr std::size_t PositionBits = 14;
    constexpr std::size_t OutputRoom = 64;
    // Local copies: every byte stored through `output` could otherwise alias
    // the cursors and force them out of registers.
    std::size_t in = inAt;
    std::size_t out = outAt;
    std::uint64_t bits = bitsNow;
    unsigned count = countNow;
    // The nodes a symbol's walk passes below the table's levels; a walk
    // takes at most one bit of the word per level.
    std::array<std::int16_t, 64> deeper;
    // The window learns the bytes made here only at the end: until then
    // matches copy from the output, or from the window as it was on entry.
    // Tops the bits up to at least 56 without a branch: the bits below the
    // count (never above 63) are the next input bits already, so or-ing them
    // in again changes nothing, and with 57 bits or more neither the count
    // nor the cursor moves. Needs eight input bytes.
    const auto topUp = [&] {
        bits |= LoadBigEndian64(input + in) >> count;
        in += (63 - count) >> 3;
        count |= 56;
    };
    while (inputSize - in >= 8 && outputSize - out >= OutputRoom) {
        // Topped up before every symbol, which costs less than a branch that
        // guesses wrong every few symbols. The table is looked up in the bits
        // as they were before, which hold its levels but for a very deep
        // symbol: each symbol then waits only for the one before, not for a
        // load of input.
        if (count < PrefixTable::Bits) {
            // Then the cursor moves, so the room for the input is checked anew.
            topUp();
            continue;
        }
        if (!prefix_.Valid()) prefix_.Build();
        const std::uint64_t head = bits;
        const PrefixTable::Lead lead = prefix_.LeadOf(head);
        topUp();
        bits <<= lead.length;
        count -= lead.length;
        std::int32_t node = lead.end;
        std::int32_t son = tree_.Son(node);
        std::size_t below = 0;
        while (son < AdaptiveHuffman::Nodes && count > 0) {
            node = son + static_cast<std::int32_t>(bits >> 63);
            bits <<= 1;
            --count;
            deeper[below++] = static_cast<std::int16_t>(node);
            son = tree_.Son(node);
        }
        if (son < AdaptiveHuffman::Nodes) {
            node_ = node; // deeper than any real tree; the careful path goes on
            break;
        }

        const int symbol = son - AdaptiveHuffman::Nodes;
        // Straight from the table: a copy would be slower to read back.
        tree_.UpdateAlong(prefix_.Look(head).path, lead.length, deeper.data(), below, prefix_);
        if (symbol < AdaptiveHuffman::EndOfData) {
            output[out++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        if (symbol == AdaptiveHuffman::EndOfData) {
            step_ = Step::Done;
            break;
        }
        const auto length = static_cast<std::size_t>(symbol - AdaptiveHuffman::FirstMatch +
                                                     AdaptiveHuffman::MinMatch);
        if (count < PositionBits) {
            matchLength_ = static_cast<unsigned>(length);
            step_ = Step::Position;
            break;
        }
        const auto first = static_cast<std::size_t>(bits >> 56);
        const unsigned width = 6u + position_code::Decode.length[first];
        const auto code = static_cast<std::size_t>(bits >> (64 - width));
        bits <<= width;
        count -= width;
        const std::size_t distance =
            ((std::size_t{position_code::Decode.upper[first]} << 6) | (code & 0x3F)) + 1;
        std::uint8_t* to = output + out;
        if (distance <= out) {
            const std::uint8_t* from = to - distance;
            if (distance >= 16) {
                // Each sixteen bytes read are complete before they are read;
                // the last step may write up to fifteen bytes too many, which
                // the room allows and later bytes overwrite.
                std::memcpy(to, from, 16);
                for (std::size_t k = 16; k < length; k += 16)
                    std::memcpy(to + k, from + k, 16);
            } else if (distance >= 8) {
                for (std::size_t k = 0; k < length; k += 8)
                    std::memcpy(to + k, from + k, 8);
            } else {
                for (std::size_t k = 0; k < length; ++k)
                    to[k] = from[k];
            }
        } else {
            // Reaching back before this output: the bytes made here since
            // entry are not in the window yet, so they come from the output.
            std::size_t back = (writeAt + (out - outAt) - distance) & Mask;
            for (std::size_t k = 0; k < length; ++k) {
                const std::size_t at = out + k;
                to[k] = at - outAt >= distance ? output[at - distance] : window_[back];
                back = (back + 1) & Mask;
            }
        }
        out += length;
    }
    // Clear the bits read ahead of the count, as the careful path expects.
    bitsNow = count == 0 ? 0 : bits & (~std::uint64_t{0} << (64 - count));
    countNow = count;
    // The window takes the last of the bytes made here.
    const std::size_t made = out - outAt;
    const std::size_t keep = made < WindowSize ? made : WindowSize;
    std::size_t write = (writeAt + made - keep) & Mask;
    const std::uint8_t* from = output + out - keep;
    const std::size_t before = std::min(keep, WindowSize - write);
    std::memcpy(window_.data() + write, from, before);
    std::memcpy(window_.data(), from + before, keep - before);
    write = (write + keep) & Mask;
    const bool progress = made > 0 || step_ != Step::Symbol;
    inAt = in;
    outAt = out;
    writeAt = write;
    return progress;
}

} // namespace brindle
