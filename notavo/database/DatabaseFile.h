#pragma once
// The *.dab file: the categories, the items, then the window font. A file
// that departs from this layout in any way is refused with the reason and the
// offset, never taken for an empty database that a later save would overwrite.

#include <cstddef>
#include <string>
#include <string_view>

#include "kit/format/ByteStream.h"
#include "notavo/database/InfoDatabase.h"

namespace brindle {

inline constexpr std::uint16_t TypeCategoryRecord = 1001;
inline constexpr std::uint16_t TypeItemRecord = 1002;

struct DatabaseFile {
    enum class Status { Ok, CannotOpen, NotADatabase };
    Status status = Status::Ok;
    InfoDatabase database;  // meaningful only when Ok
    std::string error;      // readable reason otherwise
    std::size_t offset = 0; // where the content went wrong (NotADatabase)
    bool missing = false;   // CannotOpen because nothing exists at the path
};

DatabaseFile ParseDatabase(std::string_view data);
DatabaseFile ReadDatabase(const std::string& path);

// The whole file; each list with its count, capacity and growth step.
ByteWriter SerializeDatabase(const InfoDatabase& database);
// Writes through a temporary file renamed over the target. Returns an empty
// text on success, otherwise the reason; the old file is then left as it was.
std::string WriteDatabase(const std::string& path, const InfoDatabase& database);

} // namespace brindle
