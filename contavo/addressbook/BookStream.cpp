/*
 * Reads an address book one entry at a time through a sliding buffer, so a big file need not be
 * held whole. The constructor takes in the font header, then each Next hands out one record until
 * it returns false; the status then tells a clean end (Ok) from a failure, which is final. Views
 * handed out point into buffer_ and hold only until the following Next, which may shift or grow
 * it.
 */
#include "BookStream.h"

#include <algorithm>

namespace brindle {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;
// Num, Year, Month, Day and the two boxes after the fourteen texts.
constexpr std::size_t kFixedTail = 6 + 3 * 2 + 2;

} // namespace

BookStream::BookStream(const std::string& path) : file_(path) {
    if (!file_.Ok()) {
        status_ = file_.Missing() ? BookContent::Status::Missing : BookContent::Status::CannotRead;
        error_ = file_.Error();
        return;
    }
    if (!Have(BookHeaderSize)) {
        if (!file_.Ok()) {
            status_ = BookContent::Status::CannotRead;
            error_ = file_.Error();
            return;
        }
        status_ = BookContent::Status::Damaged;
        // Nothing has been consumed yet, so the buffer holds the whole short file and its size is
        // the file's.
        error_ = HeaderDamage(buffer_.size());
        return;
    }
    ByteReader in(std::string_view(buffer_).substr(0, BookHeaderSize));
    font_ = ReadFontRecord(in);
    at_ = BookHeaderSize;
}

// False means end of file or a failed read; callers tell them apart by file_.Ok(). Dropping the
// read part moves at_ but keeps bufferFrom_ + at_ the same.
bool BookStream::Have(std::size_t count) {
    while (buffer_.size() - at_ < count) {
        if (at_ > 0) { // keep only the unread part
            buffer_.erase(0, at_);
            bufferFrom_ += at_;
            at_ = 0;
        }
        const std::size_t missing = count - buffer_.size();
        if (file_.ReadMore(buffer_, std::max(kChunk, missing)) == 0) return false;
    }
    return true;
}

bool BookStream::Stop() {
    if (!file_.Ok()) {
        status_ = BookContent::Status::CannotRead;
        error_ = file_.Error();
    } else {
        status_ = BookContent::Status::Damaged;
        offset_ = bufferFrom_ + at_;
        error_ = EntryDamage(static_cast<std::size_t>(count_) + 1, offset_);
    }
    return false;
}

bool BookStream::Next(ContactRecord& record) {
    RecordView view;
    if (!Next(view)) return false;
    view.CopyTo(record);
    return true;
}

bool BookStream::Next(RecordView& record) {
    if (status_ != BookContent::Status::Ok) return false;
    // Most entries lie wholly in what is buffered: read in one pass then.
    ByteReader whole(std::string_view(buffer_).substr(at_));
    ReadRecordView(whole, record);
    if (whole.Ok()) {
        // Only a whole entry moves at_, so a failed try is read again below from the same start.
        at_ += whole.Offset();
        ++count_;
        return true;
    }
    if (!Have(1)) return file_.Ok() ? false : Stop();
    // The entry's length, from its fourteen text lengths.
    std::size_t length = 0;
    // Offsets count from at_, since Have may move it. Texts of 3 and 0 bytes take length from 0 to
    // 5 to 7.
    for (int text = 0; text < TextFieldCount; ++text) {
        if (buffer_.size() - at_ < length + 2 && !Have(length + 2)) return Stop();
        const auto low = static_cast<unsigned char>(buffer_[at_ + length]);
        const auto high = static_cast<unsigned char>(buffer_[at_ + length + 1]);
        length += 2 + (static_cast<std::size_t>(high) << 8 | low);
    }
    length += kFixedTail;
    if (buffer_.size() - at_ < length && !Have(length)) return Stop();
    ByteReader in(std::string_view(buffer_).substr(at_, length));
    ReadRecordView(in, record);
    at_ += length;
    ++count_;
    return true;
}

} // namespace brindle
