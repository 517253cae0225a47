#pragma once
// The brindle command-line tool, callable in-process so that tests can run it.

#include <iosfwd>
#include <string>
#include <vector>

namespace brindle::cli {

struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit status: 0 success, 1 failure (told on err), 2 wrong usage.
int Run(const std::vector<std::string>& args, Io io);

} // namespace brindle::cli
