#pragma once
// An address book read one record entry at a time, in file order, for callers
// that look at each record once (printing a book): memory stays at one
// buffer and one entry whatever the size of the file. Reads and judges the
// file exactly as ReadBook does.

#include <cstddef>
#include <cstdint>
#include <string>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileChunks.h"

namespace brindle {

class BookStream {
public:
    explicit BookStream(const std::string& path);

    // Missing or CannotRead from the start: nothing is read. Damaged: known
    // at the start for a file shorter than the font header, otherwise once
    // Next has met the damage. CannotRead after some records: a read failed.
    BookContent::Status Status() const { return status_; }
    const std::string& Error() const { return error_; }
    std::size_t Offset() const { return offset_; } // Damaged: where the damage begins
    const FontRecord& Font() const { return font_; }

    // The next complete entry; false at the end of the file, at damage, or
    // once a read failed.
    bool Next(ContactRecord& record);
    // The same with views of the entry's texts, valid until the next call:
    // for callers that only pass the texts on.
    bool Next(RecordView& record);
    // The entries delivered so far.
    std::int32_t Count() const { return count_; }

private:
    // At least `count` unread bytes in the buffer; false when the file ends
    // (or a read fails) first.
    bool Have(std::size_t count);
    bool Stop(); // records why the entry at the read position cannot be read

    FileChunks file_;
    std::string buffer_;
    std::size_t at_ = 0;         // first unread byte of buffer_
    std::size_t bufferFrom_ = 0; // file offset of buffer_[0]
    BookContent::Status status_ = BookContent::Status::Ok;
    std::string error_;
    std::size_t offset_ = 0;
    FontRecord font_;
    std::int32_t count_ = 0;
};

} // namespace brindle
