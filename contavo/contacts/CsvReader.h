#pragma once
// CSV files read into a ContactSource: one record per row of data, a column
// per column of the file. With a header, each column goes where its name
// says (CsvHeaders.h); per row, Google's type columns mark a fax number, a
// starred (preferred) text and a work address. Without one, the columns are
// taken for the suite's own, in the order its writer puts them.

#include <string>
#include <string_view>

#include "contavo/contacts/ContactSource.h"

namespace brindle {

// Reads `bytes` in `encoding` (a byte-order mark of it is skipped). Returns
// an empty text, or why the file cannot be read: an unknown encoding, or a
// quoted field without its closing quote.
std::string ReadCsv(std::string_view bytes, std::string_view encoding, char delimiter, bool header,
                    ContactSource& source);

// Whether the first row has a name that CsvHeaders.h knows.
bool FirstRowNamesColumns(std::string_view utf8, char delimiter);

} // namespace brindle
