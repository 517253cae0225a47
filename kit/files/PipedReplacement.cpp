#include "PipedReplacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace brindle {

PipedReplacement::PipedReplacement(const std::string& path) : replacement_(path) {
    writePath_ = replacement_.TempPath();
    if (!replacement_.Error().empty()) return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    // The library opens the pipe by this name; without /proc it cannot, and
    // writes the temporary file itself as before.
    const std::string name = "/proc/self/fd/" + std::to_string(ends[1]);
    const int probe = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    ::close(probe);
    writeEnd_ = ends[1];
    writePath_ = name;
    copier_ = std::thread([this, from = ends[0]] { Copy(from); });
}

PipedReplacement::~PipedReplacement() {
    Finish();
}

void PipedReplacement::Copy(int from) {
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            copyError_ = "cannot read what was printed: " + std::string(std::strerror(errno));
            break;
        }
        if (got == 0) break;
        // After a failure the rest is read and dropped, so that the writer
        // is never left waiting on a full pipe.
        if (copyError_.empty())
            copyError_ = replacement_.Write({buffer.data(), static_cast<std::size_t>(got)});
    }
    ::close(from);
}

std::string PipedReplacement::Finish() {
    if (writeEnd_ >= 0) {
        // The last writer gone, the copier reads the end of the data.
        ::close(writeEnd_);
        writeEnd_ = -1;
    }
    if (copier_.joinable()) copier_.join();
    return copyError_;
}

std::string PipedReplacement::Close() {
    if (const std::string error = Finish(); !error.empty()) return error;
    return replacement_.Close();
}

std::string PipedReplacement::Commit() {
    if (const std::string error = Close(); !error.empty()) return error;
    return replacement_.Commit();
}

} // namespace brindle
