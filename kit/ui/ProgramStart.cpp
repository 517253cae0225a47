/*
 * Settles from the bare arguments and environment, without using Qt, whether a program ends at
 * once, and rebuilds a document path from its separate words.
 */
#include "ProgramStart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brindle::ui {

namespace {

// An empty variable counts as unset. QT_QPA_PLATFORM is accepted too, so a run on Qt's offscreen
// platform passes without a display.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

} // namespace

std::optional<int> HandleStartOptions(int argc, char** argv, const ProgramInfo& program) {
    // Both options are answered before the display check, so they also work in a plain terminal.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("%s", program.usage);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (Brindle) %s\n", program.name, program.version);
        return 0;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "%s: no display: %s is a desktop program and needs a graphical session "
                     "(DISPLAY or WAYLAND_DISPLAY is not set).\n",
                     program.name, program.name);
        return 1;
    }
    return std::nullopt;
}

std::string CommandLinePath(int argc, char** argv) {
    std::string path;
    // Starts after the program's name; with no words the path stays empty.
    for (int k = 1; k < argc; ++k)
        path += (k > 1 ? " " : "") + std::string(argv[k]);
    return path;
}

} // namespace brindle::ui
