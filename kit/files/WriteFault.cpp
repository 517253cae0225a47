/*
 * Passes writes, closes and renames on to the system, or makes them fail as one process-wide fault
 * says. Injecting stores the fault and restarts the byte count under the mutex, then sets the
 * atomic flag. The calls look at that flag first, so without a fault they take no lock. WriteAll
 * goes through WriteSome and so meets the same fault and count.
 */
#include "WriteFault.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace brindle {

namespace {

// Writers may run on any thread; the fault is rarely set and read briefly.
std::mutex faultLock;
WriteFault fault;
std::size_t written = 0;
std::atomic<bool> armed{false};

// Waits for good; only a signal that ends the program ends it.
[[noreturn]] void Stall() {
    for (;;)
        ::pause();
}

} // namespace

void InjectWriteFault(const WriteFault& newFault) {
    const std::lock_guard<std::mutex> hold(faultLock);
    fault = newFault;
    written = 0;
    armed = newFault.at != WriteFault::At::Nowhere;
}

ssize_t WriteSome(int fd, const void* data, std::size_t size) {
    if (armed) {
        std::unique_lock<std::mutex> hold(faultLock);
        if (fault.at == WriteFault::At::Write || fault.at == WriteFault::At::Stall) {
            // The min keeps the unsigned subtraction from wrapping. With afterBytes 10 and 8
            // written, a 5-byte write is cut to 2; the next finds no room and fails or stalls.
            const std::size_t room = fault.afterBytes - std::min(written, fault.afterBytes);
            if (room == 0 && fault.at == WriteFault::At::Stall) {
                // Released first because Stall never returns: the lock would otherwise block the
                // other writers and the next injection.
                hold.unlock();
                Stall();
            }
            if (room == 0) {
                errno = fault.error;
                return -1;
            }
            size = std::min(size, room);
            const ssize_t put = ::write(fd, data, size);
            if (put > 0) written += static_cast<std::size_t>(put);
            return put;
        }
    }
    return ::write(fd, data, size);
}

int WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = WriteSome(fd, p, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += put;
        size -= static_cast<std::size_t>(put);
    }
    return 0;
}

int CloseFile(int fd) {
    if (armed) {
        const std::lock_guard<std::mutex> hold(faultLock);
        if (fault.at == WriteFault::At::Close) {
            ::close(fd);
            // Set after the real close, which may change errno itself.
            errno = fault.error;
            return -1;
        }
    }
    return ::close(fd);
}

int RenameFile(const char* from, const char* to) {
    if (armed) {
        const std::lock_guard<std::mutex> hold(faultLock);
        if (fault.at == WriteFault::At::Rename) {
            errno = fault.error;
            return -1;
        }
    }
    return ::rename(from, to);
}

} // namespace brindle
