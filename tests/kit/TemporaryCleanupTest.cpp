// A signal that ends the program removes the registered temporary files and
// then ends it as the signal would have; a signal the program ignores or
// handles itself keeps doing what it did. Each case runs in a child process,
// since the handlers are installed once per program, with its first
// registration; this program therefore has none of its own.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/files/TemporaryCleanup.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

volatile std::sig_atomic_t handled = 0;

extern "C" void NoteSignal(int) {
    handled = 1;
}

enum class Before { Default, Ignored, Handled };

// The wait status of a child that registers `live`, registers `done` and
// unregisters it again (as after a rename), and raises `signal`. It exits
// with 7 when its own handler ran, otherwise with 0.
int RaiseInChild(int signal, Before before, const std::string& live, const std::string& done) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (before == Before::Ignored) std::signal(signal, SIG_IGN);
        if (before == Before::Handled) std::signal(signal, NoteSignal);
        RegisterTemporary(live.c_str());
        UnregisterTemporary(RegisterTemporary(done.c_str()));
        ::raise(signal);
        ::_exit(handled ? 7 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(TemporaryCleanup, ASignalRemovesTheFilesOfWritesInProgressOnly) {
    const testing::TestFolder folder;
    const struct {
        const char* what;
        int signal;
        Before before;
        bool removed; // the registered file
        int endedBy;  // the signal that ended the child, or 0
        int exitCode; // otherwise its exit code
    } cases[] = {
        {"SIGTERM", SIGTERM, Before::Default, true, SIGTERM, 0},
        {"SIGINT", SIGINT, Before::Default, true, SIGINT, 0},
        {"SIGHUP", SIGHUP, Before::Default, true, SIGHUP, 0},
        // Started under nohup: the program goes on and finishes its write.
        {"ignored SIGHUP", SIGHUP, Before::Ignored, false, 0, 0},
        // The program's own handler decides; the file is gone all the same.
        {"handled SIGINT", SIGINT, Before::Handled, true, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string live = folder.Path(".book.wab.a1b2c3");
        const std::string done = folder.Path(".book.wab.d4e5f6");
        std::ofstream(live) << "half a book";
        std::ofstream(done) << "a whole book";
        const int status = RaiseInChild(c.signal, c.before, live, done);
        if (c.endedBy != 0) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), c.endedBy);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        }
        EXPECT_EQ(std::filesystem::exists(live), !c.removed);
        EXPECT_TRUE(std::filesystem::exists(done)) << "a file no longer registered stays";
        std::filesystem::remove(live);
        std::filesystem::remove(done);
    }
}

} // namespace
} // namespace brindle
