/*
 * Collects the bytes of the current volume in one buffer and passes them on to a FileReplacement
 * per volume. The buffer belongs to the last volume in the list, so Begin empties it before adding
 * another. Size is the sum of what was written and what is buffered, and Overwrite uses that
 * border to decide where a change goes. The first error is kept in error_, and later calls return
 * it without doing more.
 */
#include "VolumeSet.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "kit/files/WriteFault.h"
#include "launcher/archive/Packer.h"

namespace brindle {

namespace {

// Small writes (chunk headers, a few compressed bytes) are gathered up to
// this size; larger ones go straight to the file.
constexpr std::size_t BufferSize = std::size_t{1} << 16;

} // namespace

VolumeSet::VolumeSet(std::string archivePath) : archivePath_(std::move(archivePath)) {}

// Records the error as well as returning it, which is what makes the set stay failed.
std::string VolumeSet::Fail(std::size_t volume, int error) {
    error_ = "cannot write \"" + VolumePath(archivePath_, volume) + "\": " + std::strerror(error);
    return error_;
}

std::string VolumeSet::Begin() {
    if (!error_.empty()) return error_;
    if (!volumes_.empty()) {
        if (std::string error = Flush(); !error.empty()) return error;
        // The first volume stays open: its header is written last.
        if (volumes_.size() > 1) {
            if (std::string error = volumes_.back()->Close(); !error.empty()) return error_ = error;
        }
    }
    // Count() is still the number of earlier volumes here, which is the index of the new one.
    volumes_.push_back(std::make_unique<FileReplacement>(VolumePath(archivePath_, Count())));
    if (!volumes_.back()->Error().empty()) return error_ = volumes_.back()->Error();
    written_ = 0;
    return {};
}

std::string VolumeSet::Flush() {
    if (!error_.empty() || buffer_.empty()) return error_;
    if (std::string error = volumes_.back()->Write(buffer_); !error.empty()) return error_ = error;
    written_ += buffer_.size();
    buffer_.clear();
    return {};
}

std::string VolumeSet::Append(std::string_view bytes) {
    if (!error_.empty()) return error_;
    if (volumes_.empty()) return Fail(0, EBADF);
    // With 60000 bytes buffered, adding 10000 would pass 65536, so the 60000 are flushed and the
    // 10000 start a new buffer. The flush also has to precede a direct write, or the bytes would
    // land out of order.
    if (buffer_.size() + bytes.size() > BufferSize) {
        if (std::string error = Flush(); !error.empty()) return error;
        if (bytes.size() >= BufferSize) {
            if (std::string error = volumes_.back()->Write(bytes); !error.empty())
                return error_ = error;
            written_ += bytes.size();
            return {};
        }
    }
    buffer_.append(bytes);
    return {};
}

std::string VolumeSet::Overwrite(std::size_t volume, std::uint64_t offset, std::string_view bytes) {
    if (!error_.empty()) return error_;
    if (volume >= Count()) return Fail(volume, EBADF);
    const bool current = volume + 1 == Count();
    if (current && offset + bytes.size() > Size()) return Fail(volume, EINVAL);
    // Example: with 100 bytes written and 50 buffered, 30 bytes at offset 90 give onDisk 10 and at
    // 0. The last 20 replace the start of the buffer, and the first 10 go to the file. An earlier
    // volume has nothing buffered, since Begin flushed it.
    if (current && offset + bytes.size() > written_) {
        // What lies in the buffer is replaced there; the rest is in the file.
        const std::size_t onDisk =
            offset < written_ ? static_cast<std::size_t>(written_ - offset) : 0;
        const std::size_t at = offset > written_ ? static_cast<std::size_t>(offset - written_) : 0;
        buffer_.replace(at, bytes.size() - onDisk, bytes.substr(onDisk));
        bytes = bytes.substr(0, onDisk);
    }
    return bytes.empty() ? std::string() : WriteAt(volume, offset, bytes);
}

std::string VolumeSet::WriteAt(std::size_t volume, std::uint64_t offset, std::string_view bytes) {
    const int fd = volumes_[volume]->Descriptor();
    if (fd < 0) return Fail(volume, EBADF);
    if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) return Fail(volume, errno);
    if (const int error = WriteAll(fd, bytes.data(), bytes.size())) return Fail(volume, error);
    // Goes back to the end, so that a later write through this descriptor appends instead of
    // continuing after the replaced bytes.
    if (::lseek(fd, 0, SEEK_END) < 0) return Fail(volume, errno);
    return {};
}

std::string VolumeSet::Commit() {
    if (std::string error = Flush(); !error.empty()) return error;
    // Two passes: a volume that fails to close stops the set before the first one is put in place.
    for (const auto& volume : volumes_)
        if (std::string error = volume->Close(); !error.empty()) return error_ = error;
    for (const auto& volume : volumes_)
        if (std::string error = volume->Commit(); !error.empty()) return error_ = error;
    return {};
}

} // namespace brindle
