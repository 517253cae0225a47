/*
 * Decodes a CSV file to UTF-8 and hands its rows to a ContactSource. ReadCsv skips the byte-order
 * mark, decodes where needed, takes the roles from the header if there is one, and lets AddRow
 * turn each row into values with a column, group and preference. The roles and the source's
 * columns grow together, one entry each per column, and a value names its column by that index, so
 * the source must have no columns beforehand.
 */
#include "CsvReader.h"

#include <algorithm>

#include "contavo/contacts/CsvHeaders.h"
#include "contavo/contacts/CsvRows.h"
#include "contavo/contacts/UnicodeText.h"

namespace brindle {

namespace {

// The default is the largest possible index, so the one test against a row's width in AddRow
// covers both a column without a type and a row too short to hold it.
struct ColumnRole {
    HeaderRole role;
    std::size_t typeColumn = static_cast<std::size_t>(-1); // the column naming its type
};

// Only the text is lowered, so the word must be given in lower case.
bool Contains(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           }) != text.end();
}

std::vector<ColumnRole> RolesOf(const std::vector<std::string_view>& names, ContactSource& source) {
    std::vector<ColumnRole> roles(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        roles[k].role = RecognizeHeader(names[k]);
        // Two columns may share a name; each is a column of its own.
        source.columns.push_back(
            {std::string(names[k]), roles[k].role.target, roles[k].role.target});
    }
    // A second pass, because a type column may stand before or after the columns it describes.
    // "phone 1 - type" and "phone 1 - value" meet through the key "phone 1".
    for (std::size_t k = 0; k < roles.size(); ++k) {
        if (roles[k].role.typeKey.empty() || roles[k].role.isType) continue;
        for (std::size_t t = 0; t < roles.size(); ++t)
            if (roles[t].role.isType && roles[t].role.typeKey == roles[k].role.typeKey)
                roles[k].typeColumn = t;
    }
    return roles;
}

void AddRow(const std::vector<std::string_view>& fields, std::vector<ColumnRole>& roles,
            ContactSource& source) {
    // The roles outlast the row, so a further column is named once and later rows find it. Without
    // a header, ReadCsv has already added the columns and this loop does nothing.
    while (roles.size() < fields.size()) {
        // A row longer than the header: its further columns have no name.
        const std::size_t k = roles.size();
        roles.emplace_back();
        source.columns.push_back(
            {"Column " + std::to_string(k + 1), Target::Ignore, Target::Ignore});
    }
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const HeaderRole& role = roles[k].role;
        SourceValue value;
        value.column = static_cast<std::uint32_t>(k);
        value.group = role.group;
        value.preference = role.preference;
        if (roles[k].typeColumn < fields.size()) {
            const std::string_view type = fields[roles[k].typeColumn];
            value.fax = Contains(type, "fax");
            std::int32_t preference = value.preference;
            // Type "* Work" on phone 2 gives 2 - 1000 - 100 = -1098, and plain "Work" gives -98. A
            // starred phone thus goes before a work phone, and a work phone before the rest, whose
            // numbers start at 1.
            if (type.starts_with("* ")) preference -= 1000; // Google's primary
            if (Contains(type, "work")) preference -= 100;
            value.preference = static_cast<std::int16_t>(preference);
        }
        const std::string_view field = fields[k];
        if (field.empty()) continue; // the row's width says it was there
        if (!role.several) {
            source.AddValue(value, field);
            continue;
        }
        std::size_t start = 0;
        for (;;) {
            const std::size_t next = field.find(" ::: ", start);
            // After the last separator the count is far too large, and substr cuts it to the end
            // of the field. "a ::: b" gives "a" and then "b".
            source.AddValue(value, field.substr(start, next - start));
            if (next == std::string_view::npos) break;
            // Five is the length of the separator with its blanks.
            start = next + 5;
        }
    }
}

} // namespace

// One known name is enough. An empty text or an unclosed quote in the first row gives false. A
// byte-order mark must be gone already, or it would count as part of the first name.
bool FirstRowNamesColumns(std::string_view utf8, char delimiter) {
    CsvRows rows(utf8, delimiter);
    std::vector<std::string_view> fields;
    if (!rows.Next(fields)) return false;
    return std::any_of(fields.begin(), fields.end(),
                       [](std::string_view name) { return RecognizeHeader(name).known; });
}

std::string ReadCsv(std::string_view bytes, std::string_view encoding, char delimiter, bool header,
                    ContactSource& source) {
    bytes.remove_prefix(BomLength(bytes, encoding));
    std::string decoded;
    std::string_view text = bytes;
    // Well-formed UTF-8 is read in place without a copy. Malformed UTF-8 goes through the decoder
    // like any other encoding.
    if (encoding != Utf8Encoding || !IsValidUtf8(bytes)) {
        TextDecoder decoder;
        if (!decoder.Decode(bytes, encoding, decoded))
            return "the encoding " + std::string(encoding) + " is unknown";
        // The text is now a view of the decoded string, which must stay unchanged while rows are
        // read.
        text = decoded;
    }
    CsvRows rows(text, delimiter);
    std::vector<std::string_view> fields;
    std::vector<ColumnRole> roles;
    // If the header has an unclosed quote, the roles stay empty, the loop below ends at once and
    // the error is returned at the end.
    if (header && rows.Next(fields)) roles = RolesOf(fields, source);
    // Room for what a file of this size holds, made once: a line per row
    // and its columns' texts, which are no longer than the file.
    if (!source.Streams()) {
        // Only an estimate: line breaks inside quotes make it too high and lone CR line ends too
        // low. The extra one is for a last row without a line end.
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        source.records.reserve(lines + 1);
        source.values.reserve((lines + 1) * std::max<std::size_t>(roles.size(), 1));
        source.texts.reserve(text.size());
    }
    std::size_t number = 0;
    while (rows.Next(fields)) {
        // Columns are added as wider rows turn up, so the widest row so far sets their count.
        if (!header && roles.size() < fields.size()) {
            for (std::size_t k = roles.size(); k < fields.size(); ++k) {
                roles.emplace_back();
                roles.back().role.target = HeaderlessTarget(k);
                source.columns.push_back(
                    {"Column " + std::to_string(k + 1), HeaderlessTarget(k), HeaderlessTarget(k)});
            }
        }
        source.StartRecord(++number);
        source.records.back().width = static_cast<std::uint32_t>(fields.size());
        AddRow(fields, roles, source);
    }
    // Rows before an unclosed quote have already been added to the source when the error is
    // returned.
    return rows.Error();
}

} // namespace brindle
