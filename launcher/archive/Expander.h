#pragma once
// The resumable expander of the archives' compressed streams (LZSS over a
// 4096-byte window with adaptive Huffman codes). Its whole state - tree,
// window, write index, bit buffer and any half-done symbol or match - lives
// in the object, so input can arrive in blocks and chunks of any size and
// output leaves in pieces of the caller's buffer size.

#include <array>
#include <cstddef>
#include <cstdint>

#include "launcher/archive/AdaptiveHuffman.h"
#include "launcher/archive/PrefixTable.h"

namespace brindle {

class Expander {
public:
    static constexpr std::size_t WindowSize = 4096;
    static constexpr std::size_t FirstWriteIndex = 3467;

    enum class Status {
        Finished,  // the end-of-data symbol was decoded
        Suspended, // needs the next input block, or the output buffer is full
        Damaged,   // needs more input although none follows
    };
    struct Result {
        Status status;
        std::size_t consumed; // input bytes taken
        std::size_t produced; // output bytes written
    };

    Expander() { Reset(); }
    // A fresh state for a new stream.
    void Reset();

    // Expands from `input` into `output`; `last` says that no input follows
    // this block. Bytes of `output` past those produced may be overwritten.
    Result Run(const std::uint8_t* input, std::size_t inputSize, bool last, std::uint8_t* output,
               std::size_t outputSize);

private:
    enum class Step : std::uint8_t { Symbol, Position, Copy, Done };

    // Expands whole symbols while the buffers have plenty left, with the
    // cursors of Run; true when it made progress or changed the step.
    bool Fast(const std::uint8_t* input, std::size_t inputSize, std::size_t& in,
              std::uint8_t* output, std::size_t outputSize, std::size_t& out, std::uint64_t& bits,
              unsigned& count, std::size_t& write);

    AdaptiveHuffman tree_;
    PrefixTable prefix_{tree_}; // refers to tree_, so an expander is not copied
    std::array<std::uint8_t, WindowSize> window_{};
    std::size_t writeIndex_ = FirstWriteIndex;

    // Bits not yet used, most significant first, in the top of the word.
    std::uint64_t bits_ = 0;
    unsigned bitCount_ = 0;

    Step step_ = Step::Symbol;
    std::int32_t node_ = AdaptiveHuffman::Root; // tree walk of an unfinished symbol
    unsigned matchLength_ = 0;
    unsigned copyLeft_ = 0;
    std::size_t copyFrom_ = 0;
};

} // namespace brindle
