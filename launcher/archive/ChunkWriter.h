#pragma once
// Lays the packed data of an archive into chunks and volumes as it comes, as
// PackArchive lays out the whole: every volume but the last holds volumeSize
// bytes of data, every chunk but the last of its volume chunkSize. A chunk's
// header goes before its data while its size and kind are still unknown, and
// is written over once the next byte, or the end, shows what they are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/archive/VolumeSet.h"

namespace brindle {

class ChunkWriter {
public:
    // The chunks start in the volume `volumes` has begun, after what it holds.
    // A size of 0 sets no limit: one chunk per volume, or a single volume.
    ChunkWriter(VolumeSet& volumes, std::size_t chunkSize, std::size_t volumeSize);

    // Each returns an empty text on success, otherwise the reason.
    std::string Add(std::string_view data);
    // Gives the last chunk (an empty one when no data came) its final kind.
    std::string End();

    // The data bytes added so far.
    std::uint64_t Total() const { return total_; }

private:
    std::size_t Room() const;
    std::string OpenChunk();
    std::string CloseChunk(std::uint32_t kind);

    VolumeSet& volumes_;
    std::size_t chunkSize_;
    std::size_t volumeSize_;
    bool open_ = false;
    std::uint64_t chunkAt_ = 0;   // where the open chunk's header starts in its volume
    std::size_t chunkBytes_ = 0;  // data in the open chunk
    std::size_t volumeBytes_ = 0; // data in the current volume
    std::uint64_t total_ = 0;
};

} // namespace brindle
