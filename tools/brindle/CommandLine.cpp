#include "CommandLine.h"

#include <ostream>

#include "tools/brindle/BookCommands.h"

namespace brindle::cli {

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  brindle book show FILE.wab [--json]   list the records of an address book\n"
    "  brindle book make FILE.wab            write a new address book from JSON lines on\n"
    "                                        standard input, one record per line\n";

int Usage(Io io, const std::string& problem) {
    if (!problem.empty()) io.err << "brindle: " << problem << "\n";
    io.err << kUsage;
    return 2;
}

} // namespace

int Run(const std::vector<std::string>& args, Io io) {
    if (args.empty()) return Usage(io, "");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        io.out << kUsage;
        return 0;
    }
    if (args[0] == "book" && args.size() >= 3) {
        const std::string& verb = args[1];
        const std::string& path = args[2];
        if (verb == "show" && args.size() == 3) return BookShow(path, false, io);
        if (verb == "show" && args.size() == 4 && args[3] == "--json") return BookShow(path, true, io);
        if (verb == "make" && args.size() == 3) return BookMake(path, io);
    }
    return Usage(io, "unknown command");
}

} // namespace brindle::cli
