/*
 * Converts archive and chunk headers to and from their little-endian bytes, and packs calendar
 * times into FAT fields. The serializers and parsers must go through the fields in the same order,
 * since nothing in the bytes but the name's length byte marks where a field starts. Short input is
 * not reported: the reader supplies zeros, so a caller has to judge the result by its fields.
 */
#include "ArchiveHeader.h"

#include <cstdio>

#include "kit/format/ByteStream.h"

namespace brindle {

namespace {

// Reads as many bytes as there are; the rest of a field reads as zeros.
class ZeroPaddedReader {
public:
    // Only a reference is kept, so the string must outlive the reader.
    explicit ZeroPaddedReader(const std::string& bytes) : bytes_(bytes) {}
    std::uint32_t Number(int width) {
        std::uint32_t value = 0;
        // The lowest byte comes first, so 10 01 reads as 0x0110. Width must not exceed 4, or the
        // shift would reach the 32 bits of the value.
        for (int k = 0; k < width; ++k)
            value |= std::uint32_t{Byte()} << (8 * k);
        return value;
    }
    std::string Text(std::size_t length) {
        std::string text;
        for (std::size_t k = 0; k < length; ++k)
            text.push_back(static_cast<char>(Byte()));
        return text;
    }

private:
    std::uint8_t Byte() {
        // At the end the position stays put, so further reads keep giving zero.
        return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0;
    }
    const std::string& bytes_;
    std::size_t at_ = 0;
};

} // namespace

std::string SerializeHeader(const ArchiveHeader& h) {
    ByteWriter out;
    // A longer signature is cut but a shorter one is not padded, so it must have four characters
    // for the later fields to keep their offsets.
    out.Bytes(h.signature.substr(0, 4));
    out.U16(h.version);
    out.U16(h.reserved6);
    out.U32(h.flags);
    // The length has to fit in one byte. Cutting the name first keeps the length byte and the
    // bytes written after it in agreement.
    const std::string name = h.name.substr(0, 255);
    out.U8(static_cast<std::uint8_t>(name.size()));
    out.Bytes(name);
    out.U32(h.expandedSize);
    out.U32(h.packedSize);
    out.U32(h.attributes);
    out.U32(h.dateTime);
    out.U32(h.reserved29);
    out.U32(h.reserved33);
    out.U32(h.checksum);
    out.U16(h.reserved41);
    out.U32(h.reserved43);
    return out.Take();
}

std::string SerializeChunkHeader(const ChunkHeader& c) {
    ByteWriter out;
    out.Bytes(c.signature.substr(0, 4));
    out.U16(c.version);
    out.U16(c.reserved6);
    out.U32(c.kind);
    out.U32(c.size);
    return out.Take();
}

ArchiveHeader ParseHeader(const std::string& bytes) {
    ZeroPaddedReader in(bytes);
    ArchiveHeader h;
    h.signature = in.Text(4);
    h.version = static_cast<std::uint16_t>(in.Number(2));
    h.reserved6 = static_cast<std::uint16_t>(in.Number(2));
    h.flags = in.Number(4);
    // The name gets the full length its length byte claims, up to 255, with zero characters
    // standing in for bytes the input lacks.
    h.name = in.Text(in.Number(1));
    h.expandedSize = in.Number(4);
    h.packedSize = in.Number(4);
    h.attributes = in.Number(4);
    h.dateTime = in.Number(4);
    h.reserved29 = in.Number(4);
    h.reserved33 = in.Number(4);
    h.checksum = in.Number(4);
    h.reserved41 = static_cast<std::uint16_t>(in.Number(2));
    h.reserved43 = in.Number(4);
    return h;
}

ChunkHeader ParseChunkHeader(const std::string& bytes) {
    ZeroPaddedReader in(bytes);
    ChunkHeader c;
    c.signature = in.Text(4);
    c.version = static_cast<std::uint16_t>(in.Number(2));
    c.reserved6 = static_cast<std::uint16_t>(in.Number(2));
    c.kind = in.Number(4);
    c.size = in.Number(4);
    return c;
}

std::uint32_t FatDateTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    const int year = local.tm_year + 1900;
    if (year < 1980) return (1u << 5 | 1u) << 16; // the earliest FAT date, 1 January 1980
    // For 2 May 1994 this is 14 << 9 | 5 << 5 | 2, or 0x1CA2.
    const auto date = static_cast<std::uint32_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) |
                                                 local.tm_mday);
    // Seconds are kept in steps of two, so an odd second is rounded down. 13:07:04 gives 0x68E2.
    const auto time = static_cast<std::uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                                                 (local.tm_sec / 2));
    return date << 16 | time;
}

std::time_t FromFatDateTime(std::uint32_t dateTime) {
    std::tm local{};
    // tm_year counts from 1900 and the FAT year from 1980, hence the 80. Months count from 0 in
    // tm_mon but from 1 in the FAT date.
    local.tm_year = static_cast<int>((dateTime >> 25) & 0x7F) + 80;
    local.tm_mon = static_cast<int>((dateTime >> 21) & 0x0F) - 1;
    local.tm_mday = static_cast<int>((dateTime >> 16) & 0x1F);
    local.tm_hour = static_cast<int>((dateTime >> 11) & 0x1F);
    local.tm_min = static_cast<int>((dateTime >> 5) & 0x3F);
    local.tm_sec = static_cast<int>(dateTime & 0x1F) * 2;
    // A negative value makes mktime work out whether daylight saving time applies, as the FAT
    // fields do not record it.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// The fields are printed without going through mktime, so impossible dates stay visible: 0 gives
// "1980-00-00 00:00:00".
std::string FatDateTimeText(std::uint32_t dateTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u",
                  ((dateTime >> 25) & 0x7F) + 1980, (dateTime >> 21) & 0x0F,
                  (dateTime >> 16) & 0x1F, (dateTime >> 11) & 0x1F, (dateTime >> 5) & 0x3F,
                  (dateTime & 0x1F) * 2);
    return text;
}

} // namespace brindle
