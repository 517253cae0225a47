/*
 * Puts the type bits of a file's mode into words for error messages.
 */
#include "FileKind.h"

#include <sys/stat.h>

namespace brindle {

const char* NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISSOCK(mode)) return "it is a socket";
    // A regular file's mode would end here too, so callers test S_ISREG first.
    return "it is not a regular file";
}

std::string NotAFileToRead(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    return "cannot read \"" + path + "\": " + NotARegularFile(info.st_mode);
}

} // namespace brindle
