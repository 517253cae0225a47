#pragma once
// The writes, closes and renames of files being saved all go through these
// three calls, so that a test can make them fail the way a full disk, a
// failing device or a vanished folder does, and see what every writer does
// then. Without an injected fault they are the system's calls.

#include <cerrno>
#include <cstddef>
#include <sys/types.h>

namespace brindle {

struct WriteFault {
    // Stall: the write does not return, as one to a hung device would not,
    // so that a test can end the program part way through a save.
    enum class At { Nowhere, Write, Close, Rename, Stall };
    At at = At::Nowhere;
    // For At::Write and At::Stall: the bytes written, counted over all files
    // from the moment the fault is injected, before a write fails or stalls.
    std::size_t afterBytes = 0;
    int error = ENOSPC; // the system's reason the failing call reports
};

// Makes the calls below fail as `fault` says until another fault (or the
// empty one) is injected. For tests; nothing else calls it.
void InjectWriteFault(const WriteFault& fault);

// As write(2): writes at most `size` bytes; -1 with errno set on failure.
ssize_t WriteSome(int fd, const void* data, std::size_t size);
// Writes all `size` bytes; 0, or the errno of the failure.
int WriteAll(int fd, const void* data, std::size_t size);
// As close(2): the descriptor is released even when the close fails.
int CloseFile(int fd);
// As rename(2).
int RenameFile(const char* from, const char* to);

// Injects a fault for the life of this object, then none.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(const WriteFault& fault) { InjectWriteFault(fault); }
    ~ScopedWriteFault() { InjectWriteFault({}); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

} // namespace brindle
