/*
 * Builds the CSV text in one growing string, the header first and then a row per record. Header
 * and rows walk the fields separately, by number, so the order of Target, the order of Field and
 * the four columns written last in AppendCsvRow must agree.
 */
#include "CsvWriter.h"

#include <algorithm>

#include "contavo/contacts/ContactTarget.h"
#include "contavo/contacts/ContactValues.h"
#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

// The text Smith, "Al" is written as "Smith, ""Al""".
void AppendField(std::string& out, std::string_view utf8) {
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(utf8.begin(), utf8.end(), special)) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string CsvHeaderLine() {
    std::string line;
    for (int k = 0; k < RecordFieldCount; ++k) {
        if (k > 0) line += ',';
        line += TargetName(static_cast<Target>(k));
    }
    return line + "\r\n";
}

void AppendCsvRow(std::string& out, const ContactRecord& record) {
    for (int f = 0; f < TextFieldCount; ++f) {
        // Records hold Windows-1252, so each text is converted before it is searched and quoted.
        AppendField(out, Utf8FromCp1252(record[static_cast<Field>(f)]));
        out += ',';
    }
    // The last four columns skip AppendField, so their texts must not contain a comma, quote or
    // line break.
    out += NumText(record.num);
    out += ',';
    out += DateText({record.year, record.month, record.day});
    out += ',';
    out += CheckBoxText(record.checkBox1 != 0);
    out += ',';
    out += CheckBoxText(record.checkBox2 != 0);
    out += "\r\n";
}

std::string WriteCsv(const RecordList& records) {
    std::string out = CsvHeaderLine();
    records.ForEach([&](const ContactRecord& record, std::int32_t) { AppendCsvRow(out, record); });
    return out;
}

} // namespace brindle
