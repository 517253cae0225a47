/*
 * Sends the command line either to the PDF program or to Run, whose result becomes the exit
 * status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/brindle/CommandLine.h"
#include "tools/brindle/PdfProgram.h"

int main(int argc, char** argv) {
    // Must precede any stream input or output, or its effect is implementation-defined.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (brindle::cli::PrintsPdf(args)) return brindle::cli::RunPdfProgram(argv, std::cerr);
    return brindle::cli::Run(args, {std::cin, std::cout, std::cerr});
}
