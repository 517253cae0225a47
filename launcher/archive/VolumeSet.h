#pragma once
// The files of an archive set being written: each volume goes to a temporary
// file beside the one it replaces, through a buffer, and bytes written
// earlier (headers whose sizes are known only later) can be written over.
// No volume is put in place before every one is complete, so a set that
// cannot be made leaves the old one as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/files/FileReplacement.h"

namespace brindle {

class VolumeSet {
public:
    explicit VolumeSet(std::string archivePath);

    // Each returns an empty text on success, otherwise the reason; after a
    // failure the set stays failed and nothing of it is put in place.

    // Starts the next volume ("ARCHIVE", then "ARCHIVE.1", ...). The one
    // before it is complete: unless it is the first, it is closed.
    std::string Begin();
    // Appends to the current volume.
    std::string Append(std::string_view bytes);
    // Writes over bytes already appended to the first or the current volume.
    std::string Overwrite(std::size_t volume, std::uint64_t offset, std::string_view bytes);
    // Completes every volume, then puts them all in place.
    std::string Commit();

    // The number of volumes begun, and the size of the current one.
    std::size_t Count() const { return volumes_.size(); }
    std::uint64_t Size() const { return written_ + buffer_.size(); }

private:
    std::string Flush();
    std::string WriteAt(std::size_t volume, std::uint64_t offset, std::string_view bytes);
    std::string Fail(std::size_t volume, int error);

    std::string archivePath_;
    std::vector<std::unique_ptr<FileReplacement>> volumes_;
    std::string buffer_;        // the end of the current volume, not written yet
    std::uint64_t written_ = 0; // the bytes of the current volume before the buffer
    std::string error_;
};

} // namespace brindle
