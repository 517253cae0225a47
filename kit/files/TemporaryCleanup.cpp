#include "TemporaryCleanup.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace brindle {

namespace {

// A signal handler may only make async-signal-safe calls and read lock-free
// atomics, so the registry is a fixed table of paths, each marked free,
// being filled, or live. Many files are live at once only while an archive
// is packed into volumes.
constexpr int SlotCount = 256;

enum SlotState : int { Free, Filling, Live };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[SlotCount];

constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr int EndingSignalCount = sizeof EndingSignals / sizeof EndingSignals[0];
struct sigaction previousActions[EndingSignalCount];
std::once_flag installed;

sigset_t EndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : EndingSignals)
        sigaddset(&set, signal);
    return set;
}

extern "C" void RemoveTemporaries(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    // Another thread may be reusing a slot while this one reads it; the
    // path read then names no file, and unlink does nothing.
    for (Slot& slot : slots)
        if (slot.state.load() == Live) ::unlink(slot.path);
    int which = 0;
    while (which < EndingSignalCount && EndingSignals[which] != signal)
        ++which;
    const struct sigaction& before = previousActions[which];
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
        before.sa_sigaction(signal, info, context);
    } else if ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler != SIG_DFL &&
               before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    } else {
        // End as the signal would have: it is held while this handler runs,
        // and arrives with its default action as soon as the handler returns.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(signal, &fallback, nullptr);
        ::raise(signal);
    }
    errno = savedErrno;
}

void InstallHandlers() {
    for (int k = 0; k < EndingSignalCount; ++k) {
        struct sigaction current {};
        if (::sigaction(EndingSignals[k], nullptr, &current) != 0) continue;
        // A program started with the signal ignored (nohup, a background
        // job without job control) is meant to go on through it.
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN) continue;
        previousActions[k] = current;
        struct sigaction action {};
        action.sa_sigaction = RemoveTemporaries;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        action.sa_mask = EndingSignalSet();
        ::sigaction(EndingSignals[k], &action, nullptr);
    }
}

} // namespace

int RegisterTemporary(const char* path) {
    std::call_once(installed, InstallHandlers);
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX) return -1;
    for (int k = 0; k < SlotCount; ++k) {
        int expected = Free;
        if (!slots[k].state.compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(slots[k].path, path, length + 1);
        slots[k].state.store(Live);
        return k;
    }
    return -1;
}

void UnregisterTemporary(int ticket) {
    if (ticket >= 0 && ticket < SlotCount) slots[ticket].state.store(Free);
}

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t set = EndingSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace brindle
