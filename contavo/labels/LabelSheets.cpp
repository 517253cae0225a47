/*
 * Turns text with one label sheet a line into ready-made forms and looks sheets up by name.
 * ParseLabelSheets cuts the text into lines; ParseSheet splits a line at its semicolons and passes
 * the fields to Count and Inches, and one bad field rejects the whole line. The built-in text is
 * parsed on the first call of CommonLabelSheets, and FindLabelSheet searches that same shared
 * list.
 */
#include "contavo/labels/LabelSheets.h"

#include <algorithm>
#include <cctype>

#include "kit/text/NumberText.h"

namespace brindle {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Keeps empty fields, so a line ending in ";" has one more, empty, field and ParseSheet refuses it
// if eight came before. For the last field `end` is npos, and the overlong count makes substr stop
// at the end of the line.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(Trimmed(line.substr(start, end - start)));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// A measure in inches from "2.75in" or "66.04mm".
std::optional<Real48> Inches(std::string_view text) {
    double perInch = 0;
    if (text.ends_with("in"))
        perInch = 1;
    else if (text.ends_with("mm"))
        perInch = 25.4;
    else
        return std::nullopt;
    const std::optional<double> value =
        ParseDecimal(std::string(Trimmed(text.substr(0, text.size() - 2))));
    // The limit is 1000 inches in either unit, so 25400 for mm. Zero passes here because a margin
    // may be 0. "66.04mm" becomes 66.04 / 25.4 = 2.6.
    if (!value || *value < 0 || *value > 1000 * perInch) return std::nullopt;
    return Real48::FromDouble(*value / perInch);
}

std::optional<std::int16_t> Count(std::string_view text) {
    const std::optional<double> value = ParseDecimal(std::string(text));
    if (!value || *value != static_cast<int>(*value) || *value < 1 || *value > 255)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<LabelSheet> ParseSheet(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 8 || fields[0].empty()) return std::nullopt;
    LabelSheet sheet;
    sheet.form.name = std::string(fields[0]);
    const auto rows = Count(fields[1]);
    const auto columns = Count(fields[2]);
    const auto width = Inches(fields[3]);
    const auto height = Inches(fields[4]);
    const auto left = Inches(fields[5]);
    const auto top = Inches(fields[6]);
    if (!rows || !columns || !width || !height || !left || !top) return std::nullopt;
    // Inches lets zero through for the margins, so the label's own size needs this further check.
    if (width->ToDouble() <= 0 || height->ToDouble() <= 0) return std::nullopt;
    if (fields[7] != "Letter" && fields[7] != "A4") return std::nullopt;
    sheet.form.rows = *rows;
    sheet.form.columns = *columns;
    sheet.form.labelWidth = *width;
    sheet.form.labelHeight = *height;
    sheet.form.leftMargin = *left;
    sheet.form.topMargin = *top;
    sheet.paper = std::string(fields[7]);
    return sheet;
}

// The sizes are compared first so that std::equal cannot run past the end of `b`.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

LabelForm NewFormFromSheet(const LabelSheet& sheet, const LabelFormList& forms) {
    const auto taken = [&](const std::string& name) {
        return std::any_of(forms.entries.begin(), forms.entries.end(),
                           [&](const LabelForm& form) { return form.name == name; });
    };
    LabelForm form = sheet.form;
    // Each try starts again from the sheet's own name, so suffixes do not pile up: with "X" and "X
    // (2)" taken, the result is "X (3)".
    for (int copy = 2; taken(form.name); ++copy)
        form.name = sheet.form.name + " (" + std::to_string(copy) + ")";
    return form;
}

LabelSheetList ParseLabelSheets(std::string_view text) {
    LabelSheetList list;
    int number = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        // Counted before blank and "#" lines are skipped, so the error gives the line's real place
        // in the text.
        ++number;
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (const std::optional<LabelSheet> sheet = ParseSheet(line))
            list.sheets.push_back(*sheet);
        else if (list.error.empty())
            list.error = "line " + std::to_string(number) + " is not a label sheet: \"" +
                         std::string(line) + "\"";
    }
    return list;
}

const std::vector<LabelSheet>& CommonLabelSheets() {
    // Built once and const, so the reference stays good and a sheet's index is fixed;
    // LabelSheetDialog uses its rows as such indexes.
    static const std::vector<LabelSheet> sheets = ParseLabelSheets(LabelSheetText()).sheets;
    return sheets;
}

std::optional<LabelSheet> FindLabelSheet(std::string_view name) {
    const std::string_view wanted = Trimmed(name);
    for (const LabelSheet& sheet : CommonLabelSheets())
        if (SameName(sheet.form.name, wanted)) return sheet;
    return std::nullopt;
}

} // namespace brindle
