#pragma once
// One record as one line of JSON, written straight into a text: the keys in
// file order, texts converted from Windows-1252 to UTF-8, Num as a number,
// Date as [Year, Month, Day], the boxes as booleans. Printing a big book
// spends its time here, so nothing is built but the line itself.

#include <string>

#include "contavo/addressbook/ContactRecord.h"
#include "contavo/addressbook/PackedRecord.h"

namespace brindle::cli {

class RecordJsonWriter {
public:
    // Appends the record's object (without a line end) to `out`.
    void Append(std::string& out, const ContactRecord& record);
    void Append(std::string& out, const RecordView& record);
    // For callers that keep their own room: the bytes Write needs for the
    // record (it may write, though not keep, a little past its end), then
    // the writing itself, which returns where the object ends. RoomFor
    // comes first for each record.
    std::size_t RoomFor(const RecordView& record);
    char* Write(char* to, const RecordView& record);

private:
    // Most records of a book share a few Num values; the text of the last
    // one is kept.
    Real48::Bytes lastNum_{};
    std::string lastNumText_;
    bool haveNum_ = false;
};

} // namespace brindle::cli
