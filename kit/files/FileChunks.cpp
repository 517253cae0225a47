#include "FileChunks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/files/FileKind.h"

namespace brindle {

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

} // namespace

FileChunks::FileChunks(const std::string& path) : path_(path) {
    // Opened without waiting, so that a pipe with no writer cannot hold us up
    // before we see that it is no file to read.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        missing_ = errno == ENOENT;
        error_ = Reason("cannot open", path, errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error_ = Reason("cannot read", path, errno);
        return;
    }
    // A folder cannot be read as a file, and a device or pipe may never end.
    if (!S_ISREG(info.st_mode)) {
        error_ = "cannot read \"" + path + "\": " + NotARegularFile(info.st_mode);
        return;
    }
    if (info.st_size > 0) sizeHint_ = static_cast<std::size_t>(info.st_size);
}

FileChunks::~FileChunks() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t FileChunks::ReadMore(std::string& into, std::size_t most) {
    if (!Ok() || most == 0) return 0;
    const std::size_t start = into.size();
    into.resize(start + most);
    for (;;) {
        const ssize_t got = ::read(fd_, into.data() + start, most);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error_ = Reason("cannot read", path_, errno);
            into.resize(start);
            return 0;
        }
        into.resize(start + static_cast<std::size_t>(got));
        return static_cast<std::size_t>(got);
    }
}

} // namespace brindle
