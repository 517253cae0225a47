#include "FileReplacement.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kit/files/FileKind.h"
#include "kit/files/TemporaryCleanup.h"
#include "kit/files/WriteFault.h"

namespace brindle {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinksFollowed = 40;
constexpr std::size_t DefaultNameMax = 255;

std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

std::string FolderPrefix(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ReadLink(const std::string& link, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t got = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (got < 0) return false;
        if (static_cast<std::size_t>(got) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(got));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplaceTarget ResolveReplaceTarget(const std::string& path) {
    ReplaceTarget target;
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                target.error = Reason("cannot write", path, errno);
                return target;
            }
            target.path = current;
            target.mode = NewFileMode();
            return target;
        }
        if (S_ISLNK(info.st_mode)) {
            std::string next;
            if (links == MaxLinksFollowed) {
                target.error = Reason("cannot write", path, ELOOP);
                return target;
            }
            if (!ReadLink(current, next)) {
                target.error = Reason("cannot write", path, errno);
                return target;
            }
            current = next.starts_with('/') ? next : FolderPrefix(current) + next;
            continue;
        }
        target.path = current;
        target.exists = true;
        target.mode = info.st_mode & 07777;
        target.owner = info.st_uid;
        target.group = info.st_gid;
        if (!S_ISREG(info.st_mode)) {
            target.error = "cannot write \"" + path + "\": " + NotARegularFile(info.st_mode);
        } else if (::access(current.c_str(), W_OK) != 0) {
            target.error = Reason("cannot write", path, errno);
        } else if ((info.st_mode & 0222) == 0) {
            target.error = Reason("cannot write", path, EACCES);
        }
        return target;
    }
}

std::string TemporaryNameFor(const std::string& name, std::size_t nameMax) {
    const std::string prefix = ".";
    const std::string suffix = ".XXXXXX";
    const std::size_t room =
        nameMax > prefix.size() + suffix.size() ? nameMax - prefix.size() - suffix.size() : 0;
    std::size_t keep = std::min(name.size(), room);
    // Cut between characters, never inside a UTF-8 sequence.
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return prefix + name.substr(0, keep) + suffix;
}

FileReplacement::FileReplacement(const std::string& path)
    : path_(path), target_(ResolveReplaceTarget(path)) {
    if (!target_.error.empty()) {
        error_ = target_.error;
        return;
    }
    const std::string folder = FolderPrefix(target_.path);
    const std::string name = target_.path.substr(folder.size());
    if (name.empty()) {
        error_ = "cannot write \"" + path + "\": no file name";
        return;
    }
    const long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    // Absolute, so that a signal handler names the file whatever the current
    // folder is by then. Everything that needs memory is done before the file
    // is made: nothing may throw between its making and its registration.
    const std::string templ =
        AbsolutePath(folder + TemporaryNameFor(name, nameMax > 0 ? static_cast<std::size_t>(nameMax)
                                                                 : DefaultNameMax));
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    temp_.reserve(templ.size());
    {
        // Made and registered at once, so that a signal that ends the program
        // finds it either not yet made or sure to be removed.
        const EndingSignalsHeld held;
        fd_ = ::mkstemp(buffer.data());
        if (fd_ >= 0) {
            temp_.assign(buffer.data()); // in the room reserved
            cleanupTicket_ = RegisterTemporary(temp_.c_str());
        }
    }
    if (fd_ < 0) {
        error_ = Reason("cannot write in the folder of", path, errno);
        return;
    }
    // The replacement stays its owner's (when we may say so) and keeps the
    // permissions of the file it replaces, or gets the usual ones of a new file.
    if (target_.exists && ::fchown(fd_, target_.owner, target_.group) != 0) {
        // Only the owner or root may give a file away; the file is then ours.
    }
    if (::fchmod(fd_, target_.mode) != 0) {
        const int error = errno;
        try {
            error_ = Reason("cannot write", path, error);
        } catch (...) {
            // No destructor runs for an object whose constructor throws.
            Discard();
            throw;
        }
    }
}

void FileReplacement::Discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    UnregisterTemporary(cleanupTicket_);
    cleanupTicket_ = -1;
}

FileReplacement::~FileReplacement() {
    Discard();
}

std::string FileReplacement::Fail(const std::string& what, int error) {
    error_ = Reason(what, path_, error);
    return error_;
}

std::string FileReplacement::Write(std::string_view data) {
    if (!error_.empty()) return error_;
    if (fd_ < 0) return Fail("cannot write", EBADF);
    if (const int error = WriteAll(fd_, data.data(), data.size()))
        return Fail("cannot write", error);
    return {};
}

std::string FileReplacement::Close() {
    if (!error_.empty() || closed_) return error_;
    if (fd_ < 0) return Fail("cannot write", EBADF);
    if (::fsync(fd_) != 0 && errno != EINVAL) return Fail("cannot write", errno);
    const int fd = fd_;
    fd_ = -1;
    if (CloseFile(fd) != 0) return Fail("cannot write", errno);
    closed_ = true;
    return {};
}

std::string FileReplacement::Commit() {
    if (const std::string error = Close(); !error.empty()) return error;
    if (RenameFile(temp_.c_str(), target_.path.c_str()) != 0) return Fail("cannot replace", errno);
    // A signal from here on would remove a name that is gone, which is harmless.
    UnregisterTemporary(cleanupTicket_);
    cleanupTicket_ = -1;
    temp_.clear();
    return {};
}

} // namespace brindle
