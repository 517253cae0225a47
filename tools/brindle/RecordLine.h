#pragma once
// The quick reading of a line of `book make`: a record as book show --json
// writes it, read straight into the record without a JSON document in
// between. Only lines of the plain shape are taken (an object of known keys,
// each once, texts without \u escapes, plain numbers); any other line,
// right or wrong, is left to the full JSON reader, which says what is wrong.

#include <string_view>

#include "contavo/addressbook/ContactRecord.h"

namespace brindle::cli {

// True when the line is of the plain shape: `record` then holds exactly
// what RecordFromJson makes of it. False leaves `record` undefined.
bool ReadPlainRecordLine(std::string_view line, ContactRecord& record);

} // namespace brindle::cli
