/*
 * Splits incoming data into chunks and volumes without knowing the total in advance. Add fills the
 * open chunk up to the nearer of the two limits, and closes it only when more data is waiting. End
 * must follow the last Add, because only it marks the final chunk as the end of the stream.
 */
#include "ChunkWriter.h"

#include <algorithm>
#include <limits>

#include "launcher/archive/ArchiveHeader.h"

namespace brindle {

ChunkWriter::ChunkWriter(VolumeSet& volumes, std::size_t chunkSize, std::size_t volumeSize)
    : volumes_(volumes), chunkSize_(chunkSize), volumeSize_(volumeSize) {}

std::size_t ChunkWriter::Room() const {
    std::size_t room = std::numeric_limits<std::size_t>::max();
    // Neither subtraction can wrap, since Add never takes more than Room allows.
    if (chunkSize_ > 0) room = chunkSize_ - chunkBytes_;
    if (volumeSize_ > 0) room = std::min(room, volumeSize_ - volumeBytes_);
    return room;
}

std::string ChunkWriter::OpenChunk() {
    chunkAt_ = volumes_.Size();
    chunkBytes_ = 0;
    open_ = true;
    // The kind and size here are provisional; CloseChunk replaces them with a header of the same
    // length.
    return volumes_.Append(SerializeChunkHeader({"CHNK", ArchiveVersion, 0, ChunkMore, 0}));
}

std::string ChunkWriter::CloseChunk(std::uint32_t kind) {
    open_ = false;
    return volumes_.Overwrite(volumes_.Count() - 1, chunkAt_,
                              SerializeChunkHeader({"CHNK", ArchiveVersion, 0, kind,
                                                    static_cast<std::uint32_t>(chunkBytes_)}));
}

std::string ChunkWriter::Add(std::string_view data) {
    while (!data.empty()) {
        if (open_ && Room() == 0) {
            // More data follows a full chunk: in this volume, or in the next.
            const bool volumeFull = volumeSize_ > 0 && volumeBytes_ == volumeSize_;
            // CloseChunk writes to the volume at Count() - 1, so it has to run before Begin. With
            // chunks of 4 and volumes of 10, 12 bytes give chunks of 4, 4 and 2, then 2 in the
            // next volume.
            if (std::string error = CloseChunk(volumeFull ? ChunkNextVolume : ChunkMore);
                !error.empty())
                return error;
            if (volumeFull) {
                if (std::string error = volumes_.Begin(); !error.empty()) return error;
                volumeBytes_ = 0;
            }
        }
        if (!open_) {
            if (std::string error = OpenChunk(); !error.empty()) return error;
        }
        // Room is above zero here, so the loop always advances.
        const std::size_t take = std::min(Room(), data.size());
        if (std::string error = volumes_.Append(data.substr(0, take)); !error.empty()) return error;
        chunkBytes_ += take;
        volumeBytes_ += take;
        total_ += take;
        data.remove_prefix(take);
    }
    return {};
}

std::string ChunkWriter::End() {
    // Without any data there is no open chunk yet, and an empty one is written to carry the end
    // mark.
    if (!open_) {
        if (std::string error = OpenChunk(); !error.empty()) return error;
    }
    return CloseChunk(ChunkEnds);
}

} // namespace brindle
