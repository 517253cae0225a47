#pragma once
// The commands that write something from every record of a book read it
// entry by entry, twice: once to make sure it can be read whole (a damaged
// book gives nothing at all, not the records before the damage), then to
// write as they read. Memory stays at one entry whatever the book's size.

#include <cstdint>
#include <optional>
#include <string>

#include "contavo/addressbook/BookStream.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

// Nothing when the book `stream` read so far is whole; otherwise says why
// it is not (ending with "; " and `consequence` when it is damaged) and
// gives the status to exit with.
std::optional<int> BookFailure(const BookStream& stream, const std::string& path,
                               const std::string& consequence, Io io);

// Reads the book at `path` to its end: nothing, and the number of its
// records in `records`, when it can be read whole; otherwise as BookFailure.
std::optional<int> CheckWholeBook(const std::string& path, const std::string& consequence,
                                  std::int32_t& records, Io io);

} // namespace brindle::cli
