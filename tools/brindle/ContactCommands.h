#pragma once
// brindle book import-contacts / export-contacts: vCard and CSV files of
// today's programs into a new book and out of one.

#include <string>
#include <vector>

#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

// Options: --format vcard|csv, --encoding NAME, --delimiter ,|;|tab,
// --no-header, --strict.
int BookImportContacts(const std::string& input, const std::string& book,
                       const std::vector<std::string>& options, Io io);
// Options: --format vcard|csv.
int BookExportContacts(const std::string& book, const std::string& output,
                       const std::vector<std::string>& options, Io io);

} // namespace brindle::cli
