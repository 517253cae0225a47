#include "ExchangeCommands.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "contavo/addressbook/BookFile.h"
#include "contavo/addressbook/BookStream.h"
#include "contavo/exchange/DelimitedText.h"
#include "kit/files/FileChunks.h"
#include "kit/files/FileIo.h"
#include "kit/files/FileReplacement.h"
#include "tools/brindle/SameFile.h"
#include "tools/brindle/TableText.h"
#include "tools/brindle/WholeBook.h"

namespace brindle::cli {

namespace {

struct ExchangeOptions {
    std::vector<std::string> fields;
    char delimiter = CommaDelimiter;
};

// The names are split at every comma and kept exactly as given, blanks
// included, since the codec compares them exactly: "First Name,,City" has an
// empty middle column.
std::vector<std::string> SplitFields(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        names.push_back(list.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

// Nothing on success; otherwise the exit status after saying what is wrong.
std::optional<int> ParseOptions(const std::string& command, const std::vector<std::string>& options,
                                ExchangeOptions& parsed, Io io) {
    bool haveFields = false;
    for (std::size_t k = 0; k < options.size(); ++k) {
        const std::string& option = options[k];
        if (option == "--tab") {
            parsed.delimiter = TabDelimiter;
        } else if (option == "--fields") {
            if (haveFields) {
                io.err << "brindle: " << command << ": --fields is given twice\n";
                return 2;
            }
            if (k + 1 == options.size() || options[k + 1].empty()) {
                io.err << "brindle: " << command
                       << ": --fields needs a list of field names separated by commas\n";
                return 2;
            }
            parsed.fields = SplitFields(options[++k]);
            haveFields = true;
        } else {
            io.err << "brindle: " << command << ": unknown option " << option << "\n";
            return 2;
        }
    }
    if (!haveFields) {
        io.err << "brindle: " << command
               << " needs --fields with the names of the columns, separated by commas\n";
        return 2;
    }
    return std::nullopt;
}

// The check boxes go by two names: "CheckBox1" in the export list (the
// window's caption) and "Check Box 1" in the import list. Either is taken in
// both commands, so that one list of fields serves an export and the import
// of the file it wrote.
void NameCheckBoxesAs(std::vector<std::string>& fields, std::string_view box1,
                      std::string_view box2) {
    for (std::string& name : fields) {
        if (name == DefaultCheckBox1Caption || name == ImportCheckBox1)
            name = box1;
        else if (name == DefaultCheckBox2Caption || name == ImportCheckBox2)
            name = box2;
    }
}

// A name the lists do not offer is no error (its column is taken as "Ignore
// Field"), but on a command line it is almost always a slip, so it is told.
void NoteUnknownNames(const std::vector<std::string>& fields, const std::vector<std::string>& known,
                      const std::string& consequence, Io io) {
    bool told = false;
    for (const std::string& name : fields) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        io.err << "brindle: note: \"" << ShownUserText(name) << "\" is no field name; "
               << consequence << "\n";
        told = true;
    }
    if (!told) return;
    // The list offers "Ignore Field" many times over; one mention is enough.
    io.err << "brindle: note: the names (compared exactly, blanks included) are";
    const char* separator = " ";
    for (std::size_t k = 0; k < known.size(); ++k) {
        if (k > 0 && known[k] == known[k - 1]) continue;
        io.err << separator << known[k];
        separator = ", ";
    }
    io.err << "\n";
}

} // namespace

int BookExport(const std::string& book, const std::string& output,
               const std::vector<std::string>& options, Io io) {
    ExchangeOptions parsed;
    if (const auto status = ParseOptions("book export", options, parsed, io)) return *status;
    constexpr const char* consequence = "nothing was exported";
    std::int32_t records = 0;
    if (const auto status = CheckWholeBook(book, consequence, records, io)) return *status;
    if (SameFile(book, output, io)) return 1;
    NameCheckBoxesAs(parsed.fields, DefaultCheckBox1Caption, DefaultCheckBox2Caption);
    NoteUnknownNames(parsed.fields,
                     ExchangeFieldNames(DefaultCheckBox1Caption, DefaultCheckBox2Caption),
                     "its column is left empty", io);
    ExportLayout layout;
    layout.columns = std::move(parsed.fields);
    layout.delimiter = parsed.delimiter;
    const ExportLines lines(layout);
    // Each record's line goes out as it is read, 64 KB at a time.
    constexpr std::size_t passOn = std::size_t{1} << 16;
    FileReplacement file(output);
    std::string error = file.Error();
    std::string text;
    BookStream stream(book);
    RecordView record;
    while (error.empty() && stream.Next(record)) {
        lines.Append(text, record);
        if (text.size() < passOn) continue;
        error = file.Write(text);
        text.clear();
    }
    if (error.empty()) {
        // The book changed since it was checked.
        if (const auto status = BookFailure(stream, book, consequence, io)) return *status;
        error = file.Write(text);
    }
    if (error.empty()) error = file.Commit();
    if (!error.empty()) {
        io.err << "brindle: " << error << "\n";
        return 1;
    }
    return 0;
}

int BookImport(const std::string& input, const std::string& book,
               const std::vector<std::string>& options, Io io) {
    ExchangeOptions parsed;
    if (const auto status = ParseOptions("book import", options, parsed, io)) return *status;
    FileChunks text(input);
    if (!text.Ok()) {
        io.err << "brindle: " << text.Error() << "\n";
        return 1;
    }
    if (SameFile(input, book, io)) return 1;
    NameCheckBoxesAs(parsed.fields, ImportCheckBox1, ImportCheckBox2);
    NoteUnknownNames(parsed.fields, ExchangeFieldNames(ImportCheckBox1, ImportCheckBox2),
                     "its column is skipped", io);
    ImportLayout layout;
    layout.columns = std::move(parsed.fields);
    layout.delimiter = parsed.delimiter;
    // Read a piece at a time: a line of any length takes no more memory than
    // a field can hold.
    const ImportResult imported = ImportPieces(
        [&](std::string& into, std::size_t most) { return text.ReadMore(into, most); }, layout);
    if (!text.Ok()) {
        io.err << "brindle: " << text.Error() << "\n";
        return 1;
    }
    if (imported.outOfMemory) return OutOfMemory(io);
    for (const std::string& note : ColumnCountNotes(imported))
        io.err << "brindle: " << note << "\n";
    if (imported.cut) {
        // What writing the whole text would have run into.
        io.err << "brindle: cannot write \"" << book << "\": record " << imported.cut->position + 1
               << ": " << TextTooLongError(imported.cut->length) << "\n";
        return 1;
    }
    if (const std::string error = WriteBook(book, imported.records, FontRecord::NoFont());
        !error.empty()) {
        io.err << "brindle: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace brindle::cli
