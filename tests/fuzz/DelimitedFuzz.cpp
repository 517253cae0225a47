// Delimited text read a piece at a time: any bytes, cut into pieces of any
// size, give the records and counts that reading them whole gives. The
// first byte chooses the piece size and the delimiter, the next the columns.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/exchange/DelimitedText.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brindle;
    if (size < 2) return 0;
    static const char* const names[] = {"Last Name", "First Name",  "Notes",        "Num",
                                        "Date",      "Check Box 1", "Ignore Field", "City"};
    const std::size_t piece = 1 + (data[0] & 0x3F);
    ImportLayout layout;
    layout.delimiter = (data[0] & 0x40) != 0 ? TabDelimiter : CommaDelimiter;
    // Three bits a column, up to eight columns, as many as the byte's high bits say.
    for (unsigned k = 0, count = 1 + (data[1] >> 5); k < count; ++k)
        layout.columns.push_back(names[(data[1] + 3 * k) % 8]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const ImportResult whole = ImportDelimited(text, layout);
    std::size_t at = 0;
    const ImportResult pieces = ImportPieces(
        [&](std::string& into, std::size_t most) {
            const std::size_t n = std::min({piece, most, text.size() - at});
            into.append(text.substr(at, n));
            at += n;
            return n;
        },
        layout);
    fuzz::Check(!whole.outOfMemory && !pieces.outOfMemory, "no memory ran out");
    fuzz::Check(pieces.longerLines == whole.longerLines &&
                    pieces.shorterLines == whole.shorterLines,
                "the same lines are told as too long and too short");
    fuzz::Check(pieces.records.Size() == whole.records.Size(), "as many records");
    for (std::int32_t k = 0; k < whole.records.Size(); ++k)
        fuzz::Check(RecordsEqual(*pieces.records.At(k), *whole.records.At(k)),
                    "the same records in the same order");
    fuzz::Check(!pieces.cut || text.size() > FieldTextLimit, "only a long text is cut");
    return 0;
}
