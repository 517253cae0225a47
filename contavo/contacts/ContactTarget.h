#pragma once
// Where a column of a CSV file or a part of a vCard property goes in a
// record: one of the record's 18 fields, one of three targets that fill two
// fields from one text, or nowhere.

#include <array>
#include <cstdint>
#include <string_view>

#include "contavo/addressbook/ContactRecord.h"

namespace brindle {

enum class Target : std::uint8_t {
    // The record's fields, in the order `book show --json` prints them.
    FirstName,
    LastName,
    CompanyName,
    Address1,
    Address2,
    City,
    State,
    ZipCode,
    Country,
    Phone, // a number whose type says fax goes to Fax
    Fax,
    Email1,
    Email2,
    Notes,
    Num,
    Date,
    CheckBox1,
    CheckBox2,
    // A street of several lines: the first line to Address1, the rest to Address2.
    Street,
    // E-mail addresses that fill Email1, then Email2, whichever is free.
    Email,
    // A full name, used only when nothing gives First or Last Name: its last
    // word is the Last Name, the words before it the First Name.
    FullName,
    Ignore
};

inline constexpr int RecordFieldCount = 18;

// The record's texts are the first targets, in the book's own order, so a
// target below Num is the index of its text.
static_assert(static_cast<int>(Target::FirstName) == FirstName &&
              static_cast<int>(Target::Email2) == Email2 &&
              static_cast<int>(Target::Notes) == Notes &&
              static_cast<int>(Target::Num) == TextFieldCount);
inline constexpr int TargetCount = 22;

// The name shown for a target: the field's own name ("Zip Code", "Check Box 1"),
// "Address1 and Address2", "Email1 and Email2", "First and Last Name", "Ignore".
std::string_view TargetName(Target target);

// Every target in the order a list of choices offers them: the 18 fields,
// the three two-field targets, then Ignore.
const std::array<Target, TargetCount>& AllTargets();

// Whether the target is one of the record's 18 fields.
inline bool IsRecordField(Target target) {
    return static_cast<int>(target) < RecordFieldCount;
}

// The address fields, which are filled from one address only.
constexpr bool IsAddressTarget(Target target) {
    switch (target) {
    case Target::Address1:
    case Target::Address2:
    case Target::City:
    case Target::State:
    case Target::ZipCode:
    case Target::Country:
    case Target::Street:
        return true;
    default:
        return false;
    }
}

} // namespace brindle
