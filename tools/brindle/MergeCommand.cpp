#include "MergeCommand.h"

#include <ostream>

#include "contavo/addressbook/BookFile.h"
#include "contavo/letters/LetterLines.h"
#include "contavo/letters/MergedText.h"
#include "kit/format/FileIo.h"

namespace brindle::cli {

namespace {

int Fail(Io io, const std::string& message) {
    io.err << "brindle: " << message << "\n";
    return 1;
}

} // namespace

int BookMerge(const std::vector<std::string>& args, Io io) {
    if (args.size() != 3 || args[2] != "--text") {
        io.err << "brindle: book merge needs BOOK.wab LETTER.txt --text\n";
        return 2;
    }
    const std::string& bookPath = args[0];
    const std::string& letterPath = args[1];

    BookContent book = ReadBook(bookPath);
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
    io.out << MergedLettersText(lines, book.records);
    return io.out.good() ? 0 : Fail(io, "cannot write the letters to standard output");
}

} // namespace brindle::cli
