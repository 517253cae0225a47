#pragma once
// Filling a letter line with one record: every merge field ("<<First Name>>",
// "<<ZipCode>>", "<<Num>>", ...) is replaced by the record's value.

#include <optional>
#include <string>
#include <string_view>

#include "contavo/addressbook/ContactRecord.h"

namespace brindle {

// The line with its merge fields replaced, in one pass from left to right:
// a record's text is put in as it is and never read as a merge field itself.
// Field names are exact (letter case, no blanks inside); a "<<" that starts
// none is kept.
std::string MergeLine(std::string_view line, const ContactRecord& record);

// What a letter line prints for a record: an empty line stays (empty); a
// line that merges to an empty text gives nothing, and the lines below move up.
std::optional<std::string> PrintedLetterLine(const std::string& line, const ContactRecord& record);

// Num as 17 characters: a blank or "-", one digit, ".", ten digits, "E",
// the exponent's sign and two digits (" 1.2500000000E+01").
std::string NumMergeText(const Real48& num);

// Month/Day/Year as typed, without leading zeros ("0/0/0" for a blank date).
std::string DateMergeText(const ContactRecord& record);

} // namespace brindle
