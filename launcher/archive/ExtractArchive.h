#pragma once
// Expands the one member of an "ARCV" archive into an output file.

#include <cstdint>
#include <functional>
#include <string>

#include "launcher/archive/ArchiveHeader.h"

namespace brindle {

// Called after each block of expanded data (volume 0: the block about to be
// written) and when the member continues in the next volume (volume 1, 2, ...:
// the buffer holds the archive path, zero-terminated, and may be rewritten to
// name the next file; count is the buffer's size). Returning false aborts.
using ExtractionCallback =
    std::function<bool(char* buffer, std::uint16_t count, const ArchiveHeader& header,
                       std::uint16_t volume, std::uint32_t userValue)>;

// Size of the path buffer handed to the callback at a volume switch; large
// enough for any path of this platform.
inline constexpr std::uint16_t VolumePathBufferSize = 4096;
inline constexpr std::size_t ExtractBlockSize = 16384;

enum ExtractResult : std::int16_t {
    ExtractOk = 0,
    ExtractSizeMismatch = 30,
    ExtractNotArcv = 900,
    ExtractBadVersion = 901,
    ExtractBadChecksum = 902,
    ExtractInvalidHeader = 903,
    ExtractFailed = -1, // refused by the callback, data ended early, or damaged stream
};

// 0 on success; otherwise one of the codes above or a positive platform
// (errno) code. A partly written output file is left in place for the caller.
std::int16_t ExtractArchive(const std::string& archivePath, const std::string& outputPath,
                            const ExtractionCallback& callback, std::uint32_t userValue);

// Reads only the header, for listings: 0 and the header, or a platform code.
std::int16_t ReadArchiveHeader(const std::string& archivePath, ArchiveHeader& header);

} // namespace brindle
