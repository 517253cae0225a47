#pragma once
// Runs the built brindle program (or the one BRINDLE_TOOL names, to measure
// another build beside this one) to its end, its output thrown away, and
// tells how long it took and the most memory it held.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brindle::bench {

struct ToolRun {
    bool ok = false;    // started, and ended with status 0
    double seconds = 0; // from start to end, wall clock
    double peakRss = 0; // bytes
};

// The peak is read from the running program's VmHWM: the resident size a
// finished child reports would count the memory of this program, which the
// child starts out from.
inline ToolRun RunTool(const std::vector<std::string>& args) {
    const char* tool = std::getenv("BRINDLE_TOOL");
    std::vector<std::string> words = {tool != nullptr ? tool : BRINDLE_TOOL_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ToolRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return run;
    const std::string statusPath = "/proc/" + std::to_string(child) + "/status";
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        std::ifstream file(statusPath);
        std::string line;
        while (std::getline(file, line))
            if (line.rfind("VmHWM:", 0) == 0)
                run.peakRss = std::max(run.peakRss, std::stod(line.substr(6)) * 1024);
        ::usleep(1000);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace brindle::bench
