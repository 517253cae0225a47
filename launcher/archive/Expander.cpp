#include "Expander.h"

#include "launcher/archive/PositionCode.h"

namespace brindle {

void Expander::Reset() {
    tree_.Reset();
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
    constexpr std::size_t Mask = WindowSize - 1;
    std::size_t in = 0;
    std::size_t out = 0;
    // Local copies keep the hot state in registers.
    std::uint64_t bits = bits_;
    unsigned count = bitCount_;
    std::size_t write = writeIndex_;
    const auto refill = [&] {
        while (count <= 56 && in < inputSize) {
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
            tree_.Update(symbol);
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

} // namespace brindle
