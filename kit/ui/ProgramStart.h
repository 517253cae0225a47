#pragma once
// The start of both desktop programs: --help and --version, the check for a
// graphical session, and the document path on the command line.

#include <optional>
#include <string>

namespace brindle::ui {

struct ProgramInfo {
    const char* name;    // "contavo"
    const char* usage;   // the lines --help prints
    const char* version; // "0.1.0"
};

// Answers --help and --version, and refuses to start without a display;
// gives the exit status when the program is to end at once.
std::optional<int> HandleStartOptions(int argc, char** argv, const ProgramInfo& program);

// What remains of the command line once Qt has taken its own options out
// (-style, -platform, ...): the words joined by blanks, so that an unquoted
// path with blanks still opens. The bytes stay as given.
std::string CommandLinePath(int argc, char** argv);

} // namespace brindle::ui
