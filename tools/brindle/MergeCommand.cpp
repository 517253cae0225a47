#include "MergeCommand.h"

#include <filesystem>
#include <ostream>

#include "contavo/addressbook/BookFile.h"
#include "contavo/letters/LetterLines.h"
#include "contavo/letters/MergePrintout.h"
#include "contavo/letters/MergedText.h"
#include "kit/files/FileIo.h"
#include "kit/text/Cp1252.h"
#include "kit/text/NumberText.h"
#include "tools/brindle/FontOption.h"
#include "tools/brindle/SameFile.h"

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
    if (args.size() == 3 && args[2] == "--text") return std::nullopt;
    if (args.size() < 3 || args[2].starts_with("--") || args.size() % 2 == 0) {
        io.err << "brindle: " << kUsage << "\n";
        return 2;
    }
    options.output = args[2];
    for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--font") {
            std::string error;
            const auto font = ParseFontOption(args[i + 1], error);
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

    BookContent book = ReadBook(bookPath);
    if (book.outOfMemory) return OutOfMemory(io);
    switch (book.status) {
    case BookContent::Status::Ok:
        break;
    case BookContent::Status::Missing:
    case BookContent::Status::CannotRead:
        return Fail(io, book.error);
    case BookContent::Status::Damaged:
        return Fail(io, "\"" + bookPath + "\" is damaged from byte " + std::to_string(book.offset) +
                            ": " + book.error + "; nothing was merged");
    }
    if (book.records.IsEmpty()) return Fail(io, "\"" + bookPath + "\": Nothing to print");

    const FileContent letter = ReadWholeFile(letterPath);
    if (!letter.ok) return Fail(io, letter.error);
    const std::vector<std::string> lines = ReadLetterLines(letter.data);
    if (!options.output.empty() &&
        (SameFile(bookPath, options.output, io) || SameFile(letterPath, options.output, io)))
        return 1;
    if (options.output.empty()) {
        io.out << MergedLettersText(lines, book.records);
        return io.out.good() ? 0 : Fail(io, "cannot write the letters to standard output");
    }
    MergePrintout printout(std::filesystem::path(letterPath).filename().string(), lines,
                           book.records, options.font);
    const std::string error = io.printPdf(printout, options.output, options.paper);
    return error.empty() ? 0 : Fail(io, error);
}

} // namespace brindle::cli
