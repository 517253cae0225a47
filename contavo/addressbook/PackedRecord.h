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
    // Fills `into` with copies of the texts, reusing its strings' room.
    void CopyTo(ContactRecord& into) const;
};

class PackedRecord {
public:
    // Both throw std::bad_alloc when memory runs out.
    static PackedRecord* Make(RecordArena& arena, const RecordView& record);
    static PackedRecord* Copy(RecordArena& arena, const PackedRecord& other);
    // `arena` is the one the record was made in.
    static void Free(RecordArena& arena, PackedRecord* record) noexcept;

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
    std::size_t TextBytes() const { return ends_.back(); }
    const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }

    std::array<std::uint32_t, TextFieldCount> ends_{}; // of each text, in Bytes()
    Real48::Bytes num_{};
    std::uint16_t year_ = 0;
    std::uint16_t month_ = 0;
    std::uint16_t day_ = 0;
    std::uint8_t checkBox1_ = 0;
    std::uint8_t checkBox2_ = 0;
    std::uint32_t chunk_ = 0; // of the arena
};

} // namespace brindle
