/*
 * Splits one member's bytes into chunks and volumes, either wholly in memory or as a stream from
 * disk. PackArchive has the packed data before it starts, so it writes a finished header first and
 * marks each chunk by where it ends. PackFile learns the sizes and the checksum only while
 * reading: it passes pieces through an optional compressor and a ChunkWriter into a VolumeSet,
 * then writes the header a second time over the first. Both take the checksum over the unpacked
 * bytes.
 */
#include "Packer.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>

#include "kit/files/FileChunks.h"
#include "launcher/archive/ChunkWriter.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Crc32.h"
#include "launcher/archive/VolumeSet.h"

namespace brindle {

namespace {

// The header's sizes are 32 bits wide.
constexpr std::uint64_t MaxMemberSize = 0xFFFFFFFFu;
// The input is read, checked and packed this much at a time.
constexpr std::size_t ReadSize = std::size_t{1} << 16;

// Leaves the two sizes and the checksum for the caller to fill in. A member name longer than 255
// bytes is cut.
ArchiveHeader HeaderFor(const PackOptions& options) {
    ArchiveHeader header;
    header.signature = "ARCV";
    header.version = ArchiveVersion;
    header.flags = options.compress ? CompressedFlag : 0;
    header.name = options.memberName.substr(0, 255);
    header.attributes = options.attributes;
    header.dateTime = options.dateTime;
    return header;
}

// Takes the running value and returns the next one, so PackFile can go piece by piece from
// Crc32Start.
std::uint32_t Crc(std::uint32_t crc, std::string_view data) {
    return Crc32Update(crc, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

std::string TooLarge(const std::string& inputPath) {
    return "\"" + inputPath + "\" is too large for an archive";
}

} // namespace

std::vector<std::string> PackArchive(std::string_view data, const PackOptions& options) {
    const std::string payload = options.compress ? Compress(data) : std::string(data);

    ArchiveHeader header = HeaderFor(options);
    header.expandedSize = static_cast<std::uint32_t>(data.size());
    header.packedSize = static_cast<std::uint32_t>(payload.size());
    header.checksum = Crc(Crc32Start, data);

    const std::size_t volumeSize = options.volumeSize > 0 ? options.volumeSize : payload.size();
    std::vector<std::string> files;
    std::size_t at = 0;
    // Both loops test at the bottom, so an empty payload still gives one file: the header and a
    // closing chunk of length 0. With a payload of 10, volumeSize 4 and chunkSize 3, the chunks
    // hold 3 and 1, then 3 and 1, then 2 bytes in three files.
    do {
        std::string file = files.empty() ? SerializeHeader(header) : std::string();
        const std::size_t volumeEnd =
            std::min(payload.size(), at + std::max<std::size_t>(volumeSize, 1));
        const std::size_t chunkSize = options.chunkSize > 0 ? options.chunkSize : volumeEnd - at;
        do {
            const std::size_t end = std::min(volumeEnd, at + chunkSize);
            ChunkHeader chunk{"CHNK", ArchiveVersion, 0, ChunkMore,
                              static_cast<std::uint32_t>(end - at)};
            // The end of the payload is also the end of its volume, so it has to be tested first;
            // otherwise the last chunk would announce a volume that does not follow.
            if (end == payload.size())
                chunk.kind = ChunkEnds;
            else if (end == volumeEnd)
                chunk.kind = ChunkNextVolume;
            file += SerializeChunkHeader(chunk);
            file.append(payload, at, end - at);
            at = end;
        } while (at < volumeEnd);
        files.push_back(std::move(file));
    } while (at < payload.size());
    return files;
}

std::string VolumePath(const std::string& archivePath, std::size_t index) {
    return index == 0 ? archivePath : archivePath + "." + std::to_string(index);
}

std::string PackFile(const std::string& inputPath, const std::string& archivePath,
                     PackOptions options) {
    FileChunks input(inputPath);
    if (!input.Ok()) return input.Error();
    // Refuses an oversized file before any output is begun; the loop below counts the bytes really
    // read.
    if (input.SizeHint() > MaxMemberSize) return TooLarge(inputPath);
    struct stat info {};
    // If stat fails, the date and attributes passed in by the caller stay. A file its owner may
    // not write gets 0x20 | 0x01 = 0x21.
    if (::stat(inputPath.c_str(), &info) == 0) {
        options.dateTime = FatDateTime(info.st_mtime);
        options.attributes = 0x20 | ((info.st_mode & S_IWUSR) ? 0 : 0x01);
    }
    if (options.memberName.empty()) {
        const std::size_t slash = inputPath.find_last_of('/');
        options.memberName = slash == std::string::npos ? inputPath : inputPath.substr(slash + 1);
    }

    // The sizes and the checksum are known only at the end: the header is
    // written over then. Its length does not depend on them.
    ArchiveHeader header = HeaderFor(options);
    VolumeSet volumes(archivePath);
    if (std::string error = volumes.Begin(); !error.empty()) return error;
    if (std::string error = volumes.Append(SerializeHeader(header)); !error.empty()) return error;
    ChunkWriter chunks(volumes, options.chunkSize, options.volumeSize);
    std::unique_ptr<StreamCompressor> compressor;
    if (options.compress) compressor = std::make_unique<StreamCompressor>();

    std::uint64_t expanded = 0;
    std::uint32_t crc = Crc32Start;
    std::string piece;
    for (;;) {
        piece.clear();
        if (input.ReadMore(piece, ReadSize) == 0) break;
        expanded += piece.size();
        // Checked before the piece is packed, so the 32-bit expandedSize below cannot wrap even if
        // the file grew after the size hint was taken.
        if (expanded > MaxMemberSize) return TooLarge(inputPath);
        crc = Crc(crc, piece);
        std::string error;
        if (compressor) {
            compressor->Feed(piece);
            error = chunks.Add(compressor->Take());
        } else {
            error = chunks.Add(piece);
        }
        if (!error.empty()) return error;
    }
    // A read of 0 bytes ends the loop both at the end of the file and on an error; only this check
    // tells them apart and keeps a shortened member from being committed.
    if (!input.Ok()) return input.Error();
    if (compressor) {
        // Finish has to come before the last Take, which collects what the compressor still held
        // back.
        compressor->Finish();
        if (std::string error = chunks.Add(compressor->Take()); !error.empty()) return error;
    }
    if (std::string error = chunks.End(); !error.empty()) return error;

    header.expandedSize = static_cast<std::uint32_t>(expanded);
    header.packedSize = static_cast<std::uint32_t>(chunks.Total());
    header.checksum = crc;
    if (std::string error = volumes.Overwrite(0, 0, SerializeHeader(header)); !error.empty())
        return error;
    // Every volume was written whole beside the old set; only now is any put
    // in place, so that a set that cannot be made leaves the old one usable.
    return volumes.Commit();
}

} // namespace brindle
