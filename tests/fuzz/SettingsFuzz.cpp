// Settings files: any bytes are read without harm, and what was read writes
// back to bytes that read as the same settings.

#include <cstdint>
#include <string_view>

#include "contavo/settings/SettingsFile.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings settings = ParseSettings({reinterpret_cast<const char*>(data), size});
    const ByteWriter written = SerializeSettings(settings);
    if (!written.Ok()) return 0; // a text too long to write back is refused, not cut
    const ByteWriter rewritten = SerializeSettings(ParseSettings(written.Data()));
    fuzz::Check(rewritten.Ok() && rewritten.Data() == written.Data(),
                "written settings read as the same settings");
    return 0;
}
