#pragma once
// One person of an address book, the names built from it and their order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/format/Real48.h"

namespace brindle {

// The fourteen texts of a record, in the order of the address book file.
enum Field : int {
    FirstName,
    LastName,
    CompanyName,
    Address1,
    Address2,
    City,
    State,
    ZipCode,
    Country,
    Phone,
    Fax,
    Email1,
    Email2,
    Notes,
    TextFieldCount
};

// The names of the texts as the suite shows and exchanges them.
std::string_view FieldName(Field field);

struct ContactRecord {
    std::array<std::string, TextFieldCount> texts; // Windows-1252 bytes
    Real48 num;
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    // The check boxes' bytes as stored: 0 is off, anything else on. A byte
    // other than 0 or 1 from another program's file is kept as it was.
    std::uint8_t checkBox1 = 0;
    std::uint8_t checkBox2 = 0;
    // 0-based place in its list; the list fills it in on the copies it hands out.
    std::int32_t position = 0;

    std::string& operator[](Field f) { return texts[static_cast<std::size_t>(f)]; }
    const std::string& operator[](Field f) const { return texts[static_cast<std::size_t>(f)]; }
};

// A freshly made record: empty texts, Num -1.0, date 0/0/0, boxes off.
ContactRecord BlankRecord();

// "Last, First" when either name is there, else the company, else empty.
std::string DisplayName(const ContactRecord& record);

// First character of the last name, else of the company; 0 when neither.
unsigned char KeyCharacter(const ContactRecord& record);

// The display name with a-z folded to A-Z: comparing two of these with
// std::string's byte order is the name order of the lists.
std::string NameKey(const ContactRecord& record);

// The three texts a display name is built from.
struct NameTexts {
    std::string_view last;
    std::string_view first;
    std::string_view company;
};
NameTexts NameTextsOf(const ContactRecord& record);
std::string DisplayName(const NameTexts& names);
unsigned char KeyCharacter(const NameTexts& names);

// Name order: negative, zero or positive.
int CompareNames(const ContactRecord& a, const ContactRecord& b);
int CompareNames(const NameTexts& a, const NameTexts& b);

// Writes the first `most` bytes of the name key (see NameKey) to `out`,
// without building it, and returns the key's whole length.
std::size_t NameKeyPrefix(const NameTexts& names, unsigned char* out, std::size_t most);

// All texts byte for byte, Num numerically, the date and whether each box is
// on; the position is not compared.
bool RecordsEqual(const ContactRecord& a, const ContactRecord& b);

} // namespace brindle
