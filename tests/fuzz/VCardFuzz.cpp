// vCard files: any bytes are read without harm, and the records of a file
// that reads come back the same from the vCard written of them. Read a
// piece at a time, as the tool reads it, a file gives what its whole bytes
// give, wherever the pieces end.

#include <algorithm>
#include <cstdint>

#include "tests/fuzz/ContactsFuzz.h"

namespace {

using namespace brindle;

// Hands out `bytes` `size` bytes at a time.
MoreBytes PiecesOf(std::string_view bytes, std::size_t size) {
    return [bytes, size, at = std::size_t{0}](std::string& into, std::size_t) mutable {
        const std::size_t count = std::min(size, bytes.size() - at);
        into.append(bytes.substr(at, count));
        at += count;
        return count;
    };
}

void CheckPieces(std::string_view bytes) {
    // The last byte chooses the size of the pieces.
    const std::size_t size = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes.back()) % 61;
    const DetectedEncoding detected = DetectEncoding(bytes);
    const DetectedEncoding inPieces = DetectEncoding(PiecesOf(bytes, size));
    fuzz::Check(inPieces.name == detected.name && inPieces.bomLength == detected.bomLength,
                "the encoding detected in pieces is the whole bytes'");
    const ContactLayout layout = DetectLayout(bytes, "cards.vcf");
    std::string wholeError, piecesError;
    const ContactImport whole = ImportContactFile(bytes, layout, wholeError);
    const ContactImport pieces =
        ImportVCardPieces(PiecesOf(bytes, size), layout.encoding, piecesError);
    fuzz::Check(piecesError == wholeError, "a file read in pieces fails as the whole bytes do");
    fuzz::Check(pieces.records.Size() == whole.records.Size() &&
                    pieces.losses.Lines() == whole.losses.Lines(),
                "a file read in pieces has the records and losses of the whole bytes");
    for (std::int32_t k = 0; k < whole.records.Size(); ++k)
        fuzz::Check(fuzz::SameAsShown(*pieces.records.At(k), *whole.records.At(k)),
                    "a record read in pieces is the one the whole bytes give");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    brindle::fuzz::CheckRoundTrip(bytes, "cards.vcf", brindle::ContactFormat::VCard);
    CheckPieces(bytes);
    return 0;
}
