#pragma once
// How a record list keeps its records: each in one piece of its arena, the fixed
// fields and the ends of the fourteen texts first, then the texts' bytes.
// A record of a typical book takes about as much as its file entry, where a
// ContactRecord with its fourteen strings takes three times that.

#include <array>
#include <cstdint>
#include <string_view>

#include "contavo/addressbook/ContactRecord.h"
#include "contavo/addressbook/RecordArena.h"

namespace brindle {

// A record whose texts are views into bytes that someone else keeps: the
// way to file a record read from a file without copying its texts twice.
struct RecordView {
    std::array<std::string_view, TextFieldCount> texts{};
    Real48 num;
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint8_t checkBox1 = 0;
    std::uint8_t checkBox2 = 0;

    static RecordView Of(const ContactRecord& record);
    // Takes the record's values that are not texts.
    void SetValues(const ContactRecord& record);
    // Fills `into` with copies of the texts, reusing its strings' room.
    void CopyTo(ContactRecord& into) const;
};

class PackedRecord {
public:
    // Both throw std::bad_alloc when memory runs out.
    static PackedRecord* Make(RecordArena& arena, const RecordView& record);
    static PackedRecord* Copy(RecordArena& arena, const PackedRecord& other);
    // The same record, held once more: a record never changes once made,
    // so a list that takes it from another need not copy it.
    static PackedRecord* Share(PackedRecord* record) noexcept {
        RecordArena::Hold(record, record->offset_);
        return record;
    }
    // One hold fewer on the record: it is gone with its last.
    static void Free(PackedRecord* record) noexcept;

    std::string_view Text(Field field) const;
    NameTexts Names() const { return {Text(LastName), Text(FirstName), Text(CompanyName)}; }
    // Fills `into` with the record, reusing the capacity of its strings.
    void Unpack(ContactRecord& into) const;
    // The record with views of its texts, valid while it lives.
    RecordView View() const;

    PackedRecord& operator=(const PackedRecord&) = delete;

private:
    PackedRecord() = default;
    PackedRecord(const PackedRecord&) = default; // the header only: see Copy
    // After the header come the ends of the texts, then their bytes. The
    // ends take two bytes each when every text ends within 65,535 bytes, as
    // in all but the rarest record, else four: a book of a million records
    // keeps 28 MB less.
    std::size_t EndWidth() const { return wide_ ? 4 : 2; }
    std::size_t End(std::size_t field) const;
    std::size_t TextBytes() const { return End(TextFieldCount - 1); }
    std::size_t TailBytes() const { return TextFieldCount * EndWidth() + TextBytes(); }
    const unsigned char* Ends() const { return reinterpret_cast<const unsigned char*>(this + 1); }
    unsigned char* Ends() { return reinterpret_cast<unsigned char*>(this + 1); }
    const char* Bytes() const {
        return reinterpret_cast<const char*>(Ends() + TextFieldCount * EndWidth());
    }

    Real48::Bytes num_{};
    std::uint16_t year_ = 0;
    std::uint16_t month_ = 0;
    std::uint16_t day_ = 0;
    std::uint8_t checkBox1_ = 0;
    std::uint8_t checkBox2_ = 0;
    std::uint8_t wide_ = 0;    // the ends take four bytes each
    std::uint32_t offset_ = 0; // from the start of its arena chunk
};

} // namespace brindle
