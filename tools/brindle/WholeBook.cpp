/*
 * Reads an address book to its end without keeping the entries, to learn whether all of it is
 * sound and how many records it has.
 */
#include "WholeBook.h"

#include <ostream>

namespace brindle::cli {

// No value means the book is good; otherwise the result is the exit status, already explained on
// err.
std::optional<int> BookFailure(const BookStream& stream, const std::string& path,
                               const std::string& consequence, Io io) {
    switch (stream.Status()) {
    case BookContent::Status::Ok:
        return std::nullopt;
    case BookContent::Status::Missing:
    case BookContent::Status::CannotRead:
        io.err << "brindle: " << stream.Error() << "\n";
        return 1;
    case BookContent::Status::Damaged:
        break;
    }
    io.err << "brindle: \"" << path << "\" is damaged from byte " << stream.Offset() << ": "
           << stream.Error() << "; " << consequence << "\n";
    return 1;
}

std::optional<int> CheckWholeBook(const std::string& path, const std::string& consequence,
                                  std::int32_t& records, Io io) {
    BookStream stream(path);
    RecordView entry;
    // The entries are read only to move the stream on, so damage near the end is found too.
    while (stream.Next(entry)) {
    }
    // The count is set even when the book proves damaged.
    records = stream.Count();
    return BookFailure(stream, path, consequence, io);
}

} // namespace brindle::cli
