// The compressor: any data, fed whole or cut into pieces of any sizes, gives
// one and the same stream, and that stream expands back to the data.

#include <cstdint>
#include <string>
#include <vector>

#include "launcher/archive/Compressor.h"
#include "launcher/archive/Expander.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

namespace {

// Cuts the data where its own bytes say, so that pieces of every size around
// the window and the compressor's look-ahead come up.
std::string CompressInPieces(const std::string& data) {
    StreamCompressor compressor;
    std::string out;
    std::size_t at = 0;
    for (std::size_t step = 0; at < data.size(); ++step) {
        const auto byte = static_cast<unsigned char>(data[at]);
        const std::size_t piece = 1 + (byte * 7 + step * 13) % (byte & 1 ? 130 : 4200);
        compressor.Feed(std::string_view(data).substr(at, piece));
        out += compressor.Take();
        at += piece;
    }
    compressor.Finish();
    return out + compressor.Take();
}

std::string Expand(const std::string& stream) {
    Expander expander;
    std::string out;
    std::vector<std::uint8_t> buffer(16384);
    const auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
    std::size_t at = 0;
    for (;;) {
        const auto r =
            expander.Run(input + at, stream.size() - at, true, buffer.data(), buffer.size());
        at += r.consumed;
        out.append(reinterpret_cast<const char*>(buffer.data()), r.produced);
        if (r.status == Expander::Status::Finished) return out;
        fuzz::Check(r.status != Expander::Status::Damaged, "the compressed stream is sound");
        fuzz::Check(r.consumed > 0 || r.produced > 0, "the expander moves on");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 20000) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string whole = Compress(bytes);
    fuzz::Check(CompressInPieces(bytes) == whole, "any pieces give the whole stream");
    fuzz::Check(Expand(whole) == bytes, "the stream expands to the data");
    return 0;
}
