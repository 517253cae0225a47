#pragma once
// Saying what a path is when it is not the plain file a reader or writer
// expected.

#include <string>
#include <sys/types.h>

namespace brindle {

// "it is a folder", "it is a device", ... for a mode that is not a regular
// file's.
const char* NotARegularFile(mode_t mode);

// Why `path` is no file to read, in the words readers use ("cannot read "P":
// it is a pipe"), found without opening it: opening a pipe that has no
// writer waits for one, for good. Links are followed. Empty for a regular
// file, and for a path that cannot be looked at: opening it then says why.
std::string NotAFileToRead(const std::string& path);

} // namespace brindle
