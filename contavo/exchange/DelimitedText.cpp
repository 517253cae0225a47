#include "DelimitedText.h"

#include <algorithm>
#include <array>
#include <new>

#include "contavo/addressbook/ParseDate.h"
#include "kit/text/NumberText.h"

namespace brindle {

namespace {

std::string FormatExportNum(const Real48& num) {
    return FixedTwoDecimals(num.ToDouble(), 30);
}

template <typename Record> std::string_view TextOf(const Record& record, Field field) {
    return record.texts[static_cast<std::size_t>(field)];
}

template <typename Record>
void AppendColumn(std::string& line, const Record& record, const Column& column) {
    switch (column.kind) {
    case Column::Text:
        line += TextOf(record, column.text);
        break;
    case Column::Num:
        line += FormatExportNum(record.num);
        break;
    case Column::Date:
        line += std::to_string(record.month);
        line += '/';
        line += std::to_string(record.day);
        line += '/';
        line += std::to_string(record.year);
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

template <typename Record>
void AppendLine(std::string& out, const Record& record, const std::vector<Column>& columns,
                char delimiter) {
    for (const Column& column : columns) {
        AppendColumn(out, record, column);
        out += delimiter;
    }
    out += "\r\n";
}

// The text to import, up to its end or its first Ctrl-Z: all of it at once,
// or piece by piece.
class ImportSource {
public:
    explicit ImportSource(std::string_view whole) : window_(whole.substr(0, whole.find('\x1A'))) {}
    explicit ImportSource(const ReadMore& readMore) : readMore_(&readMore) {}

    // The next byte, or -1 at the end.
    int Peek() {
        if (window_.empty() && !Fill()) return -1;
        return static_cast<unsigned char>(window_.front());
    }
    void Skip() { window_.remove_prefix(1); }
    // The unread bytes at hand (none only at the end); Take(n) reads n of them.
    std::string_view Window() {
        if (window_.empty()) Fill();
        return window_;
    }
    void Take(std::size_t count) { window_.remove_prefix(count); }

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 16;

    bool Fill() {
        if (readMore_ == nullptr || ended_) return false;
        piece_.clear();
        if ((*readMore_)(piece_, kPiece) == 0) {
            ended_ = true;
            return false;
        }
        window_ = piece_;
        if (const std::size_t stop = window_.find('\x1A'); stop != std::string_view::npos) {
            window_ = window_.substr(0, stop);
            ended_ = true; // nothing after a Ctrl-Z is read
        }
        return !window_.empty();
    }

    const ReadMore* readMore_ = nullptr;
    std::string piece_;
    std::string_view window_;
    bool ended_ = false;
};

bool EndsLine(int c) {
    return c < 0 || c == '\r' || c == '\n';
}

// Collects one column's text the way its field takes it, so that what the
// field would drop is not kept: nothing of an ignored column, the digits,
// points and leading minus of Num (all that ImportNum looks at), the parts
// of a Date no longer than a part may be, no more of a check box than tells
// "TRUE" from anything else, and of a text at most `textLimit` bytes.
class ColumnText {
public:
    ColumnText(Column column, std::size_t textLimit) : column_(column), limit_(textLimit) {
        if (column.kind == Column::CheckBox1 || column.kind == Column::CheckBox2)
            limit_ = 5; // "TRUE" and one more
    }

    // Reads up to the delimiter (consumed) or the end of the line (not
    // consumed); a NUL is dropped, as no record's text can hold one.
    void Read(ImportSource& source, char delimiter) {
        for (;;) {
            const std::string_view window = source.Window();
            std::size_t n = 0;
            while (n < window.size()) {
                const char c = window[n];
                if (c == '\r' || c == '\n' || c == delimiter || c == '\0') break;
                ++n;
            }
            Add(window.substr(0, n));
            source.Take(n);
            // The window ended at a stop, or ran out (a new piece begins).
            const int c = source.Peek();
            if (EndsLine(c)) return;
            if (c == static_cast<unsigned char>(delimiter)) {
                source.Skip();
                return;
            }
            if (c == '\0') source.Skip();
        }
    }

    void ApplyTo(ContactRecord& record) {
        switch (column_.kind) {
        case Column::Text:
            record[column_.text].assign(text_);
            break;
        case Column::Num:
            record.num = ImportNum(text_);
            break;
        case Column::Date: {
            EndDatePart();
            const Date date = ParseDate(text_);
            record.year = date.year, record.month = date.month, record.day = date.day;
            break;
        }
        case Column::CheckBox1:
            record.checkBox1 = text_ == "TRUE" ? 1 : 0;
            break;
        case Column::CheckBox2:
            record.checkBox2 = text_ == "TRUE" ? 1 : 0;
            break;
        case Column::Ignored:
            break;
        }
    }

    std::uint64_t Length() const { return length_; } // all of it, NULs left out

    // Ready for the next line's column, keeping the room of its texts.
    void Clear() {
        text_.clear();
        length_ = 0;
        started_ = false;
        part_.clear();
        parts_ = 0;
    }

private:
    void Add(std::string_view bytes) {
        length_ += bytes.size();
        switch (column_.kind) {
        case Column::Ignored:
            return;
        case Column::Text:
        case Column::CheckBox1:
        case Column::CheckBox2:
            if (text_.size() < limit_)
                text_.append(bytes.substr(0, std::min(bytes.size(), limit_ - text_.size())));
            return;
        case Column::Num:
            for (const char c : bytes) {
                if (!started_) {
                    if (c == ' ') continue;
                    started_ = true;
                    if (c == '-') {
                        text_ += c;
                        continue;
                    }
                }
                if ((c >= '0' && c <= '9') || c == '.') text_ += c;
            }
            return;
        case Column::Date:
            // As ImportDate: the first three parts between slashes, each
            // kept only when at most 15 characters long, the slashes kept.
            for (const char c : bytes) {
                if (parts_ == 3) return;
                if (c != '/') {
                    if (part_.size() < 16) part_ += c;
                    continue;
                }
                EndDatePart();
                text_ += '/';
                ++parts_;
            }
            return;
        }
    }

    void EndDatePart() {
        if (parts_ < 3 && part_.size() <= 15) text_ += part_;
        part_.clear();
    }

    Column column_;
    std::size_t limit_;
    std::string text_;
    std::uint64_t length_ = 0;
    bool started_ = false; // Num: past the leading blanks
    std::string part_;     // Date: the part being read
    int parts_ = 0;        // Date: the parts ended by a slash
};

// Reads the lines into records, handing each to `file` with the whole length
// of each of its texts; counts the lines of too few or too many columns.
template <typename File>
void ReadLines(ImportSource& source, const ImportLayout& layout, std::size_t textLimit,
               ImportResult& result, const std::function<void(std::int64_t)>& everyTenth,
               File&& file) {
    const std::vector<Column> columns = Columns(layout.columns, ImportCheckBox1, ImportCheckBox2);
    std::vector<ColumnText> texts;
    texts.reserve(columns.size());
    for (const Column& column : columns)
        texts.emplace_back(column, textLimit);
    // An empty file has no line to count.
    const bool empty = source.Peek() < 0;
    const ContactRecord blank = BlankRecord();
    ContactRecord record = blank;
    std::array<std::uint64_t, TextFieldCount> lengths{};
    std::int64_t number = 1;
    do {
        for (std::string& text : record.texts)
            text.clear();
        record.num = blank.num;
        record.year = blank.year, record.month = blank.month, record.day = blank.day;
        record.checkBox1 = blank.checkBox1, record.checkBox2 = blank.checkBox2;
        lengths.fill(0);
        std::size_t filled = 0;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const Column& column = columns[k];
            ColumnText& text = texts[k];
            text.Clear();
            text.Read(source, layout.delimiter);
            if (column.kind == Column::Text)
                lengths[static_cast<std::size_t>(column.text)] = text.Length();
            text.ApplyTo(record);
            ++filled;
            if (EndsLine(source.Peek())) break;
        }
        if (!empty && filled < columns.size()) ++result.shorterLines;
        if (!EndsLine(source.Peek())) ++result.longerLines;
        file(record, lengths);
        // Columns beyond the chosen ones are dropped with the line's end.
        for (;;) {
            const std::string_view window = source.Window();
            const std::size_t end = window.find_first_of("\r\n");
            source.Take(end == std::string_view::npos ? window.size() : end);
            if (end != std::string_view::npos || window.empty()) break;
        }
        const int c = source.Peek();
        if (c >= 0) {
            source.Skip();
            if (c == '\r' && source.Peek() == '\n') source.Skip();
        }
        if (number % 10 == 0 && everyTenth) everyTenth(number);
        ++number;
    } while (source.Peek() >= 0);
}

// The first, in list order, of the records that had a text cut: of equal
// names the later, as filing goes.
class FirstCut {
public:
    void Consider(const ContactRecord& record,
                  const std::array<std::uint64_t, TextFieldCount>& lengths) {
        const auto longest = std::max_element(lengths.begin(), lengths.end());
        if (*longest <= FieldTextLimit) return;
        if (found_ && CompareNames(NameTextsOf(record), NameTextsOf(names_)) > 0) return;
        found_ = true;
        for (const Field f : {FirstName, LastName, CompanyName})
            names_[f] = record[f];
        const auto first = std::find_if(lengths.begin(), lengths.end(),
                                        [](std::uint64_t n) { return n > FieldTextLimit; });
        field_ = static_cast<Field>(first - lengths.begin());
        length_ = *first;
    }

    // Where the record went: the first of the list with a text longer than
    // a file holds.
    std::optional<CutText> In(const RecordList& records) const {
        if (!found_) return std::nullopt;
        std::optional<CutText> cut;
        records.ForEachView([&](const RecordView& record, std::int32_t position) {
            if (cut) return;
            for (const std::string_view text : record.texts)
                if (text.size() > FieldTextLimit) cut = CutText{position, field_, length_};
        });
        return cut;
    }

private:
    bool found_ = false;
    ContactRecord names_;
    Field field_ = FirstName;
    std::uint64_t length_ = 0;
};

} // namespace

std::string ExportLine(const ContactRecord& record, const ExportLayout& layout) {
    std::string line;
    AppendLine(line, record, Columns(layout.columns, layout.checkBox1, layout.checkBox2),
               layout.delimiter);
    return line;
}

std::string ExportText(const RecordList& records, const ExportLayout& layout) {
    const ExportLines lines(layout);
    std::string out;
    records.ForEachView([&](const RecordView& record, std::int32_t) { lines.Append(out, record); });
    return out;
}

ExportLines::ExportLines(const ExportLayout& layout)
    : columns_(Columns(layout.columns, layout.checkBox1, layout.checkBox2)),
      delimiter_(layout.delimiter) {}

void ExportLines::Append(std::string& out, const RecordView& record) const {
    AppendLine(out, record, columns_, delimiter_);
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
    ImportSource source(text);
    try {
        ReadLines(source, layout, std::string::npos, result, everyTenth,
                  [&](const ContactRecord& record, const auto&) {
                      if (result.records.InsertSorted(record) < 0) throw std::bad_alloc();
                  });
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
    }
    return result;
}

ImportResult ImportPieces(const ReadMore& readMore, const ImportLayout& layout,
                          const std::function<void(std::int64_t)>& everyTenth) {
    ImportResult result;
    ImportSource source(readMore);
    try {
        FirstCut cut;
        RecordList::BulkFiling filing(result.records,
                                      RecordList::BulkFiling::EqualNames::LastAddedFirst);
        ReadLines(source, layout, FieldTextLimit + 1, result, everyTenth,
                  [&](const ContactRecord& record, const auto& lengths) {
                      cut.Consider(record, lengths);
                      filing.Add(record);
                  });
        filing.Finish();
        result.cut = cut.In(result.records);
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
