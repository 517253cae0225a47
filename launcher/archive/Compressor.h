#pragma once
// The packer's side of the compressed streams: greedy-with-lookahead LZSS over
// the same 4096-byte blank-filled window as the expander, with hash chains to
// find matches and the same adaptive Huffman codes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brindle {

// The whole compressed stream of `data`, ending with the end-of-data symbol.
std::string Compress(std::string_view data);

} // namespace brindle
