#pragma once
// Temporary files that the end of the program by a signal must not leave
// behind. A save writes a temporary file beside its target and renames it
// over the target once complete; when SIGTERM, SIGINT or SIGHUP ends the
// program part way, the target is whole either way, but the temporary file
// would stay, hidden and as large as what was written. The handler removes
// every registered file, then ends the program as the signal would have (or
// passes the signal on to the handler the program had before). SIGKILL
// cannot be caught: it still leaves the temporary file.

#include <csignal>

namespace brindle {

// Registers a file to be removed should one of those signals end the
// program; the handlers are installed with the first registration. A signal
// the program ignores stays ignored. Returns a ticket for
// UnregisterTemporary, or -1 when the path is too long or too many files are
// registered at once: that file is then not removed on a signal.
int RegisterTemporary(const char* path);
// After the file was renamed or removed. -1 is allowed and does nothing.
void UnregisterTemporary(int ticket);

// Holds the three signals back in this thread for its life, so that a file
// can be made and registered with no moment between.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

} // namespace brindle
