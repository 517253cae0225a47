/*
 * Builds the names the export and import lists offer and turns a chosen name back into the record
 * field it stands for, by exact text alone, so both functions need the same two check box names.
 */
#include "ExchangeFields.h"

namespace brindle {

std::vector<std::string> ExchangeFieldNames(std::string_view checkBox1,
                                            std::string_view checkBox2) {
    std::vector<std::string> names;
    for (int f = FirstName; f <= Email2; ++f)
        names.emplace_back(FieldName(static_cast<Field>(f)));
    names.emplace_back("Num");
    names.emplace_back("Date");
    names.emplace_back(FieldName(Notes));
    names.emplace_back(checkBox1);
    names.emplace_back(checkBox2);
    for (int k = 0; k < IgnoreFieldCount; ++k)
        names.emplace_back(IgnoreField);
    return names;
}

Column ColumnFor(std::string_view name, std::string_view checkBox1, std::string_view checkBox2) {
    // Fixed names are tried before the check box names, so a box captioned "Num" still gives the
    // number column; of two equal captions the first box wins.
    for (int f = 0; f < TextFieldCount; ++f)
        if (name == FieldName(static_cast<Field>(f))) return {Column::Text, static_cast<Field>(f)};
    if (name == "Num") return {Column::Num, FirstName};
    if (name == "Date") return {Column::Date, FirstName};
    if (name == checkBox1) return {Column::CheckBox1, FirstName};
    if (name == checkBox2) return {Column::CheckBox2, FirstName};
    return {};
}

std::string SwapExtension(std::string_view title, std::string_view extension) {
    if (title.empty()) return {};
    if (title.size() < 3) return std::string(title) + "." + std::string(extension);
    // Whatever the last three characters are, they go: "ABC" becomes "TXT" and "A.TEXT" becomes
    // "A.TTXT".
    return std::string(title.substr(0, title.size() - 3)) + std::string(extension);
}

} // namespace brindle
