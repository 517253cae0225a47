/*
 * Merges a form letter with the records of an address book, writing text to standard output or
 * pages to a PDF. BookMerge parses the arguments, checks the whole book and reads the letter
 * before any output starts. It then opens the book a second time as a stream and takes one record
 * after another, so the merged letters need not all be in memory. Because the book is read twice,
 * the stream is asked for a failure again at the end.
 */
#include "MergeCommand.h"

#include <filesystem>
#include <ostream>

#include "contavo/addressbook/BookStream.h"
#include "contavo/letters/LetterLines.h"
#include "contavo/letters/MergePrintout.h"
#include "contavo/letters/MergedText.h"
#include "kit/files/FileIo.h"
#include "kit/text/Cp1252.h"
#include "kit/text/NumberText.h"
#include "tools/brindle/FontOption.h"
#include "tools/brindle/SameFile.h"
#include "tools/brindle/WholeBook.h"

namespace brindle::cli {

namespace {

constexpr const char* kUsage =
    "book merge needs BOOK.wab LETTER.txt OUT.pdf [--font \"FAMILY SIZE\"] [--paper A4|Letter]"
    " or BOOK.wab LETTER.txt --text";

int Fail(Io io, const std::string& message) {
    io.err << "brindle: " << message << "\n";
    return 1;
}

struct MergeOptions {
    std::string output; // empty for --text
    PrintFont font;     // all zero: the printer's default font
    ui::Paper paper = ui::Paper::Letter;
};

// Returns the status to exit with when the command line is wrong.
std::optional<int> ParseOptions(const std::vector<std::string>& args, MergeOptions& options,
                                Io io) {
    // The output name stays empty here, which is how BookMerge knows to write text.
    if (args.size() == 3 && args[2] == "--text") return std::nullopt;
    // Three arguments plus options in pairs always make an odd count, so an even one means an
    // option lacks its value, as in BOOK LETTER OUT --font.
    if (args.size() < 3 || args[2].starts_with("--") || args.size() % 2 == 0) {
        io.err << "brindle: " << kUsage << "\n";
        return 2;
    }
    options.output = args[2];
    for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--font") {
            std::string error;
            const auto font = ParseFontOption(args[i + 1], error);
            // A font that cannot be used ends with status 1, while a malformed command line ends
            // with 2.
            if (!font) return Fail(io, error);
            options.font = *font;
        } else if (args[i] == "--paper" && (args[i + 1] == "A4" || args[i + 1] == "Letter")) {
            options.paper = args[i + 1] == "A4" ? ui::Paper::A4 : ui::Paper::Letter;
        } else {
            io.err << "brindle: " << kUsage << "\n";
            return 2;
        }
    }
    return std::nullopt;
}

} // namespace

int BookMerge(const std::vector<std::string>& args, Io io) {
    MergeOptions options;
    if (const auto status = ParseOptions(args, options, io)) return *status;
    const std::string& bookPath = args[0];
    const std::string& letterPath = args[1];

    constexpr const char* consequence = "nothing was merged";
    std::int32_t records = 0;
    if (const auto status = CheckWholeBook(bookPath, consequence, records, io)) return *status;
    if (records == 0) return Fail(io, "\"" + bookPath + "\": Nothing to print");

    const FileContent letter = ReadWholeFile(letterPath);
    if (!letter.ok) return Fail(io, letter.error);
    const std::vector<std::string> lines = ReadLetterLines(letter.data);
    // The output must not be one of the two inputs, which are still needed; with --text there is
    // no output file to compare.
    if (!options.output.empty() &&
        (SameFile(bookPath, options.output, io) || SameFile(letterPath, options.output, io)))
        return 1;
    // Each letter is written or drawn as its record is read.
    BookStream book(bookPath);
    if (options.output.empty()) {
        constexpr std::size_t passOn = std::size_t{1} << 16;
        ContactRecord record;
        std::string letters;
        // Letters collect until they reach 64 KB and then go out together; what is left follows
        // after the loop. A failed output stream ends the loop early instead of reading the rest
        // of the book.
        while (io.out.good() && book.Next(record)) {
            AppendMergedLetter(letters, lines, record, book.Count() == 1);
            if (letters.size() < passOn) continue;
            io.out << Utf8FromCp1252(letters);
            letters.clear();
        }
        io.out << Utf8FromCp1252(letters);
        if (!io.out.good()) return Fail(io, "cannot write the letters to standard output");
        // The book changed since it was checked.
        return BookFailure(book, bookPath, consequence, io).value_or(0);
    }
    // The printout pulls its records through this callback, which holds a reference to book, so
    // book must outlive the printing.
    MergePrintout printout(
        std::filesystem::path(letterPath).filename().string(), lines,
        [&book](ContactRecord& record) { return book.Next(record); }, options.font);
    const std::string error = io.printPdf(printout, options.output, options.paper);
    if (!error.empty()) return Fail(io, error);
    return BookFailure(book, bookPath, consequence, io).value_or(0);
}

} // namespace brindle::cli
