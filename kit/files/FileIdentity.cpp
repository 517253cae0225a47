/*
 * Takes a snapshot of what stat tells about a path and compares a fresh one with an earlier one to
 * notice a replaced or altered file.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

namespace brindle {

FileIdentity IdentityOf(const std::string& path) {
    struct stat info {};
    FileIdentity identity;
    if (::stat(path.c_str(), &info) != 0) return identity;
    identity.exists = true;
    identity.regular = S_ISREG(info.st_mode);
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::int64_t>(info.st_size);
    identity.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return identity;
}

bool ChangedElsewhere(const FileIdentity& known, const std::string& path) {
    const FileIdentity now = IdentityOf(path);
    // Every field takes part in the comparison, so a snapshot taken when nothing existed differs
    // from a file found now.
    return now.exists && now.regular && now != known;
}

} // namespace brindle
