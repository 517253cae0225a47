#pragma once
// The address book file: the window font, then record entries up to the end
// of the file, with no count, marker or signature.

#include <cstddef>
#include <string>
#include <string_view>

#include "contavo/addressbook/RecordList.h"
#include "kit/format/ByteStream.h"
#include "kit/format/LogFont.h"

namespace brindle {

// What reading a book found. Damaged covers every file that is not a whole
// book: shorter than the font header, or ending inside an entry (which is
// also what trailing bytes that are no entry look like). Such a file is never
// to be taken for a good one that a later save could overwrite unnoticed.
struct BookContent {
    enum class Status { Ok, Missing, CannotRead, Damaged };
    Status status = Status::Ok;
    RecordList records;     // the complete entries before any damage, in file order
    FontRecord font;        // as read; zeros unless the whole font header was read
    std::string error;      // Missing/CannotRead: the system's reason; Damaged: what is wrong
    std::size_t offset = 0; // Damaged: the byte offset where the unreadable part begins
    // Damaged because memory ran out while reading, not because of the file:
    // records holds the entries read before (none when the file itself could
    // not be held), offset where reading stopped, error empty. The windows
    // say "Memory is dangerously low." instead of calling the file damaged.
    bool outOfMemory = false;
};

// The font header at the start of every book.
inline constexpr std::size_t BookHeaderSize = LOGFONT::Size + 6;

BookContent ParseBook(std::string_view data);
// What a damaged book says: a file shorter than the font header, or the
// 1-based entry that starts at `offset` and runs past the end.
std::string HeaderDamage(std::size_t fileSize);
std::string EntryDamage(std::size_t entry, std::size_t offset);
// As ParseBook; a path where nothing exists is Missing, one that cannot be
// read (a folder, a device, no permission) is CannotRead. Neither throws when
// memory runs out (see outOfMemory).
BookContent ReadBook(const std::string& path);

// One record entry: 14 counted texts, Num, Year, Month, Day and the two boxes.
void WriteRecordEntry(ByteWriter& out, const ContactRecord& record);
void WriteRecordEntry(ByteWriter& out, const RecordView& record);
ContactRecord ReadRecordEntry(ByteReader& in);
// The same entry with its texts as views into the reader's bytes.
void ReadRecordView(ByteReader& in, RecordView& record);

// The whole file as bytes; a text too long for the file makes the writer fail.
ByteWriter SerializeBook(const RecordList& records, const FontRecord& font);

// Writes through a temporary file renamed over the target. Returns an empty
// text on success, otherwise the reason (the old file is then left as it was).
std::string WriteBook(const std::string& path, const RecordList& records, const FontRecord& font);

} // namespace brindle
