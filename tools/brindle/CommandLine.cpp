#include "CommandLine.h"

#include <ostream>

#include "tools/brindle/BookCommands.h"
#include "tools/brindle/DatabaseCommands.h"

namespace brindle::cli {

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  brindle book show FILE.wab [--json]   list the records of an address book\n"
    "  brindle book make FILE.wab            write a new address book from JSON lines on\n"
    "                                        standard input, one record per line\n"
    "  brindle db show FILE.dab [--json]     show an information database\n"
    "  brindle db make FILE.dab              write a new database from one JSON object on\n"
    "                                        standard input\n";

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
    if ((args[0] == "book" || args[0] == "db") && args.size() >= 3) {
        const bool book = args[0] == "book";
        const std::string& verb = args[1];
        const std::string& path = args[2];
        const bool json = args.size() == 4 && args[3] == "--json";
        if (verb == "show" && (args.size() == 3 || json))
            return book ? BookShow(path, json, io) : DatabaseShow(path, json, io);
        if (verb == "make" && args.size() == 3)
            return book ? BookMake(path, io) : DatabaseMake(path, io);
    }
    return Usage(io, "unknown command");
}

} // namespace brindle::cli
