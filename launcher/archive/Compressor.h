#pragma once
// The packer's side of the compressed streams: greedy-with-lookahead LZSS over
// the same 4096-byte blank-filled window as the expander, with hash chains to
// find matches and the same adaptive Huffman codes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brindle {

// Compresses data that arrives in pieces, keeping only the window and the few
// bytes a step looks ahead: its memory does not grow with the data. However
// the data is cut into pieces, the stream is the same.
class StreamCompressor {
public:
    StreamCompressor();
    ~StreamCompressor();
    StreamCompressor(const StreamCompressor&) = delete;
    StreamCompressor& operator=(const StreamCompressor&) = delete;

    // Compresses as much of the data so far as the bytes after it allow; the
    // rest waits for the next piece or for Finish().
    void Feed(std::string_view piece);
    // Compresses what is left and ends the stream with the end-of-data symbol.
    void Finish();
    // The compressed bytes made since the last call.
    std::string Take();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The whole compressed stream of `data`, ending with the end-of-data symbol.
std::string Compress(std::string_view data);

} // namespace brindle
