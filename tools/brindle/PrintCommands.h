#pragma once
// brindle book labels: an address book's labels printed into a PDF file, as
// Contavo prints "All Records".

#include <string>
#include <vector>

#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

int BookLabels(const std::string& bookPath, const std::string& pdfPath,
               const std::vector<std::string>& options, Io io);

} // namespace brindle::cli
