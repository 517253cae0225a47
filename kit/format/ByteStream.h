#pragma once
// Little-endian readers and writers for the suite's file layouts.
//
// The reader follows the rule the old files were written for: a read that runs
// past the end fails, and from then on every read delivers zeros (or empty
// texts) without moving. Callers check Ok() once after a group of reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brindle {

class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return offset_ >= data_.size(); }
    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return ok_ ? data_.size() - offset_ : 0; }
    // Where the failing read started, meaningful once !Ok().
    std::size_t FailOffset() const { return failOffset_; }

    // The bytes not read yet; none once the reader has failed.
    std::string_view Unread() const { return ok_ ? data_.substr(offset_) : std::string_view(); }

    // Makes the reader fail here, as a read past the end would.
    void MarkFailed();

    std::uint8_t U8();
    std::uint16_t U16();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // Exactly `count` bytes, or an empty text once the read fails.
    std::string Bytes(std::size_t count);
    // A 16-bit length, then that many bytes.
    std::string CountedText();
    // As Bytes and CountedText, as views into the reader's data.
    std::string_view BytesView(std::size_t count);
    std::string_view CountedTextView();

private:
    bool Take(std::size_t count, const char*& start);

    std::string_view data_;
    std::size_t offset_ = 0;
    std::size_t failOffset_ = 0;
    bool ok_ = true;
};

// Why a text of `length` bytes cannot be written as a CountedText.
std::string TextTooLongError(std::uint64_t length);

class ByteWriter {
public:
    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    const std::string& Data() const { return data_; }
    std::string Take() { return std::move(data_); }
    // Forgets the bytes written so far (not an error): for writing in pieces.
    void Clear() { data_.clear(); }

    void U8(std::uint8_t value) { data_.push_back(static_cast<char>(value)); }
    void U16(std::uint16_t value);
    void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
    void U32(std::uint32_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Bytes(std::string_view bytes) { data_.append(bytes); }
    // A text longer than a 16-bit length can count cannot be stored; the
    // writer records the failure rather than cutting the text.
    void CountedText(std::string_view text);
    void Fail(std::string error);
    // Puts where the failure happened in front of its reason.
    void PrefixError(const std::string& where) { error_ = where + error_; }

private:
    std::string data_;
    std::string error_;
    bool ok_ = true;
};

} // namespace brindle
