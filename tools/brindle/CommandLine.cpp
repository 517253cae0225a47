/*
 * Picks the command that a list of arguments asks for, runs it and returns its exit status. Run
 * wraps Dispatch, which tries the command forms in turn and hands the first that fits its paths,
 * its remaining options and the streams in Io. Arguments that fit no form end in the usage text
 * and status 2. Commands that print a PDF are turned away beforehand if Io has no printer. Memory
 * running out is caught in Run and becomes an ordinary failure.
 */
#include "CommandLine.h"

#include <new>
#include <ostream>

#include "tools/brindle/ArchiveCommands.h"
#include "tools/brindle/BookCommands.h"
#include "tools/brindle/ContactCommands.h"
#include "tools/brindle/DatabaseCommands.h"
#include "tools/brindle/ExchangeCommands.h"
#include "tools/brindle/MergeCommand.h"
#include "tools/brindle/PrintCommands.h"

namespace brindle::cli {

namespace {

// One text serves both help, on out, and wrong usage, on err. Nothing ties it to the branches in
// Dispatch, so a changed command has to be changed here as well.
constexpr const char* kUsage =
    "usage:\n"
    "  brindle book show FILE.wab [--json]   list the records of an address book\n"
    "  brindle book make FILE.wab            write a new address book from JSON lines on\n"
    "                                        standard input, one record per line\n"
    "  brindle book export FILE.wab OUT.txt --fields \"NAME,...\" [--tab]\n"
    "                                        write the records as delimited text, one\n"
    "                                        column per named field (comma or tab after each)\n"
    "  brindle book import IN.txt FILE.wab --fields \"NAME,...\" [--tab]\n"
    "                                        write a new address book from delimited text\n"
    "  brindle book import-contacts IN OUT.wab [--format vcard|csv] [--encoding NAME]\n"
    "                      [--delimiter ,|;|tab] [--no-header] [--strict]\n"
    "                                        write a new address book from a vCard or CSV\n"
    "                                        file; tells what the book could not keep\n"
    "  brindle book export-contacts FILE.wab OUT [--format vcard|csv]\n"
    "                                        write the records as vCard 3.0 or CSV (UTF-8)\n"
    "  brindle book merge FILE.wab LETTER.txt OUT.pdf [--font \"FAMILY SIZE\"] [--paper A4]\n"
    "                                        merge a form letter with every record, one\n"
    "                                        letter a page or more, into a PDF file\n"
    "  brindle book merge FILE.wab LETTER.txt --text\n"
    "                                        the merged letters as UTF-8 text, a line with\n"
    "                                        a form feed between two\n"
    "  brindle book labels FILE.wab OUT.pdf --rows R --columns C --width W --height H\n"
    "                      [--left L] [--top T] [--start N] [--font \"FAMILY SIZE\"]\n"
    "                      [--paper Letter|A4]\n"
    "                                        print a label for every record into a PDF;\n"
    "                                        measures in inches, SIZE in points; --start N\n"
    "                                        leaves the first N-1 cells of the first sheet\n"
    "                                        empty\n"
    "  brindle book labels FILE.wab OUT.pdf --sheet \"MAKER NUMBER\" [--start N] [--font ...]\n"
    "                      [--paper ...]\n"
    "                                        the same on a common sheet (\"Avery 5160\")\n"
    "  brindle db show FILE.dab [--json]     show an information database\n"
    "  brindle db make FILE.dab              write a new database from one JSON object on\n"
    "                                        standard input\n"
    "  brindle archive list ARCHIVE [--json] show the header of an ARCV archive\n"
    "  brindle archive extract ARCHIVE OUTPUT\n"
    "                                        expand its member; prints the result code\n"
    "  brindle archive pack INPUT ARCHIVE [--stored] [--chunk-size N] [--volume-size N]\n"
    "                                        pack one file (further volumes are written\n"
    "                                        as ARCHIVE.1, ARCHIVE.2, ...)\n";

// An empty problem leaves out the first line and shows the usage text alone, as for a call without
// arguments.
int Usage(Io io, const std::string& problem) {
    if (!problem.empty()) io.err << "brindle: " << problem << "\n";
    io.err << kUsage;
    return 2;
}

} // namespace

bool PrintsPdf(const std::vector<std::string>& args) {
    if (args.size() < 2 || args[0] != "book") return false;
    // Labels need a book and an output file, hence four arguments. With fewer, this is false and
    // Dispatch answers with the usage text instead of a word about PDF files.
    if (args[1] == "labels") return args.size() >= 4;
    // "book merge BOOK LETTER --text" writes text; any other merge a PDF.
    return args[1] == "merge" && !(args.size() == 5 && args[4] == "--text");
}

namespace {

// The order of the branches matters only where conditions overlap: a "book" line with three or
// more arguments also enters the show and make branch, but only if no branch above has returned. A
// branch whose inner tests all fail falls through to the usage text at the end.
int Dispatch(const std::vector<std::string>& args, Io io) {
    if (args.empty()) return Usage(io, "");
    // This stands before the branches for merge and labels, so that neither is asked for a PDF
    // with a null printer.
    if (PrintsPdf(args) && io.printPdf == nullptr) {
        io.err << "brindle: this program cannot write PDF files; brindle-pdf can\n";
        return 1;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        io.out << kUsage;
        return 0;
    }
    // The size test makes args[2], args[3] and begin() + 4 valid. With exactly four arguments the
    // options are an empty list, and the command itself judges whatever options there are.
    if (args[0] == "book" && args.size() >= 4 && (args[1] == "export" || args[1] == "import")) {
        const std::vector<std::string> options(args.begin() + 4, args.end());
        return args[1] == "export" ? BookExport(args[2], args[3], options, io)
                                   : BookImport(args[2], args[3], options, io);
    }
    if (args[0] == "book" && args.size() >= 4 &&
        (args[1] == "import-contacts" || args[1] == "export-contacts")) {
        const std::vector<std::string> options(args.begin() + 4, args.end());
        return args[1] == "import-contacts" ? BookImportContacts(args[2], args[3], options, io)
                                            : BookExportContacts(args[2], args[3], options, io);
    }
    // Merge gets everything after the verb, even nothing at all, because its text form and its PDF
    // form take different arguments; two arguments are enough for begin() + 2 to be valid.
    if (args[0] == "book" && args.size() >= 2 && args[1] == "merge")
        return BookMerge({args.begin() + 2, args.end()}, io);
    if (args[0] == "book" && args.size() >= 4 && args[1] == "labels")
        return BookLabels(args[2], args[3], {args.begin() + 4, args.end()}, io);
    // Books and databases share the verbs show and make, so the arguments are checked once and
    // `book` picks the function.
    if ((args[0] == "book" || args[0] == "db") && args.size() >= 3) {
        const bool book = args[0] == "book";
        const std::string& verb = args[1];
        const std::string& path = args[2];
        // This is true only for exactly four arguments with "--json" last. "book show a.wab --tab"
        // leaves it false, and since the size is not 3 either, show is not run and the usage text
        // follows.
        const bool json = args.size() == 4 && args[3] == "--json";
        if (verb == "show" && (args.size() == 3 || json))
            return book ? BookShow(path, json, io) : DatabaseShow(path, json, io);
        if (verb == "make" && args.size() == 3)
            return book ? BookMake(path, io) : DatabaseMake(path, io);
    }
    if (args[0] == "archive" && args.size() >= 3) {
        const std::string& verb = args[1];
        // The fourth argument has been checked to be "--json" by the time ArchiveList is called,
        // so the count alone tells it whether JSON is wanted.
        if (verb == "list" && (args.size() == 3 || (args.size() == 4 && args[3] == "--json")))
            return ArchiveList(args[2], args.size() == 4, io);
        if (verb == "extract" && args.size() == 4) return ArchiveExtract(args[2], args[3], io);
        // Options are passed on unchecked; ArchivePack parses them and returns status 2 for a
        // wrong one.
        if (verb == "pack" && args.size() >= 4)
            return ArchivePack(args[2], args[3], {args.begin() + 4, args.end()}, io);
    }
    // Known commands with the wrong number of arguments end here too: "archive extract a.arc"
    // lacks its output and is answered like an unknown verb.
    return Usage(io, "unknown command");
}

} // namespace

// Besides Run, the contact commands call this when a result carries an outOfMemory flag instead of
// an exception. The message is a plain literal, so no string has to be built while memory is
// short.
int OutOfMemory(Io io) {
    io.err << "brindle: Memory is dangerously low.\n";
    return 1;
}

int Run(const std::vector<std::string>& args, Io io) {
    // Whatever a command had begun to write is dropped with the objects that
    // write it, so that nothing partial is put in place.
    try {
        return Dispatch(args, io);
    } catch (const std::bad_alloc&) {
        // By now unwinding has destroyed the command's own objects and given back their memory,
        // which leaves room for the message.
        return OutOfMemory(io);
    }
}

} // namespace brindle::cli
