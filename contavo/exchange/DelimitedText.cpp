#include "DelimitedText.h"

#include <new>

#include "contavo/addressbook/ParseDate.h"
#include "kit/text/NumberText.h"

namespace brindle {

namespace {

std::string FormatExportNum(const Real48& num) {
    return FixedTwoDecimals(num.ToDouble(), 30);
}

void AppendColumn(std::string& line, const ContactRecord& record, const Column& column) {
    switch (column.kind) {
    case Column::Text:
        line += record[column.text];
        break;
    case Column::Num:
        line += FormatExportNum(record.num);
        break;
    case Column::Date:
        line += std::to_string(record.month) + "/" + std::to_string(record.day) + "/" +
                std::to_string(record.year);
        break;
    case Column::CheckBox1:
        line += record.checkBox1 != 0 ? "TRUE" : "FALSE";
        break;
    case Column::CheckBox2:
        line += record.checkBox2 != 0 ? "TRUE" : "FALSE";
        break;
    case Column::Ignored:
        break;
    }
}

std::vector<Column> Columns(const std::vector<std::string>& names, std::string_view box1,
                            std::string_view box2) {
    std::vector<Column> columns;
    columns.reserve(names.size());
    for (const std::string& name : names)
        columns.push_back(ColumnFor(name, box1, box2));
    return columns;
}

void AppendLine(std::string& out, const ContactRecord& record, const std::vector<Column>& columns,
                char delimiter) {
    for (const Column& column : columns) {
        AppendColumn(out, record, column);
        out += delimiter;
    }
    out += "\r\n";
}

void Apply(ContactRecord& record, const Column& column, std::string&& text) {
    switch (column.kind) {
    case Column::Text:
        record[column.text] = std::move(text);
        break;
    case Column::Num:
        record.num = ImportNum(text);
        break;
    case Column::Date: {
        const Date date = ImportDate(text);
        record.year = date.year, record.month = date.month, record.day = date.day;
        break;
    }
    case Column::CheckBox1:
        record.checkBox1 = text == "TRUE" ? 1 : 0;
        break;
    case Column::CheckBox2:
        record.checkBox2 = text == "TRUE" ? 1 : 0;
        break;
    case Column::Ignored:
        break;
    }
}

} // namespace

std::string ExportLine(const ContactRecord& record, const ExportLayout& layout) {
    std::string line;
    AppendLine(line, record, Columns(layout.columns, layout.checkBox1, layout.checkBox2),
               layout.delimiter);
    return line;
}

std::string ExportText(const RecordList& records, const ExportLayout& layout) {
    const std::vector<Column> columns = Columns(layout.columns, layout.checkBox1, layout.checkBox2);
    std::string out;
    records.ForEach([&](const ContactRecord& record, std::int32_t) {
        AppendLine(out, record, columns, layout.delimiter);
    });
    return out;
}

Real48 ImportNum(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string number;
    if (i < text.size() && text[i] == '-') {
        number += '-';
        ++i;
    }
    int points = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.') {
            number += c;
            ++points;
        }
    }
    if (!digits || points > 1) return Real48();
    const std::optional<double> value = ParseDecimal(number);
    return value ? Real48::FromDouble(*value).value_or(Real48()) : Real48();
}

Date ImportDate(std::string_view text) {
    // Each part between the slashes holds at most 15 characters; a longer
    // one reads as an empty part. Only the first three parts count.
    std::string limited;
    std::size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
        if (end - start <= 15) limited.append(text.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        limited += '/';
        start = slash + 1;
    }
    return ParseDate(limited);
}

ImportResult ImportDelimited(std::string_view text, const ImportLayout& layout,
                             const std::function<void(std::int64_t)>& everyTenth) {
    ImportResult result;
    const std::size_t end = std::min(text.find('\x1A'), text.size());
    std::size_t at = 0;
    const auto lineEnded = [&] { return at >= end || text[at] == '\r' || text[at] == '\n'; };
    try {
        const std::vector<Column> columns =
            Columns(layout.columns, ImportCheckBox1, ImportCheckBox2);
        std::int64_t number = 1;
        do {
            ContactRecord record = BlankRecord();
            std::size_t filled = 0;
            for (const Column& column : columns) {
                std::string value;
                while (!lineEnded()) {
                    const char c = text[at++];
                    if (c == layout.delimiter) break;
                    if (c != '\0') value += c; // a record's text cannot hold a NUL
                }
                Apply(record, column, std::move(value));
                ++filled;
                if (lineEnded()) break;
            }
            // An empty file has no line to count.
            if (end > 0 && filled < columns.size()) ++result.shorterLines;
            if (!lineEnded()) ++result.longerLines;
            if (result.records.InsertSorted(record) < 0) {
                result.outOfMemory = true;
                return result;
            }
            // Columns beyond the chosen ones are dropped with the line's end.
            while (!lineEnded())
                ++at;
            if (at < end) {
                if (text[at] == '\r' && at + 1 < end && text[at + 1] == '\n') ++at;
                ++at;
            }
            if (number % 10 == 0 && everyTenth) everyTenth(number);
            ++number;
        } while (at < end);
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
    }
    return result;
}

RecordList ImportText(std::string_view text, const ImportLayout& layout,
                      const std::function<void(std::int64_t)>& everyTenth) {
    return ImportDelimited(text, layout, everyTenth).records;
}

std::vector<std::string> ColumnCountNotes(const ImportResult& result) {
    std::vector<std::string> notes;
    for (const auto& [count, comparison] :
         {std::pair{result.longerLines, "more"}, std::pair{result.shorterLines, "fewer"}}) {
        if (count == 0) continue;
        notes.push_back(std::to_string(count) + (count == 1 ? " line had " : " lines had ") +
                        comparison + " columns than the fields chosen.");
    }
    return notes;
}

} // namespace brindle
