#pragma once
// The field names that the export and import lists offer, and what each
// name stands for in a record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/addressbook/ContactRecord.h"

namespace brindle {

inline constexpr std::string_view IgnoreField = "Ignore Field";
// How many "Ignore Field" entries the lists offer.
inline constexpr int IgnoreFieldCount = 10;
// The names import gives the two check boxes (export uses the window's captions).
inline constexpr std::string_view ImportCheckBox1 = "Check Box 1";
inline constexpr std::string_view ImportCheckBox2 = "Check Box 2";
inline constexpr std::string_view DefaultCheckBox1Caption = "CheckBox1";
inline constexpr std::string_view DefaultCheckBox2Caption = "CheckBox2";

// The 13 texts from First Name to Email2, "Num", "Date", "Notes", the two
// check box names, then "Ignore Field" ten times.
std::vector<std::string> ExchangeFieldNames(std::string_view checkBox1, std::string_view checkBox2);

// What a column stands for; names are compared exactly.
struct Column {
    enum Kind { Text, Num, Date, CheckBox1, CheckBox2, Ignored };
    Kind kind = Ignored;
    Field text = FirstName; // for Text
};
Column ColumnFor(std::string_view name, std::string_view checkBox1, std::string_view checkBox2);

// The name of a file written from (or read into) a book: the title with its
// last three characters replaced ("PEOPLE.WAB" -> "PEOPLE.TXT"); a title
// shorter than three characters gets "." and the extension appended.
std::string SwapExtension(std::string_view title, std::string_view extension);

} // namespace brindle
