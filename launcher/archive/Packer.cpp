#include "Packer.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>

#include "kit/format/FileIo.h"
#include "kit/format/FileReplacement.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Crc32.h"

namespace brindle {

std::vector<std::string> PackArchive(std::string_view data, const PackOptions& options) {
    const std::string payload = options.compress ? Compress(data) : std::string(data);

    ArchiveHeader header;
    header.signature = "ARCV";
    header.version = ArchiveVersion;
    header.flags = options.compress ? CompressedFlag : 0;
    header.name = options.memberName.substr(0, 255);
    header.expandedSize = static_cast<std::uint32_t>(data.size());
    header.packedSize = static_cast<std::uint32_t>(payload.size());
    header.attributes = options.attributes;
    header.dateTime = options.dateTime;
    header.checksum =
        Crc32Update(Crc32Start, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());

    const std::size_t volumeSize = options.volumeSize > 0 ? options.volumeSize : payload.size();
    std::vector<std::string> files;
    std::size_t at = 0;
    do {
        std::string file = files.empty() ? SerializeHeader(header) : std::string();
        const std::size_t volumeEnd =
            std::min(payload.size(), at + std::max<std::size_t>(volumeSize, 1));
        const std::size_t chunkSize = options.chunkSize > 0 ? options.chunkSize : volumeEnd - at;
        do {
            const std::size_t end = std::min(volumeEnd, at + chunkSize);
            ChunkHeader chunk{"CHNK", ArchiveVersion, 0, ChunkMore,
                              static_cast<std::uint32_t>(end - at)};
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
    const FileContent input = ReadWholeFile(inputPath);
    if (!input.ok) return input.error;
    if (input.data.size() > 0xFFFFFFFFu) return "\"" + inputPath + "\" is too large for an archive";
    struct stat info {};
    if (::stat(inputPath.c_str(), &info) == 0) {
        options.dateTime = FatDateTime(info.st_mtime);
        options.attributes = 0x20 | ((info.st_mode & S_IWUSR) ? 0 : 0x01);
    }
    if (options.memberName.empty()) {
        const std::size_t slash = inputPath.find_last_of('/');
        options.memberName = slash == std::string::npos ? inputPath : inputPath.substr(slash + 1);
    }
    const std::vector<std::string> files = PackArchive(input.data, options);
    // Every volume is written whole beside the old set before any is put in
    // place, so that a set that cannot be made leaves the old one usable.
    std::vector<std::unique_ptr<FileReplacement>> volumes;
    for (std::size_t k = 0; k < files.size(); ++k) {
        volumes.push_back(std::make_unique<FileReplacement>(VolumePath(archivePath, k)));
        if (std::string error = volumes.back()->Write(files[k]); !error.empty()) return error;
        if (std::string error = volumes.back()->Close(); !error.empty()) return error;
    }
    for (const auto& volume : volumes)
        if (std::string error = volume->Commit(); !error.empty()) return error;
    return {};
}

} // namespace brindle
