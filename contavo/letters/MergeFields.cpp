/*
 * Replaces merge fields by means of a fixed table that pairs each field name with a function
 * giving its text from a record. MergeLine looks for "<<" and compares the table's names with the
 * text there. PrintedLetterLine calls it only for lines that hold "<<", and so can tell a line
 * that was empty from the start from one that merged to nothing. Num and Date have their own
 * formatting functions, which the table calls.
 */
#include "MergeFields.h"

#include <array>
#include <charconv>
#include <functional>
#include <system_error>

namespace brindle {

namespace {

// The name includes its angle brackets, since it is compared with the letter's text as it stands.
struct MergeField {
    std::string_view name;
    std::function<std::string(const ContactRecord&)> value;
};

std::function<std::string(const ContactRecord&)> Text(Field field) {
    return [field](const ContactRecord& record) { return record[field]; };
}

std::string BoxText(std::uint8_t box) {
    return box != 0 ? "True" : "False";
}

// The table is built on the first call and kept. Each name has its only ">>" at its end, so none
// is the beginning of another and their order does not affect which one matches.
const std::array<MergeField, 18>& MergeFields() {
    static const std::array<MergeField, 18> fields = {{
        {"<<First Name>>", Text(FirstName)},
        {"<<Last Name>>", Text(LastName)},
        {"<<Company Name>>", Text(CompanyName)},
        {"<<Address1>>", Text(Address1)},
        {"<<Address2>>", Text(Address2)},
        {"<<City>>", Text(City)},
        {"<<State>>", Text(State)},
        {"<<ZipCode>>", Text(ZipCode)},
        {"<<Country>>", Text(Country)},
        {"<<Phone>>", Text(Phone)},
        {"<<Fax>>", Text(Fax)},
        {"<<Email1>>", Text(Email1)},
        {"<<Email2>>", Text(Email2)},
        {"<<Num>>", [](const ContactRecord& r) { return NumMergeText(r.num); }},
        {"<<Date>>", DateMergeText},
        {"<<Notes>>", Text(Notes)},
        {"<<CheckBox1>>", [](const ContactRecord& r) { return BoxText(r.checkBox1); }},
        {"<<CheckBox2>>", [](const ContactRecord& r) { return BoxText(r.checkBox2); }},
    }};
    return fields;
}

} // namespace

std::string MergeLine(std::string_view line, const ContactRecord& record) {
    std::string merged;
    merged.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t open = line.find("<<", i);
        if (open == std::string_view::npos) break;
        merged.append(line.substr(i, open - i));
        i = open;
        const std::string_view rest = line.substr(open);
        bool replaced = false;
        for (const MergeField& field : MergeFields()) {
            if (rest.starts_with(field.name)) {
                merged += field.value(record);
                // i counts in the letter line, not in the merged text, so the scan goes on after
                // the field's name and does not see the inserted value.
                i += field.name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // Only the first '<' is passed: "<<<City>>" still holds a field.
            merged += '<';
            ++i;
        }
    }
    // Adds what follows the last "<<" handled; if the scan reached the end of the line, this is
    // empty.
    merged.append(line.substr(i));
    return merged;
}

std::optional<std::string> PrintedLetterLine(const std::string& line, const ContactRecord& record) {
    if (line.find("<<") == std::string::npos) return line;
    std::string merged = MergeLine(line, record);
    // "<<Address2>>" with an empty Address2 gives nothing here, but with a blank after the field
    // the line merges to " " and is printed.
    if (merged.empty()) return std::nullopt;
    return merged;
}

std::string NumMergeText(const Real48& num) {
    double value = num.ToDouble();
    if (value == 0) value = 0; // no "-0"
    char buffer[32];
    // The precision counts the digits after the point: -0.5 becomes "-5.0000000000e-01".
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 10);
    if (error != std::errc()) return {};
    std::string text(buffer, end);
    // The blank stands where a negative number has its "-", so both take the same width.
    if (text.front() != '-') text.insert(0, 1, ' ');
    const std::size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

std::string DateMergeText(const ContactRecord& record) {
    return std::to_string(record.month) + "/" + std::to_string(record.day) + "/" +
           std::to_string(record.year);
}

} // namespace brindle
