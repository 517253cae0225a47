#pragma once
// Runs the brindle tool in-process and gives each test a folder of its own.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "kit/ui/PdfPrinting.h"
#include "tests/support/TestFolder.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = Run(args, {in, out, err, ui::PrintToPdf});
    return {status, out.str(), err.str()};
}

// As RunTool, in a child process that the system ends after `seconds`: a
// command that waits for good (on a pipe, say) then fails its test instead
// of holding up the whole suite. A child ended by a signal gives the
// signal's number, negated, as its status.
inline Outcome RunToolWithin(unsigned seconds, const std::vector<std::string>& args,
                             const std::string& input = "") {
    int channel[2];
    if (::pipe(channel) != 0) return {-1, "", "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(seconds);
        const Outcome outcome = RunTool(args, input);
        std::string message;
        for (const std::string* part : {&outcome.out, &outcome.err}) {
            const auto size = static_cast<std::uint32_t>(part->size());
            message.append(reinterpret_cast<const char*>(&size), sizeof size);
            message += *part;
        }
        message.append(reinterpret_cast<const char*>(&outcome.status), sizeof outcome.status);
        for (std::size_t done = 0; done < message.size();) {
            const ssize_t put = ::write(channel[1], message.data() + done, message.size() - done);
            if (put <= 0) ::_exit(1);
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int wait = 0;
    ::waitpid(child, &wait, 0);
    if (WIFSIGNALED(wait)) return {-WTERMSIG(wait), "", "ended by a signal"};
    Outcome outcome{-1, "", ""};
    std::size_t at = 0;
    for (std::string* part : {&outcome.out, &outcome.err}) {
        std::uint32_t size = 0;
        if (message.size() < at + sizeof size) return {-1, "", "cut short"};
        message.copy(reinterpret_cast<char*>(&size), sizeof size, at);
        at += sizeof size;
        *part = message.substr(at, size);
        at += size;
    }
    if (message.size() < at + sizeof outcome.status) return {-1, "", "cut short"};
    message.copy(reinterpret_cast<char*>(&outcome.status), sizeof outcome.status, at);
    return outcome;
}

class ToolTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    testing::TestFolder folder_;
    const std::filesystem::path& dir_ = folder_.Dir();
};

} // namespace brindle::cli
