#pragma once
// brindle book export / import: an address book as delimited text and back,
// through the same codec as the export and import dialogs.

#include <string>
#include <vector>

#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

// Options: --fields "NAME,NAME,..." (required), --tab.
int BookExport(const std::string& book, const std::string& output,
               const std::vector<std::string>& options, Io io);
int BookImport(const std::string& input, const std::string& book,
               const std::vector<std::string>& options, Io io);

} // namespace brindle::cli
