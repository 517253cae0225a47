#pragma once
// Replacing a file the way every writer does it: find the file a path really
// names, make sure the user may replace it, write a temporary file beside it
// and rename that over it only once it is complete. A symbolic link therefore
// keeps pointing at an up-to-date file, and a file that is read-only, not
// the user's to write, or not a plain file is refused before anything happens.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace brindle {

struct ReplaceTarget {
    std::string path; // the real file: every link followed; may not exist yet
    bool exists = false;
    mode_t mode = 0; // the permissions the replacement takes
    uid_t owner = 0; // of the existing file
    gid_t group = 0;
    std::string error; // why it may not be replaced; empty when it may
};

// Follows a chain of symbolic links (a relative link target is taken from the
// link's folder; a link to nothing names the file to create) and checks that
// the file found, when it exists, is a regular file the user may write and
// that has at least one write permission bit: a file without any is read-only
// on purpose, even for a user whom the system would let write it.
ReplaceTarget ResolveReplaceTarget(const std::string& path);

// The name of the temporary file for `name`: "." + name + ".XXXXXX", with
// the name cut short so that the whole fits in `nameMax` bytes.
std::string TemporaryNameFor(const std::string& name, std::size_t nameMax);

// A temporary file beside the real target of a path. Write through
// Descriptor() or by opening TempPath(); Commit() puts it in place. Until
// then, and when anything fails, the target is left as it was, and the
// temporary file is removed when this object goes, or when SIGTERM, SIGINT
// or SIGHUP ends the program first (see TemporaryCleanup.h).
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Empty when the temporary file is ready, otherwise why not.
    const std::string& Error() const { return error_; }
    int Descriptor() const { return fd_; }
    const std::string& TempPath() const { return temp_; }

    // Appends to the temporary file. Returns an empty text on success,
    // otherwise the reason; the replacement has then failed for good.
    std::string Write(std::string_view data);
    // Flushes and closes the temporary file, so that only the rename is left
    // (a set of files can so be made complete before any of them is put in
    // place). Returns an empty text on success, otherwise the reason.
    std::string Close();
    // Closes, when that is still to do, and renames the temporary file over
    // the real target. Returns an empty text on success, otherwise the reason.
    std::string Commit();

private:
    std::string Fail(const std::string& what, int error);
    // Closes and removes the temporary file, unless it was put in place.
    void Discard() noexcept;

    std::string path_; // as the caller named it, for messages
    ReplaceTarget target_;
    std::string temp_;
    std::string error_;
    int fd_ = -1;
    bool closed_ = false;
    int cleanupTicket_ = -1; // in the registry of files a signal removes
};

} // namespace brindle
