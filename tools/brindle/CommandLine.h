#pragma once
// The brindle command-line tool, callable in-process so that tests can run it.

#include <iosfwd>
#include <string>
#include <vector>

#include "kit/printing/PdfPrinter.h"

namespace brindle::cli {

struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Only the commands that write PDF files use it; see PrintsPdf.
    ui::PdfPrinter printPdf = nullptr;
};

// Exit status: 0 success, 1 failure (told on err), 2 wrong usage. Memory
// running out is a failure like any other: the command says so and leaves
// every file as it was.
int Run(const std::vector<std::string>& args, Io io);

// Says that memory ran out; returns the exit status for it.
int OutOfMemory(Io io);

// Whether the command line asks for a PDF file to be written (or may, being
// such a command with wrong arguments): only those commands need a printer
// in Io, and with it the windowing library. `brindle` hands them to
// `brindle-pdf`, so that every other command starts without loading it.
bool PrintsPdf(const std::vector<std::string>& args);

} // namespace brindle::cli
