#pragma once
// Runs the built brindle program, or any other, to its end and tells how
// long it took and the most memory it held.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brindle::bench {

struct ToolRun {
    bool ok = false;       // started, and ended with status 0
    double seconds = 0;    // from start to end, wall clock
    double cpuSeconds = 0; // the processor time it took, user and system: what others
                           // running on the machine change least
    double peakRss = 0;    // bytes
};

// Runs `words` (a program's path, then its arguments), its standard input
// read from `input` and its standard output written to `output`.
// The peak is read from the running program's VmHWM: the resident size a
// finished child reports would count the memory of this program, which the
// child starts out from.
inline ToolRun RunProgram(std::vector<std::string> words, const std::string& input = "/dev/null",
                          const std::string& output = "/dev/null") {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // What it says is not what is measured.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ToolRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return run;
    const std::string statusPath = "/proc/" + std::to_string(child) + "/status";
    int status = 0;
    struct rusage usage {};
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        std::ifstream file(statusPath);
        std::string line;
        while (std::getline(file, line))
            if (line.rfind("VmHWM:", 0) == 0)
                run.peakRss = std::max(run.peakRss, std::stod(line.substr(6)) * 1024);
        ::usleep(1000);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto time = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    run.cpuSeconds = time(usage.ru_utime) + time(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Runs the built brindle program, or the one BRINDLE_TOOL names (to measure
// another build beside this one), with `args`.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "/dev/null",
                       const std::string& output = "/dev/null") {
    const char* tool = std::getenv("BRINDLE_TOOL");
    std::vector<std::string> words = {tool != nullptr ? tool : BRINDLE_TOOL_PATH};
    words.insert(words.end(), args.begin(), args.end());
    return RunProgram(std::move(words), input, output);
}

} // namespace brindle::bench
