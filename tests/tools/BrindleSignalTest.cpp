// A command ended by SIGTERM, SIGINT or SIGHUP in the middle of a write
// leaves the file it replaces whole and no temporary file beside it, and ends
// as the signal says. Each command runs in a child process whose writes
// stall part way, until the signal comes.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "launcher/archive/Packer.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

namespace fs = std::filesystem;

using BrindleSignals = ToolTest;

constexpr std::size_t StallAfter = 4096;

// The temporary file beside `target` once it holds at least StallAfter
// bytes, or nothing after 20 seconds.
std::optional<fs::path> StalledTemporary(const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".";
    for (int tries = 0; tries < 2000; ++tries) {
        for (const auto& entry : fs::directory_iterator(target.parent_path())) {
            if (!entry.path().filename().string().starts_with(prefix)) continue;
            std::error_code error;
            if (fs::file_size(entry.path(), error) >= StallAfter) return entry.path();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST_F(BrindleSignals, AnInterruptedWriteLeavesTheTargetWholeAndNoTemporary) {
    std::string lines, records, member;
    for (int k = 0; k < 2000; ++k) {
        lines += "Name" + std::to_string(k) + ",City\r\n";
        records += "{\"Last Name\":\"Name" + std::to_string(k) + "\"}\n";
        member += "line " + std::to_string(k) + "\r\n";
    }
    ASSERT_EQ(WriteFileAtomically(Path("in.txt"), lines), "");
    ASSERT_EQ(WriteFileAtomically(Path("a.arc"), PackArchive(member, {}).front()), "");
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string target;
        int signal;
    } cases[] = {
        {{"book", "import", Path("in.txt"), Path("out.wab"), "--fields", "Last Name,City"},
         "",
         "out.wab",
         SIGTERM},
        {{"book", "make", Path("made.wab")}, records, "made.wab", SIGINT},
        {{"archive", "extract", Path("a.arc"), Path("out.txt")}, "", "out.txt", SIGHUP},
        {{"archive", "extract", Path("a.arc"), Path("out.txt")}, "", "out.txt", SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.target + ", signal " + std::to_string(c.signal));
        ASSERT_EQ(WriteFileAtomically(Path(c.target), "old"), "");
        const pid_t child = ::fork();
        if (child == 0) {
            const ScopedWriteFault stall({WriteFault::At::Stall, StallAfter});
            RunTool(c.args, c.input);
            ::_exit(0);
        }
        const std::optional<fs::path> temporary = StalledTemporary(Path(c.target));
        EXPECT_TRUE(temporary) << "the write never stalled";
        ::kill(child, temporary ? c.signal : SIGKILL);
        // A child the signal did not end is a failure, not a hang of the suite.
        int status = 0;
        bool ended = false;
        for (int tries = 0; tries < 3000 && !ended; ++tries) {
            ended = ::waitpid(child, &status, WNOHANG) == child;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the signal did not end the command within 30 seconds";
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);
        EXPECT_EQ(ReadWholeFile(Path(c.target)).data, "old");
        for (const auto& entry : fs::directory_iterator(dir_))
            EXPECT_FALSE(entry.path().filename().string().starts_with("."))
                << entry.path().filename() << " was left";
    }
}

} // namespace
} // namespace brindle::cli
