// Archives: header and chunk headers write back to the bytes they were read
// from, and extraction of any file ends with one of its codes; a success
// means the output has the header's size and checksum.

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/files/FileIo.h"
#include "launcher/archive/ArchiveHeader.h"
#include "launcher/archive/Crc32.h"
#include "launcher/archive/ExtractArchive.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

namespace {

// Files in memory, named through /proc so that the extractor can open them.
struct MemoryFile {
    int fd = ::memfd_create("brindle-fuzz", 0);
    ~MemoryFile() { ::close(fd); }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd); }
};

bool KnownCode(std::int16_t code) {
    switch (code) {
    case ExtractOk:
    case ExtractSizeMismatch:
    case ExtractNotArcv:
    case ExtractBadVersion:
    case ExtractBadChecksum:
    case ExtractInvalidHeader:
    case ExtractFailed:
        return true;
    default:
        return code > 0 && code < 200; // the system's error numbers
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ArchiveHeader header = ParseHeader(bytes);
    if (bytes.size() >= 13 && bytes.size() >= header.Size())
        fuzz::Check(SerializeHeader(header) == bytes.substr(0, header.Size()),
                    "a header writes back as read");
    if (bytes.size() >= ChunkHeaderSize)
        fuzz::Check(SerializeChunkHeader(ParseChunkHeader(bytes)) ==
                        bytes.substr(0, ChunkHeaderSize),
                    "a chunk header writes back as read");

    static const MemoryFile archive;
    static const MemoryFile output;
    if (::ftruncate(archive.fd, 0) != 0 || ::pwrite(archive.fd, data, size, 0) < 0) return 0;
    // A read-only member leaves the output read-only; the next run must
    // still be able to write it.
    if (::fchmod(output.fd, 0600) != 0) return 0;
    int volumes = 0;
    const auto callback = [&](char*, std::uint16_t, const ArchiveHeader&, std::uint16_t volume,
                              std::uint32_t) { return volume == 0 || ++volumes < 3; };
    const std::int16_t code = ExtractArchive(archive.Path(), output.Path(), callback, 0);
    fuzz::Check(KnownCode(code), "extraction ends with one of its codes");
    if (code == ExtractOk) {
        const FileContent out = ReadWholeFile(output.Path());
        fuzz::Check(out.ok && out.data.size() == header.expandedSize, "success has the size");
        fuzz::Check(Crc32Update(Crc32Start, reinterpret_cast<const std::uint8_t*>(out.data.data()),
                                out.data.size()) == header.checksum,
                    "success has the checksum");
    }
    return 0;
}
