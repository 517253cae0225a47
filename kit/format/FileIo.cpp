#include "FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kit/format/FileKind.h"
#include "kit/format/FileReplacement.h"
#include "kit/format/InstalledProgram.h"

namespace brindle {

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileContent ReadWholeFile(const std::string& path) {
    FileContent content;
    // Opened without waiting, so that a pipe with no writer cannot hold us up
    // before we see that it is no file to read.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        content.missing = errno == ENOENT;
        content.error = Reason("cannot open", path, errno);
        return content;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        content.error = Reason("cannot read", path, errno);
        return content;
    }
    // A folder cannot be read as a file, and a device or pipe may never end.
    if (!S_ISREG(info.st_mode)) {
        content.error = "cannot read \"" + path + "\": " + NotARegularFile(info.st_mode);
        return content;
    }
    if (info.st_size > 0) content.data.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            content.error = Reason("cannot read", path, errno);
            content.data.clear();
            return content;
        }
        if (got == 0) break;
        content.data.append(buffer.data(), static_cast<std::size_t>(got));
    }
    content.ok = true;
    return content;
}

std::string WriteFileAtomically(const std::string& path, std::string_view data) {
    FileReplacement replacement(path);
    if (const std::string error = replacement.Write(data); !error.empty()) return error;
    return replacement.Commit();
}

std::string WriteFileAtomically(const std::string& path, const ByteWriter& content) {
    if (!content.Ok()) return "cannot write \"" + path + "\": " + content.Error();
    return WriteFileAtomically(path, std::string_view(content.Data()));
}

std::string SettingsPathFor(const std::string& programPath) {
    const std::size_t slash = programPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = programPath.find_last_of('.');
    const std::string beside = (dot == std::string::npos || dot <= nameStart)
                                   ? programPath + ".set"
                                   : programPath.substr(0, dot + 1) + "set";
    const std::string folder = slash == std::string::npos ? "." : programPath.substr(0, slash + 1);
    // An installed program never writes into the install (InstalledProgram.h).
    if (!IsInstalledProgram(programPath) && ::access(folder.c_str(), W_OK) == 0) return beside;

    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        config = std::string(home) + "/.config";
    } else {
        // Without a home the user has no folder of their own; the root of the
        // file system is no place for it, so the settings are not kept.
        std::fprintf(stderr, "%s: HOME is not set: the settings are not kept\n",
                     programPath.substr(nameStart).c_str());
        return {};
    }
    ::mkdir(config.c_str(), 0700);
    config += "/brindle";
    ::mkdir(config.c_str(), 0700);
    return config + "/" + beside.substr(nameStart);
}

} // namespace brindle
