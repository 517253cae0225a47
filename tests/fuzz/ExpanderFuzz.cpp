// The expander: any stream is expanded without harm, and the output and the
// outcome are the same whether the input arrives whole or one byte at a time
// and whatever room the output has.

#include <cstdint>
#include <string>
#include <vector>

#include "launcher/archive/Expander.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

namespace {

// Enough for every match to be tried; a longer output adds nothing.
constexpr std::size_t OutputLimit = 1 << 18;

struct Expanded {
    std::string output;
    Expander::Status status = Expander::Status::Suspended;
};

Expanded Expand(const std::uint8_t* data, std::size_t size, std::size_t piece, std::size_t room) {
    Expander expander;
    Expanded result;
    std::vector<std::uint8_t> buffer(room);
    std::size_t at = 0;
    while (result.output.size() < OutputLimit) {
        const std::size_t take = std::min(piece, size - at);
        const bool last = at + take == size;
        const auto r = expander.Run(data + at, take, last, buffer.data(), buffer.size());
        fuzz::Check(r.consumed <= take && r.produced <= room, "the expander stays in its buffers");
        at += r.consumed;
        result.output.append(reinterpret_cast<const char*>(buffer.data()), r.produced);
        result.status = r.status;
        if (r.status != Expander::Status::Suspended) break;
        fuzz::Check(!(last && r.consumed == 0 && r.produced == 0),
                    "the expander never stops without a reason");
    }
    if (result.output.size() > OutputLimit) result.output.resize(OutputLimit);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const Expanded whole = Expand(data, size, size, 16384);
    const Expanded bytewise = Expand(data, size, 1, 16384);
    const Expanded narrow = Expand(data, size, 3, 7);
    fuzz::Check(whole.output == bytewise.output, "byte by byte gives the same output");
    fuzz::Check(whole.output == narrow.output, "small pieces give the same output");
    if (whole.output.size() < OutputLimit) {
        fuzz::Check(whole.status == bytewise.status && whole.status == narrow.status,
                    "the outcome does not depend on the pieces");
    }
    return 0;
}
