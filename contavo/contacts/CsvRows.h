#pragma once
// The rows of a CSV file as RFC 4180 has them: fields split at the
// delimiter; a field in double quotes may hold delimiters, line breaks and
// doubled quotes; a row ends at CR LF, LF or CR outside quotes. An empty
// line is no row. Leniencies: a quote inside an unquoted field is a
// character of it, and text after a closing quote belongs to the field.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace brindle {

class CsvRows {
public:
    CsvRows(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // The next row's fields, valid until the next call; false at the end of
    // the text or when a quoted field runs to it (then Error() says so).
    bool Next(std::vector<std::string_view>& fields);
    const std::string& Error() const { return error_; }
    // The 1-based line on which the row last handed out starts.
    std::size_t Line() const { return rowLine_; }

private:
    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t rowLine_ = 0;
    std::string error_;
    std::deque<std::string> unquoted_; // fields whose quotes had to be undone
};

// The delimiter that the first row uses most, outside quotes: comma,
// semicolon or tab (comma when none or tied).
char DetectDelimiter(std::string_view text);

} // namespace brindle
