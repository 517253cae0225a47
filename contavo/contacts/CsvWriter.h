#pragma once
// Records as CSV: a header with the names of `book show --json` in its
// order, then one row per record; UTF-8 without byte-order mark, CR LF after
// each row; a field in double quotes (its quotes doubled) only when it holds
// a comma, a quote or a line break. Num is the shortest decimal that reads
// back to the same number, Date YEAR-MONTH-DAY, the boxes TRUE or FALSE.

#include <string>

#include "contavo/addressbook/RecordList.h"

namespace brindle {

std::string CsvHeaderLine();
void AppendCsvRow(std::string& out, const ContactRecord& record);
std::string WriteCsv(const RecordList& records);

} // namespace brindle
