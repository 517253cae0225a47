#pragma once
// Records as delimited text: one line per record, a column per chosen field,
// the delimiter after every column (the last one too), CR LF at the end; no
// header, no quoting. Texts are the records' Windows-1252 bytes unchanged.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/addressbook/RecordList.h"
#include "contavo/exchange/ExchangeFields.h"
#include "kit/format/Date.h"

namespace brindle {

inline constexpr char CommaDelimiter = ',';
inline constexpr char TabDelimiter = '\t';
// The delimiter choice as the settings file keeps it: 0 comma, 1 tab.
inline char DelimiterOf(std::uint8_t choice) {
    return choice == 1 ? TabDelimiter : CommaDelimiter;
}

struct ExportLayout {
    std::vector<std::string> columns; // the chosen names, in column order
    char delimiter = CommaDelimiter;
    std::string checkBox1 = std::string(DefaultCheckBox1Caption);
    std::string checkBox2 = std::string(DefaultCheckBox2Caption);
};

// Num in 30 characters with two decimals ("                         12.50"),
// the date as Month/Day/Year, the boxes as TRUE or FALSE.
std::string ExportLine(const ContactRecord& record, const ExportLayout& layout);
// Every record in list order.
std::string ExportText(const RecordList& records, const ExportLayout& layout);

// Writes the lines of records that come one at a time (a book read entry by
// entry): the layout's names are looked up once.
class ExportLines {
public:
    explicit ExportLines(const ExportLayout& layout);
    // Appends the record's line, CR LF included.
    void Append(std::string& out, const RecordView& record) const;

private:
    std::vector<Column> columns_;
    char delimiter_;
};

struct ImportLayout {
    std::vector<std::string> columns; // what each column of the file holds, in order
    char delimiter = CommaDelimiter;
};

// The most bytes a record's text holds in a book file.
inline constexpr std::size_t FieldTextLimit = 0xFFFF;

// A text longer than a book file can hold, which an import read in pieces
// kept only the start of.
struct CutText {
    std::int32_t position = 0; // of its record in the list
    Field field = FirstName;
    std::uint64_t length = 0; // the whole text's
};

struct ImportResult {
    RecordList records;
    // Only ImportPieces cuts texts: the first such in list order.
    std::optional<CutText> cut;
    // Memory ran out: the lines before are in records, the rest were not read.
    bool outOfMemory = false;
    // Lines whose columns went on after the chosen fields (what followed was
    // dropped), and lines that ended before every chosen field had a column
    // (the fields left were blank). A line has a column per delimiter, and
    // one more when text follows the last delimiter.
    std::int64_t longerLines = 0;
    std::int64_t shorterLines = 0;
};

// Reads every line into a record filed by name; an empty file gives one
// blank record. A line ends at CR (with one LF after it), or at an LF that
// no CR precedes; a Ctrl-Z ends the file. `everyTenth` is told the number of
// every tenth record read. Never throws for want of memory.
ImportResult ImportDelimited(std::string_view text, const ImportLayout& layout,
                             const std::function<void(std::int64_t)>& everyTenth = {});
// Appends up to `most` further bytes of a text to `into`; 0 at its end.
using ReadMore = std::function<std::size_t(std::string& into, std::size_t most)>;
// As ImportDelimited, for a text too big to hold: it is read a piece at a
// time, and memory holds only the records, packed, and the line being read.
// A column that sets no field is passed over unread, and of a text longer
// than a book file holds only FieldTextLimit + 1 bytes are kept (see cut),
// so that no line, however long, takes more. The records are sorted once at
// the end, in the order filing each in turn gives; when memory runs out
// none is kept.
ImportResult ImportPieces(const ReadMore& readMore, const ImportLayout& layout,
                          const std::function<void(std::int64_t)>& everyTenth = {});
// The records alone, for callers that tell the user nothing more.
RecordList ImportText(std::string_view text, const ImportLayout& layout,
                      const std::function<void(std::int64_t)>& everyTenth = {});

// What the import's report adds about lines that did not match the fields:
// "3 lines had more columns than the fields chosen." and "1 line had fewer
// columns than the fields chosen.", each only when there were any.
std::vector<std::string> ColumnCountNotes(const ImportResult& result);

// A Num column: only digits, "." and a leading "-" count; anything that is
// then no number gives 0.
Real48 ImportNum(std::string_view text);
// A Date column by ParseDate, a part longer than 15 characters reading as 0.
Date ImportDate(std::string_view text);

} // namespace brindle
