/*
 * Imports a vCard or CSV file into a new address book, and exports a book to either format. Both
 * commands parse their options into one ContactOptions, then settle the format from the option or
 * else from the file name. Import takes one of two ways, piece by piece for vCard and as a whole
 * for the rest, and both meet in Imported, which writes the book only after every check has
 * passed. Wrong usage returns 2 and other failures return 1.
 */
#include "ContactCommands.h"

#include <optional>
#include <ostream>

#include "contavo/addressbook/BookFile.h"
#include "contavo/contacts/ContactExport.h"
#include "contavo/contacts/ContactImport.h"
#include "contavo/contacts/UnicodeText.h"
#include "kit/files/FileChunks.h"
#include "kit/files/FileIo.h"
#include "tools/brindle/SameFile.h"

namespace brindle::cli {

namespace {

// An empty optional means that the option was not given, so the importer falls back on the file
// name or on detection; a default value here would hide that difference.
struct ContactOptions {
    std::optional<ContactFormat> format;
    std::optional<std::string> encoding;
    std::optional<char> delimiter;
    // This can only switch the header off: without the option, the detected answer stands.
    bool noHeader = false;
    bool strict = false;
};

int Wrong(const std::string& command, const std::string& problem, Io io) {
    io.err << "brindle: " << command << ": " << problem << "\n";
    return 2;
}

// Nothing on success; otherwise the exit status after saying what is wrong.
std::optional<int> ParseOptions(const std::string& command, const std::vector<std::string>& options,
                                bool importing, ContactOptions& parsed, Io io) {
    for (std::size_t k = 0; k < options.size(); ++k) {
        const std::string& option = options[k];
        // When exporting, "--encoding" and "--delimiter" do not count as options, so they reach
        // the unknown-option branch instead of asking for a value.
        const bool takesValue = option == "--format" ||
                                (importing && (option == "--encoding" || option == "--delimiter"));
        // This guards each ++k below, which would otherwise read past the end of the list when the
        // option comes last.
        if (takesValue && k + 1 == options.size())
            return Wrong(command, option + " needs a value", io);
        if (option == "--format") {
            // The increment consumes the value, so the loop goes on with the next option. An
            // option given twice keeps its last value.
            const std::string& value = options[++k];
            if (value == "vcard")
                parsed.format = ContactFormat::VCard;
            else if (value == "csv")
                parsed.format = ContactFormat::Csv;
            else
                return Wrong(command, "--format is vcard or csv, not " + value, io);
        } else if (importing && option == "--encoding") {
            const std::string& value = options[++k];
            // An unknown name is refused here as wrong usage, before the input file is opened.
            if (!IsKnownEncoding(value)) return Wrong(command, "no encoding is named " + value, io);
            parsed.encoding = value;
        } else if (importing && option == "--delimiter") {
            const std::string& value = options[++k];
            if (value == "," || value == ";")
                parsed.delimiter = value[0];
            else if (value == "tab")
                parsed.delimiter = '\t';
            else
                return Wrong(command, "--delimiter is , or ; or tab, not " + value, io);
        } else if (importing && option == "--no-header") {
            parsed.noHeader = true;
        } else if (importing && option == "--strict") {
            parsed.strict = true;
        } else {
            return Wrong(command, "unknown option " + option, io);
        }
    }
    return std::nullopt;
}

int Failed(const std::string& message, Io io) {
    io.err << "brindle: " << message << "\n";
    return 1;
}

// What is left once the file is read: the book written and the losses told.
int Imported(const std::string& input, const std::string& book, const ContactImport& imported,
             const std::string& readError, bool strict, Io io) {
    // The checks run before WriteBook, so a file read only in part, or a loss under --strict,
    // leaves no new book behind.
    if (!readError.empty())
        return Failed("\"" + input + "\" cannot be read: " + readError + "; nothing was imported",
                      io);
    if (imported.outOfMemory) return OutOfMemory(io);
    // Only the first lossy record is named, since one is enough to refuse the import.
    if (strict && !imported.lossyRecords.empty())
        return Failed(LossyRecordText(imported.lossyRecords.front()) +
                          "; nothing was imported (--strict)",
                      io);
    if (const std::string error = WriteBook(book, imported.records, FontRecord::NoFont());
        !error.empty())
        return Failed(error, io);
    // Losses are told on err but do not change the status: without --strict the book has been
    // written, and the command counts as successful.
    for (const std::string& line : imported.losses.Lines())
        io.err << "brindle: " << line << "\n";
    return 0;
}

// A vCard file is read a piece at a time, twice when its encoding is to be
// detected: memory never holds the whole file, which costs more to take in
// than reading it again does.
int ImportVCardFile(const std::string& input, const std::string& book, const ContactOptions& parsed,
                    Io io) {
    // The optional lets the file be opened a second time in the same variable, which starts
    // reading again from the beginning.
    std::optional<FileChunks> file(std::in_place, input);
    if (!file->Ok()) return Failed(file->Error(), io);
    if (SameFile(input, book, io)) return 1;
    // The lambda holds a reference to the optional, not to the reader inside it, so after emplace
    // the same `more` reads from the newly opened file.
    const MoreBytes more = [&](std::string& into, std::size_t most) {
        return file->ReadMore(into, most);
    };
    std::string encoding;
    if (parsed.encoding) {
        encoding = *parsed.encoding;
    } else {
        encoding = DetectEncoding(more).name;
        // Detection may have ended because a read failed. This has to be asked before emplace,
        // which destroys the reader and its error with it.
        if (!file->Ok()) return Failed(file->Error(), io);
        // Detection has used up bytes from the start of the file; importing without reopening
        // would lose the records in them.
        file.emplace(input);
        if (!file->Ok()) return Failed(file->Error(), io);
    }
    // No preview here: each record is filed as it is read.
    std::string readError;
    const ContactImport imported =
        ImportVCardPieces(more, encoding, readError, parsed.strict ? 1 : 0);
    // A failed read is recorded in the reader, not in the import result, so it is asked for here.
    // Otherwise the records read before the failure could be filed as if they were the whole file.
    if (!file->Ok()) return Failed(file->Error(), io);
    return Imported(input, book, imported, readError, parsed.strict, io);
}

} // namespace

int BookImportContacts(const std::string& input, const std::string& book,
                       const std::vector<std::string>& options, Io io) {
    ContactOptions parsed;
    if (const auto status = ParseOptions("book import-contacts", options, true, parsed, io))
        return *status;
    // A format given on the command line outranks the file name. If neither tells the format, the
    // file takes the way below, where DetectLayout sees its contents as well.
    if ((parsed.format ? parsed.format : FormatOfName(input)) == ContactFormat::VCard)
        return ImportVCardFile(input, book, parsed, io);
    const FileContent text = ReadWholeFile(input);
    if (!text.ok) return Failed(text.error, io);
    if (SameFile(input, book, io)) return 1;

    // What is given on the command line stands; the rest is detected as the
    // preview dialog detects it.
    ContactLayout layout =
        parsed.format ? DetectLayout(text.data, *parsed.format) : DetectLayout(text.data, input);
    if (parsed.encoding) {
        layout.encoding = *parsed.encoding;
        // The CSV layout was detected under another encoding, so it is worked out again under the
        // given one. This must come before the two lines below, or detection could undo the
        // delimiter or header choice made by the user.
        if (layout.format == ContactFormat::Csv) DetectCsvLayout(text.data, layout);
    }
    if (parsed.delimiter) layout.delimiter = *parsed.delimiter;
    if (parsed.noHeader) layout.header = false;

    // No preview here: each record is filed as it is read.
    std::string readError;
    const ContactImport imported =
        ImportContactFile(text.data, layout, readError, parsed.strict ? 1 : 0);
    return Imported(input, book, imported, readError, parsed.strict, io);
}

int BookExportContacts(const std::string& book, const std::string& output,
                       const std::vector<std::string>& options, Io io) {
    ContactOptions parsed;
    if (const auto status = ParseOptions("book export-contacts", options, false, parsed, io))
        return *status;
    const std::optional<ContactFormat> format =
        parsed.format ? parsed.format : FormatOfName(output);
    // The format is settled before the book is read, so wrong usage is told at once and without
    // touching a file.
    if (!format)
        return Wrong("book export-contacts",
                     "say --format vcard or --format csv for a file not named .vcf or .csv", io);
    const BookContent content = ReadBook(book);
    // Memory is asked about first, so that running out is not reported as a fault of the book.
    if (content.outOfMemory) return OutOfMemory(io);
    if (content.status == BookContent::Status::Missing ||
        content.status == BookContent::Status::CannotRead)
        return Failed(content.error, io);
    // Unlike book show, which lists the records before the damage, export refuses the whole book,
    // so that no partial file passes for a complete one.
    if (content.status == BookContent::Status::Damaged)
        return Failed("\"" + book + "\" is damaged from byte " + std::to_string(content.offset) +
                          ": " + content.error + "; nothing was exported",
                      io);
    // The book has been read by now, but writing the output over it would still replace the user's
    // address book with exported text.
    if (SameFile(book, output, io)) return 1;
    if (const std::string error =
            WriteFileAtomically(output, WriteContacts(content.records, *format));
        !error.empty())
        return Failed(error, io);
    return 0;
}

} // namespace brindle::cli
