// brindle-pdf: the brindle tool with PDF printing; `brindle` runs it for the
// commands that write PDF files.

#include <iostream>
#include <string>
#include <vector>

#include "kit/ui/PdfPrinting.h"
#include "tools/brindle/CommandLine.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return brindle::cli::Run(args, {std::cin, std::cout, std::cerr, brindle::ui::PrintToPdf});
}
