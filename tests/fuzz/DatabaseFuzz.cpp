// Databases: any bytes are read without harm, and a database that is
// accepted writes back to exactly the bytes it was read from - apart from
// what the file itself says carries no meaning: the 48 bytes of a logical
// font marked as none chosen, and which non-zero value says a font was chosen.

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/format/LogFont.h"
#include "notavo/database/DatabaseFile.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

namespace {

constexpr std::size_t FontRecordSize = LOGFONT::Size + 6; // the last thing in the file

std::string WithoutMeaninglessBytes(std::string_view bytes) {
    std::string kept(bytes);
    if (kept.size() < FontRecordSize) return kept;
    const std::size_t font = kept.size() - FontRecordSize;
    if (kept[font] == '\x78' && kept[font + 1] == '\x24')
        kept.replace(font + 2, LOGFONT::Size - 2, LOGFONT::Size - 2, '\0');
    const std::size_t chosen = font + LOGFONT::Size;
    if (kept[chosen] != '\0' || kept[chosen + 1] != '\0') kept.replace(chosen, 2, "\x01\x00", 2);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DatabaseFile file = ParseDatabase(bytes);
    if (file.status != DatabaseFile::Status::Ok) return 0;
    const ByteWriter written = SerializeDatabase(file.database);
    fuzz::Check(written.Ok(), "an accepted database can be written");
    fuzz::Check(WithoutMeaninglessBytes(written.Data()) == WithoutMeaninglessBytes(bytes),
                "an accepted database writes back the same bytes");
    return 0;
}
