/*
 * Turns bytes into little-endian numbers and counted texts, and back. Reads go through Take, which
 * checks the bounds, hands out a pointer and moves the offset; it refuses once a read has failed,
 * so the callers return zero or an empty text. The writer appends to its own buffer and keeps the
 * reason of its first failure.
 */
#include "ByteStream.h"

namespace brindle {

bool ByteReader::Take(std::size_t count, const char*& start) {
    if (!ok_) return false;
    // Compared with the bytes left, since offset_ + count could wrap for a huge count. offset_
    // never passes the size, so the subtraction cannot wrap either.
    if (count > data_.size() - offset_) {
        ok_ = false;
        failOffset_ = offset_;
        return false;
    }
    start = data_.data() + offset_;
    offset_ += count;
    return true;
}

void ByteReader::MarkFailed() {
    if (!ok_) return;
    ok_ = false;
    failOffset_ = offset_;
}

std::uint8_t ByteReader::U8() {
    const char* p = nullptr;
    return Take(1, p) ? static_cast<std::uint8_t>(p[0]) : 0;
}

std::uint16_t ByteReader::U16() {
    const char* p = nullptr;
    if (!Take(2, p)) return 0;
    // Through unsigned char, as a plain char of 0x80 or more may be negative and would set the
    // high bits. The bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      (static_cast<unsigned char>(p[1]) << 8));
}

std::uint32_t ByteReader::U32() {
    const char* p = nullptr;
    if (!Take(4, p)) return 0;
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k)
        value = (value << 8) | static_cast<unsigned char>(p[k]);
    return value;
}

std::string ByteReader::Bytes(std::size_t count) {
    const char* p = nullptr;
    if (!Take(count, p)) return {};
    return std::string(p, count);
}

// The view points into the reader's data and is valid only as long as that is.
std::string_view ByteReader::BytesView(std::size_t count) {
    const char* p = nullptr;
    if (!Take(count, p)) return {};
    return {p, count};
}

std::string_view ByteReader::CountedTextView() {
    const std::size_t start = offset_;
    const std::uint16_t length = U16();
    const std::string_view text = BytesView(length);
    // Points the failure at the length field: with a length of 9 at offset 4 and 3 bytes after it,
    // Take alone would report 6.
    if (!ok_) failOffset_ = start;
    return text;
}

std::string ByteReader::CountedText() {
    const std::size_t start = offset_;
    const std::uint16_t length = U16();
    std::string text = Bytes(length);
    if (!ok_) failOffset_ = start;
    return text;
}

void ByteWriter::U16(std::uint16_t value) {
    data_.push_back(static_cast<char>(value & 0xFF));
    data_.push_back(static_cast<char>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    for (int k = 0; k < 4; ++k)
        data_.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

std::string TextTooLongError(std::uint64_t length) {
    return "a text of " + std::to_string(length) +
           " characters is longer than the 65535 a file can hold";
}

void ByteWriter::CountedText(std::string_view text) {
    // Checked before the length goes out, so a refused text leaves nothing in the buffer.
    if (text.size() > 0xFFFF) {
        Fail(TextTooLongError(text.size()));
        return;
    }
    U16(static_cast<std::uint16_t>(text.size()));
    Bytes(text);
}

void ByteWriter::Fail(std::string error) {
    if (ok_) error_ = std::move(error);
    ok_ = false;
}

} // namespace brindle
