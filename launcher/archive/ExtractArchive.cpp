#include "ExtractArchive.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kit/files/WriteFault.h"
#include "launcher/archive/Crc32.h"
#include "launcher/archive/Expander.h"

namespace brindle {

namespace {

class File {
public:
    File() = default;
    ~File() { Close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int Open(const std::string& path, int flags) {
        Close();
        fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        written_ = started_ = 0;
        return fd_ < 0 ? errno : 0;
    }
    // Writes what is held, then closes; the platform code of the failed
    // write or close, or 0.
    int Close() {
        if (fd_ < 0) return 0;
        const int flushed = Flush();
        const int result = CloseFile(fd_);
        fd_ = -1;
        held_.clear();
        if (flushed != 0) return flushed;
        return result != 0 ? errno : 0;
    }
    // Reads up to `size` bytes, fewer only at the end of the file.
    int Read(void* buffer, std::size_t size, std::size_t& got) {
        got = 0;
        auto* p = static_cast<char*>(buffer);
        while (got < size) {
            const ssize_t n = ::read(fd_, p + got, size - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        return 0;
    }
    // Writes through a buffer of its own: the data comes in blocks of 16 KB
    // at most, and a call to the system for each would cost more than the
    // copy into the buffer. A failure shows at the write that fills the
    // buffer, or at Flush or Close.
    int Write(const void* buffer, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        held_.insert(held_.end(), bytes, bytes + size);
        return held_.size() >= HeldMost ? Flush() : 0;
    }
    // Writes what is held; the platform code of the failed write, or 0.
    int Flush() {
        if (held_.empty()) return 0;
        const int error = WriteAll(fd_, held_.data(), held_.size());
        if (error == 0) StartWriteBack(held_.size());
        held_.clear();
        return error;
    }

private:
    // Hands each full megabyte to the disk while expansion goes on, so that
    // a caller who syncs the file before putting it in place waits for the
    // last one only. A hint: a failure shows when the file is synced.
    void StartWriteBack(std::size_t size) {
        written_ += static_cast<off_t>(size);
        if (written_ - started_ < WriteBackStep) return;
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(fd_, started_, written_ - started_, SYNC_FILE_RANGE_WRITE);
#endif
        started_ = written_;
    }

    static constexpr off_t WriteBackStep = off_t{1} << 20;
    static constexpr std::size_t HeldMost = std::size_t{1} << 18;
    int fd_ = -1;
    std::vector<std::uint8_t> held_; // written, not yet handed to the system
    off_t written_ = 0;              // since the file was opened
    off_t started_ = 0;              // what write-back was started for
};

std::int16_t Code(int platformError) {
    return static_cast<std::int16_t>(platformError);
}

class Extraction {
public:
    Extraction(const ExtractionCallback& callback, std::uint32_t userValue)
        : callback_(callback), userValue_(userValue), block_(ExtractBlockSize),
          expanded_(ExtractBlockSize) {}

    std::int16_t Run(const std::string& archivePath, const std::string& outputPath) {
        if (const int error = archive_.Open(archivePath, O_RDONLY)) return Code(error);
        std::int16_t result = ReadHeader();
        if (result != 0) return result;
        if (header_.signature != "ARCV") return ExtractNotArcv;
        if (header_.version != ArchiveVersion) return ExtractBadVersion;
        if (header_.flags == InvalidHeaderFlags) return ExtractInvalidHeader;

        if (const int error = output_.Open(outputPath, O_WRONLY | O_CREAT | O_TRUNC))
            return Code(error);
        result = Chunks(archivePath);
        // What is held was delivered before whatever stopped the extraction,
        // so a failure to write it came first and is the one to report.
        const int writeError = output_.Flush();
        const int closeError = output_.Close();
        if (writeError != 0) return Code(writeError);
        if (result != 0) return result;
        if (closeError != 0) return Code(closeError);
        if (crc_ != header_.checksum) return ExtractBadChecksum;
        if (total_ != header_.expandedSize) return ExtractSizeMismatch;
        return Finish(outputPath);
    }

    const ArchiveHeader& Header() const { return header_; }

    std::int16_t ReadHeader() {
        std::string fixed(13, '\0');
        std::size_t got = 0;
        if (const int error = archive_.Read(fixed.data(), fixed.size(), got)) return Code(error);
        fixed.resize(got);
        const std::size_t nameLength = got == 13 ? static_cast<unsigned char>(fixed[12]) : 0;
        std::string rest(nameLength + 34, '\0');
        if (got == 13) {
            if (const int error = archive_.Read(rest.data(), rest.size(), got)) return Code(error);
            rest.resize(got);
            fixed += rest;
        }
        header_ = ParseHeader(fixed);
        return 0;
    }

    File& Archive() { return archive_; }

private:
    std::int16_t Chunks(const std::string& archivePath) {
        std::uint16_t volume = 0;
        for (;;) {
            std::string bytes(ChunkHeaderSize, '\0');
            std::size_t got = 0;
            if (const int error = archive_.Read(bytes.data(), bytes.size(), got))
                return Code(error);
            bytes.resize(got);
            const ChunkHeader chunk = ParseChunkHeader(bytes);
            if (chunk.signature != "CHNK" || chunk.version != ArchiveVersion ||
                chunk.kind == ChunkInvalid)
                return ExtractNotArcv;

            const bool ends = ChunkEndsStream(chunk.kind);
            const long result = header_.Compressed() ? Expand(chunk.size, ends) : Copy(chunk.size);
            // A full disk is no damaged archive: its reason is the system's.
            if (result < 0)
                return writeError_ != 0 ? Code(writeError_) : std::int16_t{ExtractFailed};
            total_ += static_cast<std::uint32_t>(result);

            if (ChunkSwitchesVolume(chunk.kind)) {
                // The next volume is not asked for once the output failed.
                if (const int error = output_.Flush()) return Code(error);
                archive_.Close();
                ++volume;
                std::vector<char> path(VolumePathBufferSize, '\0');
                std::strncpy(path.data(), archivePath.c_str(), path.size() - 1);
                if (!callback_(path.data(), VolumePathBufferSize, header_, volume, userValue_))
                    return ExtractFailed;
                path.back() = '\0';
                if (const int error = archive_.Open(path.data(), O_RDONLY)) return Code(error);
            }
            if (ends) return 0;
        }
    }

    // Hands a block of expanded data to the callback, counts it and writes it.
    bool Deliver(std::uint8_t* data, std::size_t size) {
        if (!callback_(reinterpret_cast<char*>(data), static_cast<std::uint16_t>(size), header_, 0,
                       userValue_))
            return false;
        crc_ = Crc32Update(crc_, data, size);
        writeError_ = output_.Write(data, size);
        return writeError_ == 0;
    }

    long Copy(std::uint32_t size) {
        std::uint32_t left = size;
        while (left > 0) {
            const std::size_t want = std::min<std::size_t>(left, ExtractBlockSize);
            std::size_t got = 0;
            if (archive_.Read(block_.data(), want, got) != 0) return -1;
            if (got == 0) break; // the copy stops early without error
            if (!Deliver(block_.data(), got)) return -1;
            left -= static_cast<std::uint32_t>(got);
        }
        return static_cast<long>(size);
    }

    long Expand(std::uint32_t size, bool endsStream) {
        long produced = 0;
        Expander::Status status = Expander::Status::Suspended;
        std::uint32_t unread = size;
        while (unread > 0) {
            std::size_t got = 0;
            if (archive_.Read(block_.data(), std::min<std::size_t>(unread, ExtractBlockSize),
                              got) != 0)
                return -1;
            if (got == 0) break;
            unread -= static_cast<std::uint32_t>(got);
            const bool last = endsStream && unread == 0;
            std::size_t at = 0;
            while (status != Expander::Status::Finished &&
                   (at < got || (last && status == Expander::Status::Suspended))) {
                const auto r = expander_.Run(block_.data() + at, got - at, last, expanded_.data(),
                                             expanded_.size());
                at += r.consumed;
                status = r.status;
                if (status == Expander::Status::Damaged) return -1;
                if (r.produced > 0 && !Deliver(expanded_.data(), r.produced)) return -1;
                produced += static_cast<long>(r.produced);
                if (last && r.consumed == 0 && r.produced == 0 &&
                    status == Expander::Status::Suspended)
                    return -1; // cannot happen with a correct expander; never loop for ever
            }
        }
        if (unread > 0) return -1; // the data ended early
        // A stream that ends here must have reached its end-of-data symbol.
        while (endsStream && status != Expander::Status::Finished) {
            const auto r = expander_.Run(nullptr, 0, true, expanded_.data(), expanded_.size());
            status = r.status;
            if (status == Expander::Status::Damaged) return -1;
            if (r.produced > 0 && !Deliver(expanded_.data(), r.produced)) return -1;
            produced += static_cast<long>(r.produced);
            if (status == Expander::Status::Suspended && r.produced == 0) return -1;
        }
        return produced;
    }

    std::int16_t Finish(const std::string& outputPath) {
        const std::time_t when = FromFatDateTime(header_.dateTime);
        const struct timespec times[2] = {{when, 0}, {when, 0}};
        if (::utimensat(AT_FDCWD, outputPath.c_str(), times, 0) != 0) return Code(errno);
        if (header_.attributes & 0x01) { // read-only
            struct stat info {};
            if (::stat(outputPath.c_str(), &info) != 0) return Code(errno);
            if (::chmod(outputPath.c_str(), info.st_mode & ~static_cast<mode_t>(0222)) != 0)
                return Code(errno);
        }
        return ExtractOk;
    }

    const ExtractionCallback& callback_;
    std::uint32_t userValue_;
    File archive_;
    File output_;
    ArchiveHeader header_;
    Expander expander_;
    std::vector<std::uint8_t> block_;
    std::vector<std::uint8_t> expanded_;
    std::uint32_t crc_ = Crc32Start;
    std::uint32_t total_ = 0;
    int writeError_ = 0;
};

} // namespace

std::int16_t ExtractArchive(const std::string& archivePath, const std::string& outputPath,
                            const ExtractionCallback& callback, std::uint32_t userValue) {
    Extraction extraction(callback, userValue);
    return extraction.Run(archivePath, outputPath);
}

std::int16_t ReadArchiveHeader(const std::string& archivePath, ArchiveHeader& header) {
    const ExtractionCallback none = [](char*, std::uint16_t, const ArchiveHeader&, std::uint16_t,
                                       std::uint32_t) { return false; };
    Extraction extraction(none, 0);
    if (const int error = extraction.Archive().Open(archivePath, O_RDONLY)) return Code(error);
    const std::int16_t result = extraction.ReadHeader();
    header = extraction.Header();
    return result;
}

} // namespace brindle
