#pragma once
// The address book file: the window font, then record entries up to the end
// of the file, with no count, marker or signature.

#include <cstddef>
#include <string>
#include <string_view>

#include "contavo/addressbook/RecordList.h"
#include "kit/format/ByteStream.h"
#include "kit/format/LogFont.h"

namespace brindle {

struct BookContent {
    RecordList records;              // in file order
    FontRecord font;                 // zeros when the file could not be read
    bool opened = false;             // false: the file could not be read at all
    std::string error;               // why it could not be read
    bool truncated = false;          // the last entry was cut short and left out
    std::size_t truncatedOffset = 0; // where that entry began
};

// Reads entries as long as they are complete; an entry cut short by the end of
// the file is dropped.
BookContent ParseBook(std::string_view data);
BookContent ReadBook(const std::string& path);

// One record entry: 14 counted texts, Num, Year, Month, Day and the two boxes.
void WriteRecordEntry(ByteWriter& out, const ContactRecord& record);
ContactRecord ReadRecordEntry(ByteReader& in);

// The whole file as bytes; a text too long for the file makes the writer fail.
ByteWriter SerializeBook(const RecordList& records, const FontRecord& font);

// Writes through a temporary file renamed over the target. Returns an empty
// text on success, otherwise the reason (the old file is then left as it was).
std::string WriteBook(const std::string& path, const RecordList& records, const FontRecord& font);

} // namespace brindle
