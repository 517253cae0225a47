#pragma once
// The "ARCV" archive header and "CHNK" chunk header. Fields the extractor
// does not use are kept so that a listing can show them and a packer can
// fill them.

#include <cstdint>
#include <ctime>
#include <string>

namespace brindle {

inline constexpr std::uint16_t ArchiveVersion = 0x0110;
inline constexpr std::uint32_t InvalidHeaderFlags = 0xFFFFFFFFu;
inline constexpr std::uint32_t CompressedFlag = 0x40;

struct ArchiveHeader {
    std::string signature;     // "ARCV"
    std::uint16_t version = 0; // 0x0110
    std::uint16_t reserved6 = 0;
    std::uint32_t flags = 0; // bit 6: compressed; all ones: invalid
    std::string name;        // stored member name, up to 255 bytes
    std::uint32_t expandedSize = 0;
    std::uint32_t packedSize = 0; // offset 17 + n; the packer stores the data size here
    std::uint32_t attributes = 0; // low byte: read-only 1, hidden 2, system 4, archive 0x20
    std::uint32_t dateTime = 0;   // FAT time in the low half, FAT date in the high half
    std::uint32_t reserved29 = 0;
    std::uint32_t reserved33 = 0;
    std::uint32_t checksum = 0; // CRC-32 register after the data, not inverted
    std::uint16_t reserved41 = 0;
    std::uint32_t reserved43 = 0;

    bool Compressed() const { return (flags & CompressedFlag) != 0; }
    std::size_t Size() const { return 47 + name.size(); }
};

inline constexpr std::size_t ChunkHeaderSize = 16;

enum ChunkKind : std::uint32_t {
    ChunkEnds = 0,       // 0 or 3: the member's data ends with this chunk
    ChunkNextVolume = 1, // 1 or 2: the member continues in the next volume
    ChunkMore = 5,       // any other value: another chunk follows in this file
    ChunkInvalid = 0xFFFFFFFFu,
};

inline bool ChunkEndsStream(std::uint32_t kind) {
    return kind == 0 || kind == 3;
}
inline bool ChunkSwitchesVolume(std::uint32_t kind) {
    return kind == 1 || kind == 2;
}

struct ChunkHeader {
    std::string signature; // "CHNK"
    std::uint16_t version = 0;
    std::uint16_t reserved6 = 0;
    std::uint32_t kind = 0;
    std::uint32_t size = 0;
};

// Header bytes, little-endian, in the order of the layout.
std::string SerializeHeader(const ArchiveHeader& header);
std::string SerializeChunkHeader(const ChunkHeader& chunk);
// Reads from bytes that may be short: missing bytes read as zeros.
ArchiveHeader ParseHeader(const std::string& bytes);
ChunkHeader ParseChunkHeader(const std::string& bytes);

// FAT date and time (local time) to and from calendar time.
std::uint32_t FatDateTime(std::time_t when);
std::time_t FromFatDateTime(std::uint32_t dateTime);
// "1994-05-02 13:07:04" as stored.
std::string FatDateTimeText(std::uint32_t dateTime);

} // namespace brindle
