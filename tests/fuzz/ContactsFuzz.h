#pragma once
// The property both contacts readers share: a file that reads is filed as
// records that, written in the same format and read again, are the same
// records, losing nothing more.

#include <string>
#include <string_view>
#include <vector>

#include "contavo/contacts/ContactExport.h"
#include "contavo/contacts/ContactImport.h"
#include "tests/fuzz/FuzzCheck.h"

namespace brindle::fuzz {

inline bool SameAsShown(const ContactRecord& a, const ContactRecord& b) {
    return a.texts == b.texts && a.num.ToDouble() == b.num.ToDouble() && a.year == b.year &&
           a.month == b.month && a.day == b.day && (a.checkBox1 != 0) == (b.checkBox1 != 0) &&
           (a.checkBox2 != 0) == (b.checkBox2 != 0);
}

// The records of a file in file order, or nothing when it does not read.
inline bool ReadRecords(std::string_view bytes, std::string_view name,
                        std::vector<ConvertedRecord>& records) {
    ContactSource source;
    if (!ReadContactFile(bytes, DetectLayout(bytes, name), source).empty()) return false;
    records = PreviewRecords(source, source.records.size());
    return true;
}

inline void CheckRoundTrip(std::string_view bytes, std::string_view name, ContactFormat format) {
    std::vector<ConvertedRecord> first;
    if (!ReadRecords(bytes, name, first)) return;
    RecordList book;
    for (const ConvertedRecord& converted : first) {
        for (const std::string& text : converted.record.texts) {
            Check(text.size() <= 65535, "a text fits the book");
            Check(text.find('\0') == std::string::npos, "a text holds no zero character");
        }
        book.Append(converted.record);
    }
    const std::string written = WriteContacts(book, format);
    std::vector<ConvertedRecord> again;
    Check(ReadRecords(written, name, again), "a written file reads");
    Check(again.size() == first.size(), "a written file has every record");
    for (std::size_t k = 0; k < again.size(); ++k) {
        Check(again[k].losses.empty(), "a written record loses nothing");
        Check(SameAsShown(again[k].record, first[k].record), "a written record reads the same");
    }
}

} // namespace brindle::fuzz
