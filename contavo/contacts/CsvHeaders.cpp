/*
 * Turns one column name into the field it feeds, its rank among columns of the same field, and the
 * address or type column it belongs with. RecognizeHeader normalizes the name and then tries the
 * whole names, the numbered form and the prefixed address parts in that order, with a search for
 * "fax" as the last resort. The helpers fill a role passed by reference and return whether they
 * matched. Nothing is kept between calls, so equal names get equal roles.
 */
#include "CsvHeaders.h"

#include <array>
#include <charconv>

namespace brindle {

namespace {

// Blanks are held back instead of copied: a run of them only sets a flag, and one space is written
// once another character follows. So "  E-mail \t Address " becomes "e-mail address". Only ASCII
// letters are lowered; the bytes of other UTF-8 characters pass unchanged.
std::string Normalized(std::string_view name) {
    std::string out;
    bool blank = false;
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Blanks before the first character leave the flag unset, so the result never starts
            // with a space.
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Names are compared by equality with normalized text, so an entry in capitals or with double
// spaces would never match.
struct Named {
    std::string_view name;
    Target target;
    std::int32_t preference;
};

// Names that stand alone, without an address prefix.
constexpr Named Plain[] = {
    // The suite's own, as `book show --json` and the CSV export name them.
    {"first name", Target::FirstName, 0},
    {"last name", Target::LastName, 0},
    {"company name", Target::CompanyName, 0},
    {"address1", Target::Address1, 0},
    {"address2", Target::Address2, 0},
    {"city", Target::City, 0},
    {"state", Target::State, 0},
    {"zip code", Target::ZipCode, 0},
    {"country", Target::Country, 0},
    {"phone", Target::Phone, 0},
    {"fax", Target::Fax, 0},
    {"email1", Target::Email1, 0},
    {"email2", Target::Email2, 0},
    {"notes", Target::Notes, 0},
    {"num", Target::Num, 0},
    {"date", Target::Date, 0},
    {"check box 1", Target::CheckBox1, 0},
    {"check box 2", Target::CheckBox2, 0},
    {"checkbox1", Target::CheckBox1, 0},
    {"checkbox2", Target::CheckBox2, 0},
    // Names.
    {"given name", Target::FirstName, 0},
    {"family name", Target::LastName, 0},
    {"surname", Target::LastName, 0},
    {"display name", Target::FullName, 0},
    {"name", Target::FullName, 0},
    {"full name", Target::FullName, 0},
    // Company.
    {"company", Target::CompanyName, 0},
    {"organization", Target::CompanyName, 0},
    {"organisation", Target::CompanyName, 0},
    {"organization name", Target::CompanyName, 0},
    {"organization 1 - name", Target::CompanyName, 0},
    // E-mail.
    {"primary email", Target::Email1, 0},
    {"secondary email", Target::Email2, 0},
    {"e-mail address", Target::Email1, 0},
    {"e-mail 2 address", Target::Email2, 0},
    {"e-mail 3 address", Target::Email2, 1},
    {"email address", Target::Email1, 0},
    {"e-mail", Target::Email1, 0},
    {"email", Target::Email1, 0},
    // Phones, the work numbers first.
    {"primary phone", Target::Phone, -1},
    {"work phone", Target::Phone, 0},
    {"business phone", Target::Phone, 0},
    {"telephone", Target::Phone, 0},
    {"business phone 2", Target::Phone, 1},
    {"company main phone", Target::Phone, 1},
    {"home phone", Target::Phone, 2},
    {"home phone 2", Target::Phone, 3},
    {"mobile number", Target::Phone, 4},
    {"mobile phone", Target::Phone, 4},
    {"mobile", Target::Phone, 4},
    {"other phone", Target::Phone, 5},
    {"car phone", Target::Phone, 6},
    {"pager number", Target::Phone, 7},
    {"pager", Target::Phone, 7},
    {"fax number", Target::Fax, 0},
    {"business fax", Target::Fax, 0},
    {"work fax", Target::Fax, 0},
    {"home fax", Target::Fax, 1},
    {"other fax", Target::Fax, 2},
    // Notes.
    {"note", Target::Notes, 0},
    {"comments", Target::Notes, 0},
    {"remarks", Target::Notes, 0},
};

// The name here is what is left after a prefix such as "work " or after the dash of a numbered
// address.
struct AddressPart {
    std::string_view name;
    Target target;
    std::int32_t order; // within the address
};

// An ignored part such as "po box" still matches, so its column counts as known although its text
// goes nowhere.
constexpr AddressPart AddressParts[] = {
    {"address", Target::Street, 0},
    {"street", Target::Street, 0},
    {"address 2", Target::Address2, 1},
    {"street 2", Target::Address2, 1},
    {"address 3", Target::Address2, 2},
    {"street 3", Target::Address2, 2},
    {"extended address", Target::Address2, 2},
    {"city", Target::City, 0},
    {"state", Target::State, 0},
    {"region", Target::State, 0},
    {"province", Target::State, 0},
    {"zipcode", Target::ZipCode, 0},
    {"zip code", Target::ZipCode, 0},
    {"zip", Target::ZipCode, 0},
    {"postal code", Target::ZipCode, 0},
    {"country", Target::Country, 0},
    {"country/region", Target::Country, 0},
    {"po box", Target::Ignore, 0},
};

// The prefix includes its blank, so that cutting it off leaves exactly the part's name.
struct AddressKind {
    std::string_view prefix;
    std::int32_t group;
};

// Work before home before other; Google's numbered addresses after them.
constexpr AddressKind AddressKinds[] = {
    {"work ", 1},
    {"business ", 1},
    {"home ", 2},
    {"other ", 3},
};

// Fills the role only on a match. "work address 2" has group 1 and order 1, so its preference is
// 11, while "home address" gets 20 and comes later.
bool AddressPartNamed(std::string_view part, std::int32_t group, HeaderRole& role) {
    for (const AddressPart& known : AddressParts) {
        if (known.name != part) continue;
        role.target = known.target;
        role.known = true;
        role.group = static_cast<std::int16_t>(group);
        // Groups are ten apart, so that the order within one address never
        // puts it before another.
        role.preference = static_cast<std::int16_t>(group * 10 + known.order);
        return true;
    }
    return false;
}

// Google's "Phone 1 - Value", "E-mail 2 - Type", "Address 1 - City".
bool GoogleNumbered(const std::string& name, HeaderRole& role) {
    // For "phone 1 - value" the key is "phone 1", the part "value", the kind "phone" and the
    // number 1.
    const std::size_t dash = name.find(" - ");
    if (dash == std::string::npos) return false;
    const std::string key = name.substr(0, dash);
    const std::string part = name.substr(dash + 3);
    const std::size_t blank = key.rfind(' ');
    if (blank == std::string::npos) return false;
    const std::string kind = key.substr(0, blank);
    std::int32_t n = 0;
    const std::string_view digits = std::string_view(key).substr(blank + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character that is no digit, so the end is compared too: "phone
    // 1a - value" is refused.
    if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > 99)
        return false;
    if (kind != "e-mail" && kind != "phone" && kind != "address") return false;
    // Set before the part is checked, so a refusal further down leaves the key in the role;
    // RecognizeHeader clears it.
    role.typeKey = key;
    if (part == "type" || part == "label") {
        role.isType = true;
        role.known = true;
        return true;
    }
    // Numbered addresses start at group 11, after groups 1 to 3 of the prefixed ones. The largest,
    // number 99, is group 109 with preferences up to 1092, which still fits 16 bits.
    if (kind == "address") return AddressPartNamed(part, 10 + n, role);
    if (part != "value") return false;
    role.known = true;
    role.several = true;
    role.preference = static_cast<std::int16_t>(n);
    // The first e-mail address has a field of its own; the second and all later ones share Email2,
    // where the number ranks them.
    role.target = kind == "phone" ? Target::Phone : n == 1 ? Target::Email1 : Target::Email2;
    return true;
}

} // namespace

HeaderRole RecognizeHeader(std::string_view header) {
    HeaderRole role;
    const std::string name = Normalized(header);
    // Whole names go first, so "organization 1 - name" is found here; the numbered form would
    // refuse its kind.
    for (const Named& known : Plain) {
        if (known.name != name) continue;
        role.target = known.target;
        role.preference = static_cast<std::int16_t>(known.preference);
        role.known = true;
        return role;
    }
    if (GoogleNumbered(name, role)) return role;
    // A key left by a refused numbered name would tie this column to a type column it does not
    // belong to.
    role.typeKey.clear();
    for (const AddressKind& kind : AddressKinds)
        if (name.starts_with(kind.prefix) &&
            AddressPartNamed(std::string_view(name).substr(kind.prefix.size()), kind.group, role))
            return role;
    // Any other phone column that names a fax.
    if (name.find("fax") != std::string::npos) {
        role.target = Target::Fax;
        // Ranks after "other fax", which has 2.
        role.preference = 3;
        role.known = true;
    }
    return role;
}

// Relies on the first RecordFieldCount values of Target standing in the order in which the writer
// puts its columns; CsvHeaderLine makes the same cast.
Target HeaderlessTarget(std::size_t index) {
    return index < RecordFieldCount ? static_cast<Target>(index) : Target::Ignore;
}

} // namespace brindle
