#pragma once
// What a file was when a document read or wrote it: enough to tell, before
// a save writes over it, whether another program has written it since.

#include <cstdint>
#include <string>

namespace brindle {

struct FileIdentity {
    bool exists = false;
    bool regular = false; // a plain file, not a folder or a device
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file a path names now, links followed (a save replaces the file a
// link names); `exists` is false when there is none to be found.
FileIdentity IdentityOf(const std::string& path);

// Whether a save over `path` would overwrite what another program wrote
// after `known` was taken. A file that has gone since is no one's work to
// lose; one that has appeared since is. Something other than a plain file
// in its place (a folder) cannot be written over: the save will say why.
bool ChangedElsewhere(const FileIdentity& known, const std::string& path);

} // namespace brindle
