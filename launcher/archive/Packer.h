#pragma once
// Builds "ARCV" archives of one file, stored or compressed, in one file or
// split into volumes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/archive/ArchiveHeader.h"

namespace brindle {

struct PackOptions {
    bool compress = true;
    std::size_t chunkSize = 0;  // data bytes per chunk; 0: one chunk per volume
    std::size_t volumeSize = 0; // data bytes per volume; 0: everything in one file
    std::string memberName;
    std::uint32_t attributes = 0x20;
    std::uint32_t dateTime = 0;
};

// The files of the archive, built whole in memory: the first holds the
// header, each further volume only chunks. Within a volume every chunk but
// the last has kind 5; the last chunk of a volume that is followed by another
// has kind 1; the very last has kind 0.
std::vector<std::string> PackArchive(std::string_view data, const PackOptions& options);

// The name of volume `index` (0 = the archive itself): "ARCHIVE", "ARCHIVE.1", ...
std::string VolumePath(const std::string& archivePath, std::size_t index);

// Packs a file from disk into the same files PackArchive builds: name,
// attributes and date from the file. The file is read, packed and written
// piece by piece, so memory does not grow with its size. Returns an empty
// text on success, otherwise the reason.
std::string PackFile(const std::string& inputPath, const std::string& archivePath,
                     PackOptions options);

} // namespace brindle
