#pragma once
// brindle book merge: a form letter merged with every record of a book, as
// PDF pages or as text.

#include <string>
#include <vector>

#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

// args: BOOK.wab LETTER.txt followed by OUT.pdf [--font "FAMILY SIZE"]
// [--paper A4|Letter], or by --text.
int BookMerge(const std::vector<std::string>& args, Io io);

} // namespace brindle::cli
